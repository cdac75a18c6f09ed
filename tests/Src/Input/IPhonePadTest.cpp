/*
 * Checks what the on-screen pad makes of touches: which game keys it presses, which parts it marks
 * as touched and which frames it would draw, without drawing any. Touches go into the touch pad
 * device, the pad's Update() turns them into key presses, and the keyboard's Update() publishes
 * those. The tests therefore step through Frame(), which keeps that order. The devices are held by
 * the global input manager, and touchpad_mode is a global as well, so both are put back after each
 * test.
 */
#include "Common/IPhonePad.h"
#include "Common/GameKeys.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/Input/TouchPad.h"
#include "Game/Root.h"

#include <gtest/gtest.h>

namespace
{
// The level's devices, as start-up creates them, and a pad over them.
class PadFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		InputManager* manager = InputManager::GetSingletonPtr();
		keyboard = static_cast<Keyboard*>(manager->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
		manager->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0");
		touchPad = static_cast<TouchPad*>(manager->CreateInputDevice(INPUT_DEVICE_TOUCHPAD, "TOUCHPAD_0"));
		// Created last, once the devices it reads and presses are there.
		pad = new IPhonePad();
	}
	void TearDown() override
	{
		delete pad;
		delete InputManager::GetSingletonPtr();
		Root::DeleteSingleton();
		// One test switches this global, and its value changes how touches are read and what is
		// drawn.
		touchpad_mode = 0;
	}

	// The previous position equals the current one, so the touch starts without movement. Touches
	// that are down together need different ids.
	void Touch(float x, float y, long id = 1) { touchPad->touchBegan(x, y, 0.0, 1, x, y, id); }
	// The position doesn't matter, because an ended touch is no longer reported to the pad.
	void Lift(long id = 1) { touchPad->touchEnded(0, 0, 0.0, 1, 0, 0, id); }
	// One level frame: the pad presses keys, the next snapshot shows them.
	void Frame()
	{
		// The pad must come first: in the other order the keyboard would publish the presses one
		// frame late.
		pad->Update();
		keyboard->Update();
	}

	Keyboard* keyboard = nullptr;
	TouchPad* touchPad = nullptr;
	IPhonePad* pad = nullptr;
};

constexpr std::uint32_t ALL_KEYS = GAME_KEY_UP | GAME_KEY_DOWN | GAME_KEY_LEFT | GAME_KEY_RIGHT |
                                   GAME_KEY_JUMP | GAME_KEY_WHIP | GAME_KEY_SHOOT | GAME_KEY_OK |
                                   GAME_KEY_PAUSE;
} // namespace

TEST_F(PadFixture, TouchPositionsPressTheirGameKeys)
{
	// The stick's centre is (72, 242). A touch at (75, 245) is 3 off on both axes and falls in the
	// dead zone; (140, 300) is 68 right and 58 down and presses two keys; (72, 340) is 98 below
	// and already too far away. The other rows with 0 lie beside a button or clear of all parts.
	const struct
	{
		float x, y;
		std::uint32_t keys;
	} cases[] = {
	    {423, 300, GAME_KEY_JUMP},
	    {423, 200, GAME_KEY_WHIP},
	    {380, 250, GAME_KEY_SHOOT},
	    {440, 250, 0},
	    {449, 30, GAME_KEY_PAUSE},
	    {449, 50, 0},
	    {75, 245, 0},
	    {150, 242, GAME_KEY_RIGHT},
	    {0, 242, GAME_KEY_LEFT},
	    {72, 170, GAME_KEY_UP},
	    {72, 300, GAME_KEY_DOWN},
	    {140, 300, GAME_KEY_DOWN | GAME_KEY_RIGHT},
	    {120, 200, GAME_KEY_UP | GAME_KEY_RIGHT},
	    {30, 200, GAME_KEY_UP | GAME_KEY_LEFT},
	    {30, 290, GAME_KEY_DOWN | GAME_KEY_LEFT},
	    {72, 340, 0},
	    {240, 160, 0},
	};
	for (const auto& c : cases)
	{
		Touch(c.x, c.y);
		Frame();
		EXPECT_EQ(
		    ALL_KEYS &
		        [&]
		        {
			        std::uint32_t held = 0;
			        // Collects the held keys bit by bit. It stops at GAME_KEY_PAUSE, so a key with
			        // a higher bit would not be seen here.
			        for (std::uint32_t bit = 1; bit <= GAME_KEY_PAUSE; bit <<= 1)
				        if (keyboard->IsKeyDown(bit))
					        held |= bit;
			        return held;
		        }(),
		    c.keys)
		    << "touch at " << c.x << "," << c.y;
		Lift();
		// Runs a frame without the touch, so the key is released and published before the next row
		// reuses id 1.
		Frame();
		EXPECT_FALSE(keyboard->IsAnyKeyDown()) << "lifting " << c.x << "," << c.y << " releases everything";
	}
}

TEST_F(PadFixture, DeadZoneNeitherMarksTheStickNorMovesItsOffset)
{
	Touch(150, 242);
	Frame();
	EXPECT_TRUE(pad->IsPartSet(IPhonePad::PAD_STICK_TOUCHED));
	// 150 minus the centre's 72.
	EXPECT_EQ(pad->GetStickOffsetX(), 78);
	Lift();
	// Only 3 away from the centre on both axes, so the stick isn't marked and the offset keeps 78
	// and 0 from the touch before instead of becoming 3 and 3.
	Touch(75, 245, 2);
	Frame();
	EXPECT_FALSE(pad->IsPartSet(IPhonePad::PAD_STICK_TOUCHED));
	EXPECT_EQ(pad->GetStickOffsetX(), 78);
	EXPECT_EQ(pad->GetStickOffsetY(), 0);
}

TEST_F(PadFixture, HoldingAKeyPressesItOnce)
{
	Touch(449, 30);
	Frame();
	EXPECT_TRUE(keyboard->WasKeyPressed(GAME_KEY_PAUSE));
	for (int i = 0; i < 3; ++i)
	{
		// The pad sees the same touch in every frame, but only the first may count as a press.
		Frame();
		EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_PAUSE));
		EXPECT_FALSE(keyboard->WasKeyPressed(GAME_KEY_PAUSE));
	}
	Lift();
	Frame();
	EXPECT_TRUE(keyboard->WasKeyReleased(GAME_KEY_PAUSE));
}

// The editor's windows cover the pad: a click there presses nothing, and a
// button held as they open is let go.
TEST_F(PadFixture, IgnoredTouchesPressNothingAndLetGoOfHeldKeys)
{
	Touch(423, 300);
	Frame();
	ASSERT_TRUE(keyboard->IsKeyDown(GAME_KEY_JUMP));
	// The jump touch stays down; ignoring it is what releases the key.
	pad->SetTouchesIgnored(true);
	Frame();
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_JUMP));
	Touch(380, 250, 2);
	Frame();
	EXPECT_FALSE(keyboard->IsAnyKeyDown());
	pad->SetTouchesIgnored(false);
	// The shoot touch began while touches were ignored and is still down, so it counts as soon as
	// they are read again, without a new begin.
	Frame();
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_SHOOT));
}

TEST_F(PadFixture, TiltModesIgnoreTheStickButKeepTheButtons)
{
	pad->SetButtonMode(BUTTON_MODE_TILT);
	Touch(150, 242, 1);
	Touch(423, 300, 2);
	Frame();
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_RIGHT));
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_JUMP));
	// The touch is still noted on the stick, although it presses no key in this mode.
	EXPECT_TRUE(pad->IsPartSet(IPhonePad::PAD_STICK_TOUCHED));
}

TEST_F(PadFixture, RideModesKeepOnlyTheLowerButton)
{
	pad->SetButtonMode(BUTTON_MODE_RIDE_B);
	Touch(423, 200, 1);
	Touch(380, 250, 2);
	Frame();
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_WHIP | GAME_KEY_SHOOT));
	// The pad reads at most two touches, so both are lifted before the third, which would
	// otherwise be left out.
	Lift(1);
	Lift(2);
	Touch(423, 300, 3);
	Frame();
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_JUMP));
}

TEST_F(PadFixture, OffModeNeitherUpdatesNorDraws)
{
	pad->SetButtonMode(BUTTON_MODE_OFF);
	Touch(423, 300);
	Frame();
	EXPECT_FALSE(keyboard->IsAnyKeyDown());
	// An empty list means that not even the pause button is drawn in this mode.
	EXPECT_TRUE(pad->GetDrawFrames().empty());
}

TEST_F(PadFixture, OnlyTheFirstTwoTouchesInIdOrderAreRead)
{
	Touch(150, 242, 1);
	Touch(72, 170, 2);
	// The third touch is on the jump button but has the highest id, so it is the one left out.
	Touch(423, 300, 3);
	Frame();
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_RIGHT));
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_UP));
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_JUMP));
}

TEST_F(PadFixture, ClearAllKeysForgetsThePadStateAndTheTouches)
{
	Touch(423, 300);
	Frame();
	// Takes effect without another Frame(). The touches have to go as well, or the next update
	// would press jump again.
	pad->ClearAllKeys();
	EXPECT_TRUE(touchPad->GetTouches().empty());
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_JUMP));
	EXPECT_FALSE(pad->IsPartSet(IPhonePad::PAD_BUTTON_LOWER));
}

TEST_F(PadFixture, DrawnFramesFollowModeAndState)
{
	using F = IPhonePad::PadFrame;
	// At rest, in drawing order: stick 6, pause 22, left 2, lower 4, upper 0, each painted at (96,
	// 0).
	EXPECT_EQ(pad->GetDrawFrames(),
	          (std::vector<F>{{6, 96, 0}, {22, 96, 0}, {2, 96, 0}, {4, 96, 0}, {0, 96, 0}}));

	// 68 right and 58 down of the centre: the stick switches to its down-right frame, 10, and the
	// lower button to its pressed frame, 5.
	Touch(140, 300, 1);
	Touch(423, 300, 2);
	Frame();
	EXPECT_EQ(pad->GetDrawFrames(),
	          (std::vector<F>{{10, 96, 0}, {22, 96, 0}, {2, 96, 0}, {5, 96, 0}, {0, 96, 0}}));

	// In this mode the stick is two frames, a fixed 38 and a 34 shifted by the stick's offset: 96
	// + 68 = 164 across and 58 down. No update runs in between, so the list is worked out from the
	// current mode at each call.
	touchpad_mode = 1;
	EXPECT_EQ(
	    pad->GetDrawFrames(),
	    (std::vector<F>{{38, 96, 0}, {34, 96 + 68, 58}, {22, 96, 0}, {2, 96, 0}, {5, 96, 0}, {0, 96, 0}}));

	const struct
	{
		int mode;
		std::vector<F> frames;
	} modes[] = {
	    {BUTTON_MODE_TILT, {{22, 96, 0}}},
	    {BUTTON_MODE_TILT_2, {{22, 96, 0}}},
	    {BUTTON_MODE_RIDE_A, {{22, 96, 0}, {24, 96, 0}}},
	    {BUTTON_MODE_RIDE_B, {{38, 96, 0}, {34, 164, 58}, {22, 96, 0}, {31, 96, 0}}},
	    {BUTTON_MODE_RIDE_C, {{38, 96, 0}, {34, 164, 58}, {22, 96, 0}, {26, 96, 0}}},
	    {BUTTON_MODE_BARE, {{38, 96, 0}, {34, 164, 58}, {22, 96, 0}, {5, 96, 0}}},
	};
	for (const auto& m : modes)
	{
		// No update here either: the touched state and the offset of 68 and 58 survive the mode
		// change, so BARE still shows the lower button pressed.
		pad->SetButtonMode(m.mode);
		EXPECT_EQ(pad->GetDrawFrames(), m.frames) << "mode " << m.mode;
	}
}
