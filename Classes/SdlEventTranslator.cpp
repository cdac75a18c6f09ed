#include "SdlEventTranslator.h"

#include <SDL2/SDL_keycode.h>

namespace shell
{
int VirtualKeyFromSdl(SDL_Keycode key)
{
	if (key >= SDLK_a && key <= SDLK_z)
		return 'A' + (key - SDLK_a);
	if (key >= SDLK_0 && key <= SDLK_9)
		return '0' + (key - SDLK_0);
	if (key >= SDLK_F1 && key <= SDLK_F12)
		return 112 + (key - SDLK_F1);
	if (key >= SDLK_F13 && key <= SDLK_F24)
		return 124 + (key - SDLK_F13);
	if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
		return 97 + (key - SDLK_KP_1);
	switch (key)
	{
	case SDLK_BACKSPACE:
		return 8;
	case SDLK_TAB:
		return 9;
	case SDLK_RETURN:
	case SDLK_KP_ENTER:
		return 13;
	case SDLK_LSHIFT:
	case SDLK_RSHIFT:
		return 16;
	case SDLK_LCTRL:
	case SDLK_RCTRL:
		return 17;
	case SDLK_LALT:
	case SDLK_RALT:
		return 18;
	case SDLK_PAUSE:
		return 19;
	case SDLK_ESCAPE:
		return 27;
	case SDLK_SPACE:
		return 32;
	case SDLK_PAGEUP:
		return 33;
	case SDLK_PAGEDOWN:
		return 34;
	case SDLK_END:
		return 35;
	case SDLK_HOME:
		return 36;
	case SDLK_LEFT:
		return 37;
	case SDLK_UP:
		return 38;
	case SDLK_RIGHT:
		return 39;
	case SDLK_DOWN:
		return 40;
	case SDLK_INSERT:
		return 45;
	case SDLK_DELETE:
		return 46;
	case SDLK_KP_0:
		return 96;
	case SDLK_KP_MULTIPLY:
		return 106;
	case SDLK_KP_PLUS:
		return 107;
	case SDLK_KP_MINUS:
		return 109;
	case SDLK_KP_PERIOD:
		return 110;
	case SDLK_KP_DIVIDE:
		return 111;
	case SDLK_SEMICOLON:
		return 186;
	case SDLK_EQUALS:
		return 187;
	case SDLK_COMMA:
		return 188;
	case SDLK_MINUS:
		return 189;
	case SDLK_PERIOD:
		return 190;
	case SDLK_SLASH:
		return 191;
	case SDLK_BACKQUOTE:
		return 192;
	case SDLK_LEFTBRACKET:
		return 219;
	case SDLK_BACKSLASH:
		return 220;
	case SDLK_RIGHTBRACKET:
		return 221;
	case SDLK_QUOTE:
		return 222;
	default:
		return 0;
	}
}

bool TranslateKey(const SDL_KeyboardEvent& key, zov::SEvent& out)
{
	const int code = VirtualKeyFromSdl(key.keysym.sym);
	if (code == 0)
		return false;
	out = {};
	out.EventType = zov::EET_KEY_INPUT_EVENT;
	out.KeyInput.Key = code;
	out.KeyInput.Char = 0;
	out.KeyInput.PressedDown = key.state == SDL_PRESSED;
	out.KeyInput.Shift = (key.keysym.mod & KMOD_SHIFT) != 0;
	out.KeyInput.Control = (key.keysym.mod & KMOD_CTRL) != 0;
	return true;
}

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
			++i;
			continue;
		}
		i += length;
		if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
			continue;
		if (sizeof(wchar_t) == 2 && code > 0xFFFF)
			continue;
		zov::SEvent event{};
		event.EventType = zov::EET_KEY_INPUT_EVENT;
		event.KeyInput.Char = static_cast<wchar_t>(code);
		event.KeyInput.Key = 0;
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
	zov::SEvent out = MakeMouseMove(logicalX, logicalY);
	out.MouseInput.Wheel = wheel;
	out.MouseInput.Event = zov::EMIE_MOUSE_WHEEL;
	return out;
}
} // namespace shell
