/*
 * Checks the two layers of state in the keyboard and the mouse: presses and releases collect in a
 * pending state, and Update() publishes them as held, pressed and released for one frame. The
 * calls that clear or release everything differ in which layer they touch, which is what several
 * tests pin down. The mouse cursor is outside this scheme and changes at once.
 */
#include "Common/Input/Keyboard.h"
#include "Common/GameKeys.h"
#include "Common/Input/Mouse.h"

#include <gtest/gtest.h>

TEST(Keyboard, PressAndReleaseBeforeUpdateShowPressedAndReleasedButNotHeld)
{
	Keyboard keyboard("KEYBOARD_0");
	keyboard.PressKey(PAD_KEY_JUMP);
	keyboard.ReleaseKey(PAD_KEY_JUMP);
	EXPECT_FALSE(keyboard.WasKeyPressed(GAME_KEY_JUMP)) << "nothing is visible before the snapshot";
	keyboard.Update();
	// A tap shorter than a frame isn't lost: both edges show in the same snapshot although the key
	// isn't held.
	EXPECT_TRUE(keyboard.WasKeyPressed(GAME_KEY_JUMP));
	EXPECT_TRUE(keyboard.WasKeyReleased(GAME_KEY_JUMP));
	EXPECT_FALSE(keyboard.IsKeyDown(GAME_KEY_JUMP));
	// With no new events, the second snapshot drops the edges.
	keyboard.Update();
	EXPECT_FALSE(keyboard.WasKeyPressed(GAME_KEY_JUMP));
	EXPECT_FALSE(keyboard.WasKeyReleased(GAME_KEY_JUMP));
}

TEST(Keyboard, KeyMapFollowsTheKeyList)
{
	Keyboard keyboard("KEYBOARD_0");
	// Codes 4 and 7 are diagonals that set two bits at once. Codes past the list or below zero
	// give 0 instead of reading outside the map.
	const struct
	{
		int code;
		std::uint32_t bits;
	} cases[] = {
	    {0, GAME_KEY_UP},
	    {3, GAME_KEY_RIGHT},
	    {4, GAME_KEY_UP | GAME_KEY_LEFT},
	    {7, GAME_KEY_DOWN | GAME_KEY_RIGHT},
	    {8, GAME_KEY_OK},
	    {9, GAME_KEY_SHOOT},
	    {10, GAME_KEY_JUMP},
	    {11, GAME_KEY_WHIP},
	    {12, GAME_KEY_PAUSE},
	    {13, 0},
	    {-1, 0},
	    {300, 0},
	};
	for (const auto& c : cases)
		EXPECT_EQ(keyboard.GetGameKeycode(c.code), c.bits) << "code " << c.code;
}

TEST(Keyboard, PressIsIgnoredWhenAnyOfItsBitsIsHeld)
{
	Keyboard keyboard("KEYBOARD_0");
	keyboard.PressKey(PAD_KEY_UP);
	keyboard.Update();
	// This code stands for up and left together. Up is already held, so the whole press is dropped
	// and left isn't added either.
	keyboard.PressKey(PAD_KEY_UP_LEFT);
	keyboard.Update();
	EXPECT_TRUE(keyboard.IsKeyDown(GAME_KEY_UP));
	EXPECT_FALSE(keyboard.IsKeyDown(GAME_KEY_LEFT));
	EXPECT_FALSE(keyboard.WasKeyPressed(GAME_KEY_UP | GAME_KEY_LEFT));
}

TEST(Keyboard, IgnoresKeysWhenNotTheLocalPlayer)
{
	Keyboard keyboard("KEYBOARD_0");
	keyboard.SetLocalPlayer(false);
	keyboard.PressKey(PAD_KEY_JUMP);
	keyboard.Update();
	EXPECT_FALSE(keyboard.IsAnyKeyDown());
	keyboard.SetLocalPlayer(true);
	keyboard.PressKey(PAD_KEY_JUMP);
	keyboard.SetLocalPlayer(false);
	// The flag blocks releases as well as presses, so a key pressed before the switch stays held.
	keyboard.ReleaseKey(PAD_KEY_JUMP);
	keyboard.Update();
	EXPECT_TRUE(keyboard.IsKeyDown(GAME_KEY_JUMP));
}

TEST(Keyboard, ReleaseAllKeysReadsAsReleasedUntilTheSecondUpdate)
{
	Keyboard keyboard("KEYBOARD_0");
	keyboard.PressKey(PAD_KEY_LEFT);
	keyboard.Update();
	keyboard.ReleaseAllKeys();
	EXPECT_FALSE(keyboard.IsAnyKeyDown());
	// Pause was never pressed: the call marks all keys as released, without waiting for an update.
	EXPECT_TRUE(keyboard.WasKeyReleased(GAME_KEY_PAUSE));
	// The first update still publishes those releases; the second one below clears them.
	keyboard.Update();
	EXPECT_FALSE(keyboard.IsAnyKeyDown());
	EXPECT_FALSE(keyboard.WasKeyPressed(GAME_KEY_LEFT));
	EXPECT_TRUE(keyboard.WasKeyReleased(GAME_KEY_JUMP));
	keyboard.Update();
	EXPECT_FALSE(keyboard.WasKeyReleased(GAME_KEY_JUMP));
}

TEST(Keyboard, ClearAllKeysKeepsHeldKeysForTheNextSnapshot)
{
	Keyboard keyboard("KEYBOARD_0");
	keyboard.PressKey(PAD_KEY_RIGHT);
	keyboard.Update();
	// Clears only the published state. Right is still down underneath, so the next update shows it
	// as held again, but without a new press.
	keyboard.ClearAllKeys();
	EXPECT_FALSE(keyboard.IsKeyDown(GAME_KEY_RIGHT));
	keyboard.Update();
	EXPECT_TRUE(keyboard.IsKeyDown(GAME_KEY_RIGHT));
	EXPECT_FALSE(keyboard.WasKeyPressed(GAME_KEY_RIGHT));
}

TEST(Keyboard, IdIsTheIndexAmongTheKeyboardNames)
{
	EXPECT_EQ(Keyboard("KEYBOARD_2").GetKeyboardId(), 2);
	EXPECT_EQ(Keyboard("KEYBOARD_3").GetKeyboardId(), 3);
	// A name that isn't a keyboard's gets 0, the same id as the first keyboard.
	EXPECT_EQ(Keyboard("PAD").GetKeyboardId(), 0);
}

TEST(Mouse, ButtonsArePublishedOncePerFrame)
{
	Mouse mouse("MOUSE_0");
	mouse.PressButton(0);
	mouse.PressButton(2);
	// The press is pending until the first update, so the button still reads as up.
	EXPECT_TRUE(mouse.IsButtonUp(0));
	mouse.Update();
	EXPECT_TRUE(mouse.IsButtonDown(0));
	EXPECT_TRUE(mouse.WasButtonPressed(2));
	EXPECT_FALSE(mouse.IsButtonDown(1));
	mouse.ReleaseButton(0);
	mouse.Update();
	EXPECT_TRUE(mouse.WasButtonReleased(0));
	// Button 2 is still held, but its press belonged to the frame before.
	EXPECT_FALSE(mouse.WasButtonPressed(2));
	EXPECT_TRUE(mouse.IsButtonDown(2));
	mouse.ClearAllButtons();
	EXPECT_FALSE(mouse.IsButtonDown(2));
	mouse.Update();
	EXPECT_TRUE(mouse.IsButtonDown(2)) << "clearing keeps held buttons";
}

TEST(Mouse, LogicCursorMapsToTheDesignSpace)
{
	Mouse mouse("MOUSE_0");
	// The rows fit x * 2.25 + 100 and y * 2.25: for (240, 160) that gives 540 + 100 = 640 and 360.
	const struct
	{
		int x, y;
		float dx, dy;
	} cases[] = {{0, 0, 100.0f, 0.0f}, {480, 320, 1180.0f, 720.0f}, {240, 160, 640.0f, 360.0f}};
	for (const auto& c : cases)
	{
		mouse.SetCursor(c.x, c.y);
		EXPECT_FLOAT_EQ(mouse.GetLogicCursorX(), c.dx);
		EXPECT_FLOAT_EQ(mouse.GetLogicCursorY(), c.dy);
	}
}
