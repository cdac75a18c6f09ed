#pragma once

// Turns SDL2 key, text and mouse events into engine events: key codes in the
// Windows virtual-key numbering, characters from text input, mouse positions
// in the game's logical space.
#include "EKeyCode.h"
#include "SEvent.h"

#include <SDL2/SDL_events.h>

#include <string>
#include <vector>

namespace shell
{
// Engine key code of an SDL key, KC_NONE when it has none.
zov::EKEY_CODE VirtualKeyFromSdl(SDL_Keycode key);
// A key event; false when the key has no virtual-key code.
bool TranslateKey(const SDL_KeyboardEvent& key, zov::SEvent& out);
// One key-down event per character of UTF-8 text (invalid bytes are skipped).
std::vector<zov::SEvent> TranslateText(const std::string& utf8);
// A mouse event at a logical position; false for buttons the engine has no kind for.
bool TranslateMouseButton(const SDL_MouseButtonEvent& button, int logicalX, int logicalY, zov::SEvent& out);
zov::SEvent MakeMouseMove(int logicalX, int logicalY);
zov::SEvent MakeMouseWheel(int logicalX, int logicalY, float wheel);
} // namespace shell
