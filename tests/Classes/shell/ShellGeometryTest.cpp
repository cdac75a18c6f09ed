/*
 * Checks the arithmetic that places the picture in a window and maps points between the window,
 * the logical screen and the turned view. FitPicture makes the rectangle that WindowToLogical then
 * scales against, while ConvertCoordP and LogicalToView turn points in opposite directions for the
 * two landscape orientations. Landscape measures 480 by 320 logical points and upright 320 by 480.
 */
#include "ShellGeometry.h"

#include <gtest/gtest.h>

using namespace shell;
using zov::video::EOO_0;
using zov::video::EOO_270;
using zov::video::EOO_90;

TEST(ShellGeometry, ConvertCoordPTurnsViewPointsForEachOrientation)
{
	// EOO_270 turns (x, y) into (y, 320 - x), so (10, 300) becomes (300, 310). EOO_90 turns it
	// into (480 - y, x), which gives (180, 10).
	const struct
	{
		zov::video::E_ORTHO_ORIENTATION orientation;
		PointF view;
		PointF logical;
	} cases[] = {
	    {EOO_270, {10, 300}, {300, 310}},
	    {EOO_90, {10, 300}, {180, 10}},
	    {EOO_270, {0, 0}, {0, 320}},
	    {EOO_90, {320, 480}, {0, 320}},
	    {EOO_0, {10, 300}, {10, 300}},
	    // x is cut to 16 bits before turning, as the handheld did.
	    {EOO_270, {10.9f, 300}, {300, 310}},
	    {EOO_90, {65536 + 10, 300}, {180, 10}},
	};
	for (const auto& c : cases)
	{
		const PointF got = ConvertCoordP(c.view, c.orientation);
		EXPECT_FLOAT_EQ(got.x, c.logical.x) << c.orientation << " " << c.view.x << "," << c.view.y;
		EXPECT_FLOAT_EQ(got.y, c.logical.y) << c.orientation << " " << c.view.x << "," << c.view.y;
	}
}

TEST(ShellGeometry, LogicalToViewUndoesConvertCoordP)
{
	// The points are whole numbers because ConvertCoordP drops the fraction of x: under EOO_90 a
	// logical y of 45.5 would come back as 45.
	for (auto orientation : {EOO_90, EOO_270})
		for (PointF logical : {PointF{0, 0}, PointF{479, 319}, PointF{123, 45}, PointF{300, 310}})
		{
			const PointF back = ConvertCoordP(LogicalToView(logical, orientation), orientation);
			EXPECT_FLOAT_EQ(back.x, logical.x);
			EXPECT_FLOAT_EQ(back.y, logical.y);
		}
}

TEST(ShellGeometry, PictureKeepsItsAspectWithBars)
{
	// The tighter side sets the size and the rest is split into two bars. At 1280 x 640 the height
	// allows 640 * 3 / 2 = 960, leaving 160 on each side. Upright in 960 x 640 the width is 640 *
	// 2 / 3, cut to 426, and the bar is (960 - 426) / 2 = 267.
	const struct
	{
		int w, h;
		bool upright;
		PictureRect rect;
	} cases[] = {
	    {960, 640, false, {0, 0, 960, 640}},    {1280, 640, false, {160, 0, 960, 640}},
	    {960, 1000, false, {0, 180, 960, 640}}, {0, 640, false, {0, 0, 0, 0}},
	    {960, 640, true, {267, 0, 426, 640}},   {320, 960, true, {0, 240, 320, 480}},
	};
	for (const auto& c : cases)
	{
		const PictureRect r = FitPicture(c.w, c.h, c.upright);
		EXPECT_EQ(r.x, c.rect.x) << c.w << "x" << c.h;
		EXPECT_EQ(r.y, c.rect.y) << c.w << "x" << c.h;
		EXPECT_EQ(r.width, c.rect.width) << c.w << "x" << c.h;
		EXPECT_EQ(r.height, c.rect.height) << c.w << "x" << c.h;
	}
}

TEST(ShellGeometry, WindowPointsMapIntoTheLogicalScreen)
{
	// The picture starts at x = 160 with two pixels per point, so window x 640 maps to (640 - 160)
	// / 2 = 240.
	const PictureRect picture = FitPicture(1280, 640);
	const PointF topLeft = WindowToLogical(160, 0, picture);
	EXPECT_FLOAT_EQ(topLeft.x, 0);
	EXPECT_FLOAT_EQ(topLeft.y, 0);
	const PointF middle = WindowToLogical(640, 320, picture);
	EXPECT_FLOAT_EQ(middle.x, 240);
	EXPECT_FLOAT_EQ(middle.y, 160);
	// Points in a bar are not clamped: (10 - 160) / 2 is -75, so a caller can tell that the touch
	// missed the picture.
	EXPECT_LT(WindowToLogical(10, 10, picture).x, 0) << "a bar lies outside the screen";
	// An empty picture, as FitPicture gives for a window of width 0, must not lead to a division
	// by zero.
	const PointF none = WindowToLogical(5, 5, PictureRect{0, 0, 0, 0});
	EXPECT_EQ(none.x, 0);

	// The upright catalog page: 320 x 480 points between bars.
	const PictureRect upright = FitPicture(960, 640, true);
	const PointF corner = WindowToLogical(float(upright.x + upright.width), 640, upright);
	EXPECT_NEAR(corner.x, 320, 0.01);
	EXPECT_NEAR(corner.y, 480, 0.01);
	EXPECT_TRUE(IsUpright(EOO_0));
	EXPECT_FALSE(IsUpright(EOO_270));
}

TEST(ShellGeometry, OnlyATiltBeyondAHalfTurnsTheScreen)
{
	// Exactly 0.5 either way keeps the current orientation, so small tilts around level do not
	// flip the screen back and forth. Beyond that the sign alone decides: below -0.5 gives
	// EOO_270, above 0.5 gives EOO_90.
	const struct
	{
		float x;
		zov::video::E_ORTHO_ORIENTATION from, to;
	} cases[] = {
	    {-0.5f, EOO_90, EOO_90}, {0.5f, EOO_270, EOO_270}, {-0.6f, EOO_90, EOO_270},
	    {0.6f, EOO_270, EOO_90}, {0.0f, EOO_90, EOO_90},   {-0.51f, EOO_270, EOO_270},
	};
	for (const auto& c : cases)
		EXPECT_EQ(OrientationForTilt(c.x, c.from), c.to) << c.x;
}

TEST(ShellGeometry, PresentedPictureIsUprightInBothLandscapes)
{
	// The window's top-left corner shows the buffer texel of logical (0, 0).
	const struct
	{
		zov::video::E_ORTHO_ORIENTATION orientation;
		// Four (u, v) pairs. The two landscape rows are half a turn apart, so each value in one is
		// 1 minus its partner in the other.
		float uv[8];
	} cases[] = {
	    {EOO_270, {1, 1, 1, 0, 0, 1, 0, 0}},
	    {EOO_90, {0, 0, 0, 1, 1, 0, 1, 1}},
	    {EOO_0, {0, 1, 1, 1, 0, 0, 1, 0}},
	};
	for (const auto& c : cases)
	{
		float uv[8];
		PresentTexCoords(c.orientation, uv);
		for (int i = 0; i < 8; ++i)
			EXPECT_FLOAT_EQ(uv[i], c.uv[i]) << c.orientation << " coordinate " << i;
	}
}
