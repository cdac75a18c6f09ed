/*
 * Checks how a point in a window becomes a point on the game's logical screen. Each table row
 * gives a window size, an orientation, a window point and the expected logical point; the loop
 * fits the picture into the window, builds a converter from that rectangle and the orientation,
 * and compares both coordinates. Points in the bars beside the picture are not clamped, so they
 * come out negative or beyond the screen's size.
 */
#include "CoordConverter.h"

#include <gtest/gtest.h>

using namespace shell;
using zov::video::EOO_0;
using zov::video::EOO_270;
using zov::video::EOO_90;

TEST(CoordConverter, WindowPointsLandOnTheLogicalScreenForEveryWindowSizeAndOrientation)
{
	const struct
	{
		const char* what;
		int windowWidth, windowHeight;
		// Both landscapes agree except where a fraction is cut. Window y 100 at scale 1.5 is
		// 66.67: EOO_270 turns it to view x 253.33, cut to 253, and 320 - 253 gives 67, while
		// EOO_90 cuts 66.67 itself to 66.
		zov::video::E_ORTHO_ORIENTATION orientation;
		PointF window;
		PointF logical;
	} cases[] = {
	    {"a 3:2 window's centre", 960, 640, EOO_270, {480, 320}, {240, 160}},
	    {"a 3:2 window's top-left corner", 960, 640, EOO_270, {0, 0}, {0, 0}},
	    {"the window at the screen's own size", 480, 320, EOO_270, {123, 45}, {123, 45}},
	    {"a window smaller than the screen", 240, 160, EOO_270, {61, 22}, {122, 44}},
	    // The view's x is cut to whole points before turning: the logical y
	    // rounds up in one landscape and down in the other.
	    {"a fraction of y, left-hand landscape", 960, 640, EOO_270, {959, 639}, {479.5f, 320}},
	    {"a fraction of y, right-hand landscape", 960, 640, EOO_90, {959, 639}, {479.5f, 319}},
	    {"a third of y, left-hand landscape", 720, 480, EOO_270, {100, 100}, {66.6667f, 67}},
	    {"a third of y, right-hand landscape", 720, 480, EOO_90, {100, 100}, {66.6667f, 66}},
	    // A wide window: bars left and right.
	    {"the picture's left edge in a wide window", 1280, 640, EOO_270, {160, 0}, {0, 0}},
	    {"the picture's right edge in a wide window", 1280, 640, EOO_270, {1120, 640}, {480, 320}},
	    {"the left bar lies left of the screen", 1280, 640, EOO_270, {10, 10}, {-75, 5}},
	    {"the right bar lies right of the screen", 1280, 640, EOO_90, {1270, 320}, {555, 160}},
	    // A tall window: bars above and below.
	    {"the picture's top edge in a tall window", 960, 1000, EOO_90, {480, 180}, {240, 0}},
	    {"the top bar lies above the screen", 960, 1000, EOO_90, {480, 100}, {240, -40}},
	    {"the bottom bar lies below the screen", 960, 1000, EOO_270, {480, 830}, {240, 325}},
	    // The upright catalog: 320 x 480 points between bars left and right.
	    {"the upright picture's top-left corner", 960, 640, EOO_0, {267, 0}, {0, 0}},
	    {"the upright picture's centre", 960, 640, EOO_0, {480, 320}, {160, 240}},
	    {"the upright picture's left bar", 960, 640, EOO_0, {100, 320}, {-125.446f, 240}},
	    {"a minimised window", 0, 0, EOO_270, {40, 30}, {0, 0}},
	};
	for (const auto& c : cases)
	{
		const CoordConverter coordinates(FitPicture(c.windowWidth, c.windowHeight, IsUpright(c.orientation)),
		                                 c.orientation);
		const PointF got = coordinates.toLogical(c.window.x, c.window.y);
		// Expected values such as 66.6667 are rounded to a few decimals, hence the tolerance.
		EXPECT_NEAR(got.x, c.logical.x, 1e-3) << c.what;
		EXPECT_NEAR(got.y, c.logical.y, 1e-3) << c.what;
	}
}
