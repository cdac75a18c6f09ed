#pragma once

// The one way from the first keyboard into the game. The keyboard publishes
// its keys once at the frame's start; the level hands that snapshot to each
// hero before the actors update, and riders, vehicles and the menus read the
// same snapshot through here. Only the input layer presses keys.
#include "Common/Input/KeySnapshot.h"

#include <optional>

class Keyboard;

namespace KeyRoute
{
// The first keyboard, null before the input devices exist: for the input
// layer that presses and maps keys on it.
Keyboard* GameKeyboard();
// The keys the first keyboard published at this frame's start; none without it.
std::optional<KeySnapshot> FrameKeys();
// Forgets this frame's keys (held keys stay held); false without a keyboard.
bool ForgetFrameKeys();
// Lets go of every held key and forgets the frame's keys: a level or a menu
// starts with nothing pressed.
void ReleaseAllKeys();
// Lets go of the held game keys (the editor's stay held) and forgets the
// frame's keys: the application was interrupted.
void ReleaseGameKeys();
// Whether the first keyboard takes presses: only while its hero is the local player.
void SetLocalPlayer(bool local);
} // namespace KeyRoute
