#pragma once
// Opens the sub-pages the main page and the pause page lead to, on the given
// page stack; false without a stack.
class CMenuStateMachine;

bool OpenSettingsPage(CMenuStateMachine* machine);
bool OpenInfoPage(CMenuStateMachine* machine);
