/*
 * Checks how the touch pad device keeps its touches, captures the stick and drives the mouse. Each
 * touch is a record under its id that begins, moves and ends, and the game reads the active ones
 * through getAllTouchedPosition(). Changes to the records and the cursor show at once, but the
 * mouse button needs the mouse's Update(). touchpad_mode and the scroll values are globals shared
 * by all pads.
 */
#include "Common/Input/TouchPad.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Mouse.h"
#include "Game/Root.h"

#include <gtest/gtest.h>

namespace
{
using Pos = zov::core::vector2d<float>;

void Begin(TouchPad& pad, float x, float y, long id)
{
	pad.touchBegan(x, y, 0.0, 1, x, y, id);
}
} // namespace

// The centre is (72, 242). The first touch is 68 to the right, too far; the second is 28 right and
// 38 down, about 47 away, and is captured. Lifting that same touch frees the stick.
TEST(TouchPad, CapturesTheStickOnlyWithinSixtyOfItsCentre)
{
	// Declared before the pad, which is given its address, so it is also destroyed after it.
	Mouse mouse("MOUSE_0");
	TouchPad pad("TOUCHPAD_0", &mouse);
	Begin(pad, 140, 242, 1);
	EXPECT_FALSE(pad.IsStickCaptured());
	Begin(pad, 100, 280, 2);
	EXPECT_TRUE(pad.IsStickCaptured());
	EXPECT_EQ(pad.GetStickTouchId(), 2);
	pad.touchEnded(100, 280, 0.0, 1, 100, 280, 2);
	EXPECT_FALSE(pad.IsStickCaptured());
}

TEST(TouchPad, TouchesDriveTheMouseCursorAndLeftButton)
{
	Mouse mouse("MOUSE_0");
	TouchPad pad("TOUCHPAD_0", &mouse);
	Begin(pad, 200.7f, 100.2f, 7);
	mouse.Update();
	// Fractions are cut off: 200.7 becomes 200.
	EXPECT_EQ(mouse.GetCursorX(), 200);
	EXPECT_EQ(mouse.GetCursorY(), 100);
	EXPECT_TRUE(mouse.WasButtonPressed(0));
	// The scroll values are the new position minus the previous one passed in: 230 - 200 = 30 and
	// 90 - 100 = -10.
	pad.touchMoved(230, 90, 0.0, 1, 200, 100, 7);
	EXPECT_EQ(mouse.GetCursorX(), 230);
	EXPECT_EQ(scrollScreen_x, 30);
	EXPECT_EQ(scrollScreen_y, -10);
	pad.touchEnded(230, 90, 0.0, 1, 230, 90, 7);
	mouse.Update();
	EXPECT_TRUE(mouse.WasButtonReleased(0));
	EXPECT_FALSE(mouse.IsButtonDown(0));
}

TEST(TouchPad, EndedTouchKeepsItsRecordUntilResetCancelledLosesItAtOnce)
{
	Mouse mouse("MOUSE_0");
	TouchPad pad("TOUCHPAD_0", &mouse);
	Begin(pad, 10, 10, 1);
	Begin(pad, 20, 20, 2);
	pad.touchEnded(11, 11, 0.0, 1, 10, 10, 1);
	pad.touchCancelled(20, 20, 0.0, 1, 20, 20, 2);
	ASSERT_EQ(pad.GetTouches().size(), 1u);
	// A reference into the pad's own records, so it must not be used after reset() below.
	const auto& ended = pad.GetTouches().at(1);
	EXPECT_FALSE(ended.touching);
	EXPECT_FLOAT_EQ(ended.x, 11);
	EXPECT_FLOAT_EQ(ended.prevX, 10);
	Pos out[4];
	// The ended touch still has its record but no longer counts as a touch.
	EXPECT_EQ(pad.getAllTouchedPosition(out, 4), 0);
	pad.reset();
	EXPECT_TRUE(pad.GetTouches().empty());
}

TEST(TouchPad, ABeganAgainTouchCountsItsRebegins)
{
	Mouse mouse("MOUSE_0");
	TouchPad pad("TOUCHPAD_0", &mouse);
	Begin(pad, 10, 10, 3);
	pad.touchEnded(10, 10, 0.0, 1, 10, 10, 3);
	Begin(pad, 30, 40, 3);
	const auto& info = pad.GetTouches().at(3);
	EXPECT_EQ(info.rebeginCount, 1);
	EXPECT_TRUE(info.touching);
	// Begin() passes 30 as the previous x, yet 10 is expected: the record keeps its own last
	// position.
	EXPECT_FLOAT_EQ(info.prevX, 10);
	EXPECT_FLOAT_EQ(info.y, 40);
}

TEST(TouchPad, ReportsTouchesInIdOrderUpToTheMaximum)
{
	Mouse mouse("MOUSE_0");
	TouchPad pad("TOUCHPAD_0", &mouse);
	Begin(pad, 30, 30, 9);
	Begin(pad, 10, 10, 2);
	Begin(pad, 20, 20, 5);
	// The third touch doesn't fit: ids 2 and 5 are reported and 9 is left out, although it began
	// first.
	Pos out[2];
	ASSERT_EQ(pad.getAllTouchedPosition(out, 2), 2);
	EXPECT_FLOAT_EQ(out[0].X, 10);
	EXPECT_FLOAT_EQ(out[1].X, 20);
}

TEST(TouchPad, RelativeModeReportsTheStickOffsetFromItsStartClampedToFifty)
{
	Mouse mouse("MOUSE_0");
	TouchPad pad("TOUCHPAD_0", &mouse);
	// Set before the touch begins, at (80, 250), which is near enough to the centre to capture the
	// stick.
	touchpad_mode = 1;
	Begin(pad, 80, 250, 1);
	const struct
	{
		// The result is the centre (72, 242) plus the movement since the start, at most 50 on each
		// axis: 180 - 80 = 100 becomes 50 and gives 122, and 190 - 250 = -60 becomes -50 and gives
		// 192.
		float x, y, rx, ry;
	} cases[] = {{180, 250, 122, 242}, {90, 260, 82, 252}, {80, 190, 72, 192}};
	for (const auto& c : cases)
	{
		pad.touchMoved(c.x, c.y, 0.0, 1, 0, 0, 1);
		Pos out[1];
		ASSERT_EQ(pad.getAllTouchedPosition(out, 1), 1);
		EXPECT_FLOAT_EQ(out[0].X, c.rx) << c.x << "," << c.y;
		EXPECT_FLOAT_EQ(out[0].Y, c.ry) << c.x << "," << c.y;
	}
	// The mode is looked up at each query, so the same touch now reads as its real position. This
	// also restores the global for other tests.
	touchpad_mode = 0;
	Pos out[1];
	pad.getAllTouchedPosition(out, 1);
	EXPECT_FLOAT_EQ(out[0].X, 80) << "absolute mode reports the touch itself";
}

TEST(TouchPad, FindsTheManagersMouseWhenNoneIsGiven)
{
	InputManager* manager = InputManager::GetSingletonPtr();
	auto* mouse = static_cast<Mouse*>(manager->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
	// The manager passes no mouse to the pad, so the touch below has to find the one registered as
	// MOUSE_0.
	auto* pad = static_cast<TouchPad*>(manager->CreateInputDevice(INPUT_DEVICE_TOUCHPAD, "TOUCHPAD_0"));
	pad->touchBegan(44, 55, 0.0, 1, 44, 55, 1);
	manager->Update();
	EXPECT_TRUE(mouse->IsButtonDown(0));
	EXPECT_EQ(mouse->GetCursorX(), 44);
	delete manager;
	Root::DeleteSingleton();
}
