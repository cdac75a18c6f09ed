#pragma once
// Opens the sub-pages the main page and the pause page lead to, on the given
// page stack; false when nothing was pushed (a page not part of the game
// yet opens nothing, logged).
class CMenuStateMachine;

bool OpenSettingsPage(CMenuStateMachine* machine);
bool OpenInfoPage(CMenuStateMachine* machine);
