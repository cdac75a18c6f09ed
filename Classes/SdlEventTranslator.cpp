/*
 * Converts SDL input into engine events without keeping any state. Keys and characters travel
 * separately: TranslateKey produces events with a key code and no character, while TranslateText
 * produces events with a character and no key code. The mouse functions expect positions already
 * converted to logical space. Where a translation can fail, false tells the caller that there is
 * nothing to post.
 */
#include "SdlEventTranslator.h"

#include <SDL2/SDL_keycode.h>

namespace shell
{
// Runs that are consecutive in both numberings are mapped by distance from their first key, so
// SDLK_c, two steps after SDLK_a, becomes KC_A + 2. The rest goes through the switch.
zov::EKEY_CODE VirtualKeyFromSdl(SDL_Keycode key)
{
	const auto offset = [](zov::EKEY_CODE first, SDL_Keycode steps)
	{ return static_cast<zov::EKEY_CODE>(first + steps); };
	if (key >= SDLK_a && key <= SDLK_z)
		return offset(zov::KC_A, key - SDLK_a);
	if (key >= SDLK_0 && key <= SDLK_9)
		return offset(zov::KC_0, key - SDLK_0);
	if (key >= SDLK_F1 && key <= SDLK_F12)
		return offset(zov::KC_F1, key - SDLK_F1);
	// F13 to F24 need their own range because SDL's codes do not continue directly from F12.
	if (key >= SDLK_F13 && key <= SDLK_F24)
		return offset(zov::KC_F13, key - SDLK_F13);
	// Keypad 0 is left to the switch, as SDL places it after keypad 9 and not before keypad 1.
	if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
		return offset(zov::KC_NUMPAD_1, key - SDLK_KP_1);
	switch (key)
	{
	case SDLK_BACKSPACE:
		return zov::KC_BACK;
	case SDLK_TAB:
		return zov::KC_TAB;
	case SDLK_RETURN:
	case SDLK_KP_ENTER:
		return zov::KC_RETURN;
	// Left and right modifiers share one engine code, so the receiver cannot tell them apart.
	case SDLK_LSHIFT:
	case SDLK_RSHIFT:
		return zov::KC_SHIFT;
	case SDLK_LCTRL:
	case SDLK_RCTRL:
		return zov::KC_CONTROL;
	case SDLK_LALT:
	case SDLK_RALT:
		return zov::KC_ALT;
	case SDLK_PAUSE:
		return zov::KC_PAUSE;
	case SDLK_ESCAPE:
		return zov::KC_ESCAPE;
	case SDLK_SPACE:
		return zov::KC_SPACE;
	case SDLK_PAGEUP:
		return zov::KC_PAGE_UP;
	case SDLK_PAGEDOWN:
		return zov::KC_PAGE_DOWN;
	case SDLK_END:
		return zov::KC_END;
	case SDLK_HOME:
		return zov::KC_HOME;
	case SDLK_LEFT:
		return zov::KC_LEFT;
	case SDLK_UP:
		return zov::KC_UP;
	case SDLK_RIGHT:
		return zov::KC_RIGHT;
	case SDLK_DOWN:
		return zov::KC_DOWN;
	case SDLK_INSERT:
		return zov::KC_INSERT;
	case SDLK_DELETE:
		return zov::KC_DELETE;
	case SDLK_KP_0:
		return zov::KC_NUMPAD_0;
	case SDLK_KP_MULTIPLY:
		return zov::KC_MULTIPLY;
	case SDLK_KP_PLUS:
		return zov::KC_ADD;
	case SDLK_KP_MINUS:
		return zov::KC_SUBTRACT;
	case SDLK_KP_PERIOD:
		return zov::KC_DECIMAL;
	case SDLK_KP_DIVIDE:
		return zov::KC_DIVIDE;
	case SDLK_SEMICOLON:
		return zov::KC_SEMICOLON;
	case SDLK_EQUALS:
		return zov::KC_EQUALS;
	case SDLK_COMMA:
		return zov::KC_COMMA;
	case SDLK_MINUS:
		return zov::KC_MINUS;
	case SDLK_PERIOD:
		return zov::KC_PERIOD;
	case SDLK_SLASH:
		return zov::KC_SLASH;
	case SDLK_BACKQUOTE:
		return zov::KC_BACKQUOTE;
	case SDLK_LEFTBRACKET:
		return zov::KC_LEFT_BRACKET;
	case SDLK_BACKSLASH:
		return zov::KC_BACKSLASH;
	case SDLK_RIGHTBRACKET:
		return zov::KC_RIGHT_BRACKET;
	case SDLK_QUOTE:
		return zov::KC_QUOTE;
	default:
		return zov::KC_NONE;
	}
}

bool TranslateKey(const SDL_KeyboardEvent& key, zov::SEvent& out)
{
	const zov::EKEY_CODE code = VirtualKeyFromSdl(key.keysym.sym);
	// Returns before out is touched, so the caller's event keeps its old contents on false.
	if (code == zov::KC_NONE)
		return false;
	out = {};
	out.EventType = zov::EET_KEY_INPUT_EVENT;
	out.KeyInput.Key = code;
	// The character comes from SDL's text input instead, which respects layout and dead keys;
	// filling it here as well would deliver typed letters twice.
	out.KeyInput.Char = 0;
	out.KeyInput.PressedDown = key.state == SDL_PRESSED;
	out.KeyInput.Shift = (key.keysym.mod & KMOD_SHIFT) != 0;
	out.KeyInput.Control = (key.keysym.mod & KMOD_CTRL) != 0;
	return true;
}

// The lead byte gives the length and the top bits, and each following byte adds six more. For C3
// A9 the lead leaves 3 and the next byte 0x29, so (3 << 6) | 0x29 is 0xE9. Characters get a
// key-down event only, with no matching release.
std::vector<zov::SEvent> TranslateText(const std::string& utf8)
{
	std::vector<zov::SEvent> events;
	std::size_t i = 0;
	while (i < utf8.size())
	{
		const unsigned char lead = static_cast<unsigned char>(utf8[i]);
		int length = 0;
		char32_t code = 0;
		if (lead < 0x80)
		{
			length = 1;
			code = lead;
		}
		else if ((lead & 0xE0) == 0xC0)
		{
			length = 2;
			code = lead & 0x1F;
		}
		else if ((lead & 0xF0) == 0xE0)
		{
			length = 3;
			code = lead & 0x0F;
		}
		else if ((lead & 0xF8) == 0xF0)
		{
			length = 4;
			code = lead & 0x07;
		}
		// A length of 0 marks a byte that cannot start a character; the second test stops a
		// sequence cut off at the end of the string from being read past it.
		bool valid = length > 0 && i + length <= utf8.size();
		for (int k = 1; valid && k < length; ++k)
		{
			const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
			if ((next & 0xC0) != 0x80)
				valid = false;
			else
				code = (code << 6) | (next & 0x3F);
		}
		if (!valid)
		{
			// Moves on by one byte, not the announced length, so a good character right after a
			// broken one survives: in E2 41 only E2 is lost and the A is kept.
			++i;
			continue;
		}
		i += length;
		// The whole sequence has been consumed, so zero, surrogates and values beyond Unicode are
		// dropped as one unit.
		if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
			continue;
		// With a 16-bit wchar_t, as on Windows, such a character would need two units, but an
		// event has room for one.
		if (sizeof(wchar_t) == 2 && code > 0xFFFF)
			continue;
		zov::SEvent event{};
		event.EventType = zov::EET_KEY_INPUT_EVENT;
		event.KeyInput.Char = static_cast<wchar_t>(code);
		event.KeyInput.Key = zov::KC_NONE;
		event.KeyInput.PressedDown = true;
		event.KeyInput.Shift = false;
		event.KeyInput.Control = false;
		events.push_back(event);
	}
	return events;
}

bool TranslateMouseButton(const SDL_MouseButtonEvent& button, int logicalX, int logicalY, zov::SEvent& out)
{
	const bool down = button.state == SDL_PRESSED;
	zov::EMOUSE_INPUT_EVENT kind;
	switch (button.button)
	{
	case SDL_BUTTON_LEFT:
		kind = down ? zov::EMIE_LMOUSE_PRESSED_DOWN : zov::EMIE_LMOUSE_LEFT_UP;
		break;
	case SDL_BUTTON_RIGHT:
		kind = down ? zov::EMIE_RMOUSE_PRESSED_DOWN : zov::EMIE_RMOUSE_LEFT_UP;
		break;
	case SDL_BUTTON_MIDDLE:
		kind = down ? zov::EMIE_MMOUSE_PRESSED_DOWN : zov::EMIE_MMOUSE_LEFT_UP;
		break;
	default:
		// Other buttons, such as the side buttons, leave out unchanged.
		return false;
	}
	out = {};
	out.EventType = zov::EET_MOUSE_INPUT_EVENT;
	out.MouseInput.X = logicalX;
	out.MouseInput.Y = logicalY;
	out.MouseInput.Wheel = 0;
	out.MouseInput.Event = kind;
	return true;
}

zov::SEvent MakeMouseMove(int logicalX, int logicalY)
{
	zov::SEvent out{};
	out.EventType = zov::EET_MOUSE_INPUT_EVENT;
	out.MouseInput.X = logicalX;
	out.MouseInput.Y = logicalY;
	out.MouseInput.Wheel = 0;
	out.MouseInput.Event = zov::EMIE_MOUSE_MOVED;
	return out;
}

zov::SEvent MakeMouseWheel(int logicalX, int logicalY, float wheel)
{
	// Starts from a move event for the type and position, then overrides the kind, so the wheel
	// event carries the pointer's place too.
	zov::SEvent out = MakeMouseMove(logicalX, logicalY);
	out.MouseInput.Wheel = wheel;
	out.MouseInput.Event = zov::EMIE_MOUSE_WHEEL;
	return out;
}
} // namespace shell
