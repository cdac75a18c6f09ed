/*
 * SDL structs are filled by hand and passed to free functions that turn them into engine events,
 * so no window or device is needed. A key code goes through VirtualKeyFromSdl, and TranslateKey
 * joins a virtual key with its press state and modifiers, while typed text takes a separate path
 * through TranslateText. The two paths stay apart: a key event carries Char 0 and a text event
 * carries Key 0, so a typed letter is not delivered twice. Mouse buttons, moves and wheel steps
 * take their position from the caller.
 */
#include "SdlEventTranslator.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(SdlEventTranslator, KeysBecomeWindowsVirtualKeyCodes)
{
	// Letters come out as their upper-case codes, so SDLK_a (97) gives 65, and function keys count
	// up from 112, so F24 gives 135. A key without a mapping, such as caps lock, gives 0.
	const struct
	{
		SDL_Keycode key;
		int vk;
	} cases[] = {
	    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},     {SDLK_RETURN, 13},   {SDLK_LSHIFT, 16},  {SDLK_ESCAPE, 27},
	    {SDLK_SPACE, 32},    {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_END, 35},     {SDLK_HOME, 36},
	    {SDLK_LEFT, 37},     {SDLK_UP, 38},     {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},    {SDLK_DELETE, 46},
	    {SDLK_a, 65},        {SDLK_c, 67},      {SDLK_v, 86},        {SDLK_x, 88},       {SDLK_z, 90},
	    {SDLK_0, 48},        {SDLK_2, 50},      {SDLK_F1, 112},      {SDLK_F2, 113},     {SDLK_F3, 114},
	    {SDLK_F12, 123},     {SDLK_F13, 124},   {SDLK_F24, 135},     {SDLK_CAPSLOCK, 0}, {SDLK_MENU, 0},
	};
	for (const auto& c : cases)
		EXPECT_EQ(VirtualKeyFromSdl(c.key), c.vk) << SDL_GetKeyName(c.key);
}

TEST(SdlEventTranslator, KeyEventsCarryStateAndModifiers)
{
	SDL_KeyboardEvent key{};
	key.type = SDL_KEYDOWN;
	key.state = SDL_PRESSED;
	key.keysym.sym = SDLK_v;
	key.keysym.mod = KMOD_LCTRL;
	zov::SEvent event{};
	ASSERT_TRUE(TranslateKey(key, event));
	EXPECT_EQ(event.EventType, zov::EET_KEY_INPUT_EVENT);
	EXPECT_EQ(event.KeyInput.Key, 86);
	EXPECT_TRUE(event.KeyInput.PressedDown);
	EXPECT_TRUE(event.KeyInput.Control);
	EXPECT_FALSE(event.KeyInput.Shift);
	EXPECT_EQ(event.KeyInput.Char, 0);

	// The event still holds the press from above, so the release must overwrite PressedDown and
	// not just leave it.
	key.state = SDL_RELEASED;
	key.keysym.mod = KMOD_RSHIFT;
	ASSERT_TRUE(TranslateKey(key, event));
	EXPECT_FALSE(event.KeyInput.PressedDown);
	EXPECT_TRUE(event.KeyInput.Shift);

	key.keysym.sym = SDLK_CAPSLOCK;
	// A key that maps to 0 makes no event at all, and the return value is how the caller learns
	// this.
	EXPECT_FALSE(TranslateKey(key, event));
}

TEST(SdlEventTranslator, TextBecomesOneCharacterEventEach)
{
	// The expected text holds one wchar_t per code point, so the four-byte U+1F600 needs a 32-bit
	// wchar_t. In "\xC3(" only the lead byte is dropped, because "(" cannot continue it. ED A0 80
	// would spell the surrogate U+D800, which UTF-8 forbids, so nothing comes out.
	const struct
	{
		std::string utf8;
		std::wstring chars;
	} cases[] = {
	    {"a", L"a"},
	    {"\xC3\xA9t\xC3\xA9", L"\u00e9t\u00e9"},
	    {"\xE3\x81\x82", L"\u3042"},
	    {"\xF0\x9F\x98\x80", std::wstring(1, static_cast<wchar_t>(0x1F600))},
	    // Broken sequences are skipped, the rest is kept.
	    {"x\xC3", L"x"},
	    {"\xC3(", L"("},
	    {"\xFF\xFEok", L"ok"},
	    {"\xED\xA0\x80", L""},
	    {"", L""},
	};
	for (const auto& c : cases)
	{
		const std::vector<zov::SEvent> events = TranslateText(c.utf8);
		std::wstring got;
		for (const zov::SEvent& e : events)
		{
			EXPECT_EQ(e.EventType, zov::EET_KEY_INPUT_EVENT);
			EXPECT_TRUE(e.KeyInput.PressedDown);
			EXPECT_EQ(e.KeyInput.Key, 0);
			got.push_back(e.KeyInput.Char);
		}
		EXPECT_EQ(got, c.chars) << c.utf8;
	}
}

TEST(SdlEventTranslator, MouseButtonsBecomeTheEnginesMouseKinds)
{
	const struct
	{
		Uint8 button;
		Uint8 state;
		bool known;
		zov::EMOUSE_INPUT_EVENT kind;
	} cases[] = {
	    {SDL_BUTTON_LEFT, SDL_PRESSED, true, zov::EMIE_LMOUSE_PRESSED_DOWN},
	    {SDL_BUTTON_RIGHT, SDL_PRESSED, true, zov::EMIE_RMOUSE_PRESSED_DOWN},
	    {SDL_BUTTON_MIDDLE, SDL_PRESSED, true, zov::EMIE_MMOUSE_PRESSED_DOWN},
	    {SDL_BUTTON_LEFT, SDL_RELEASED, true, zov::EMIE_LMOUSE_LEFT_UP},
	    {SDL_BUTTON_RIGHT, SDL_RELEASED, true, zov::EMIE_RMOUSE_LEFT_UP},
	    {SDL_BUTTON_MIDDLE, SDL_RELEASED, true, zov::EMIE_MMOUSE_LEFT_UP},
	    {SDL_BUTTON_X1, SDL_PRESSED, false, zov::EMIE_MOUSE_MOVED},
	};
	for (const auto& c : cases)
	{
		SDL_MouseButtonEvent button{};
		button.button = c.button;
		button.state = c.state;
		zov::SEvent event{};
		// The position 12, 34 is passed in separately, while the struct's own x and y stay 0, so
		// the checks below show which of them is used.
		ASSERT_EQ(TranslateMouseButton(button, 12, 34, event), c.known) << int(c.button);
		// For an unknown button only the return value counts; the kind in that row is a filler.
		if (!c.known)
			continue;
		EXPECT_EQ(event.EventType, zov::EET_MOUSE_INPUT_EVENT);
		EXPECT_EQ(event.MouseInput.Event, c.kind);
		EXPECT_EQ(event.MouseInput.X, 12);
		EXPECT_EQ(event.MouseInput.Y, 34);
	}
	const zov::SEvent moved = MakeMouseMove(5, 6);
	EXPECT_EQ(moved.MouseInput.Event, zov::EMIE_MOUSE_MOVED);
	const zov::SEvent wheel = MakeMouseWheel(5, 6, -1.0f);
	EXPECT_EQ(wheel.MouseInput.Event, zov::EMIE_MOUSE_WHEEL);
	EXPECT_FLOAT_EQ(wheel.MouseInput.Wheel, -1.0f);
}
