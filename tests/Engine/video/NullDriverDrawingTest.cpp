/*
 * Tests the drawing helpers of the null driver: clipping, screen orientation, drawing calls that
 * break down into simpler ones, and in-place texture edits. Most tests go through a TestDriver,
 * which makes the clip routine callable and records the images, rectangles and lines that reach
 * the basic drawing calls. The drawing tests call a high-level method, then inspect those records
 * and clear them before the next step. The texture tests write texels straight into a software
 * texture, run one edit and read the same memory back, with lock counters and a recording logger
 * showing how failures are handled.
 */
#include "NullDriverTestHelpers.h"
#include "RecordingLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zov;
using zov::test::SoftwareTexture;
using zov::test::TestDriver;

TEST(NullDriverClip, CutsDestinationAndTextureCoordinates)
{
	struct Case
	{
		core::rect<s32> dest;
		core::rect<s32> clip;
		bool kept;
		core::rect<s32> clippedDest;
		// Texture coordinates shrink by the same fraction as the destination. In the quarter-cut
		// case the bottom goes from 1 to 0.75, and the top then loses 25 of the remaining 75
		// pixels, a third of 0.75, which gives 0.25.
		core::rect<f32> clippedSource;
	};
	// The outside cases miss by one pixel, and the touching case shares an edge. Together they fix
	// the border: a shared edge is still kept.
	const Case cases[] = {
	    // Left edge cut half-way.
	    {{0, 0, 100, 100}, {50, 0, 200, 100}, true, {50, 0, 100, 100}, {0.5f, 0.f, 1.f, 1.f}},
	    // Wholly outside on each side: unchanged.
	    {{0, 0, 100, 100}, {101, 0, 200, 100}, false, {0, 0, 100, 100}, {0.f, 0.f, 1.f, 1.f}},
	    {{0, 0, 100, 100}, {-200, 0, -1, 100}, false, {0, 0, 100, 100}, {0.f, 0.f, 1.f, 1.f}},
	    {{0, 0, 100, 100}, {0, 101, 100, 200}, false, {0, 0, 100, 100}, {0.f, 0.f, 1.f, 1.f}},
	    {{0, 0, 100, 100}, {0, -50, 100, -1}, false, {0, 0, 100, 100}, {0.f, 0.f, 1.f, 1.f}},
	    // Touching the clip edge keeps a zero-width rectangle.
	    {{0, 0, 100, 100}, {100, 0, 200, 100}, true, {100, 0, 100, 100}, {1.f, 0.f, 1.f, 1.f}},
	    // Right and bottom cut by a quarter, then top by a third of what is left.
	    {{0, 0, 100, 100}, {0, 25, 75, 75}, true, {0, 25, 75, 75}, {0.f, 0.25f, 0.75f, 0.75f}},
	    // Inside: nothing moves.
	    {{10, 10, 20, 20}, {0, 0, 100, 100}, true, {10, 10, 20, 20}, {0.f, 0.f, 1.f, 1.f}},
	};
	TestDriver driver;
	for (const Case& c : cases)
	{
		// clip edits the destination and source in place, so each case works on copies.
		core::rect<s32> dest = c.dest;
		core::rect<f32> source(0.f, 0.f, 1.f, 1.f);
		// The corner colours are optional; null skips them.
		EXPECT_EQ(driver.clip(dest, source, c.clip, nullptr), c.kept);
		EXPECT_EQ(dest, c.clippedDest);
		EXPECT_FLOAT_EQ(source.UpperLeftCorner.X, c.clippedSource.UpperLeftCorner.X);
		EXPECT_FLOAT_EQ(source.UpperLeftCorner.Y, c.clippedSource.UpperLeftCorner.Y);
		EXPECT_FLOAT_EQ(source.LowerRightCorner.X, c.clippedSource.LowerRightCorner.X);
		EXPECT_FLOAT_EQ(source.LowerRightCorner.Y, c.clippedSource.LowerRightCorner.Y);
	}
}

TEST(NullDriverClip, CornerColoursFollowTheCut)
{
	TestDriver driver;
	// 0 top left, 1 bottom left, 2 bottom right, 3 top right.
	video::SColor colours[4] = {video::SColor(255, 0, 0, 0), video::SColor(255, 0, 0, 0),
	                            video::SColor(255, 200, 100, 0), video::SColor(255, 200, 100, 0)};
	core::rect<s32> dest(0, 0, 100, 100);
	core::rect<f32> source(0.f, 0.f, 1.f, 1.f);
	// Half the width is cut, so the right corners become the midpoint of left and right: 200 turns
	// into 100, and 100 into 50.
	ASSERT_TRUE(driver.clip(dest, source, core::rect<s32>(0, 0, 50, 100), colours));
	// The right corners keep half of the way from the left ones.
	EXPECT_EQ(colours[3], video::SColor(255, 100, 50, 0));
	EXPECT_EQ(colours[2], video::SColor(255, 100, 50, 0));
	EXPECT_EQ(colours[0], video::SColor(255, 0, 0, 0));

	// A top cut moves the top corners toward the bottom ones.
	video::SColor vertical[4] = {video::SColor(0, 0, 0, 0), video::SColor(255, 255, 255, 255),
	                             video::SColor(255, 255, 255, 255), video::SColor(0, 0, 0, 0)};
	// Only dest is reset. source keeps the cut from the first call, which does not matter because
	// only colours are checked from here on.
	dest = core::rect<s32>(0, 0, 100, 100);
	ASSERT_TRUE(driver.clip(dest, source, core::rect<s32>(0, 75, 100, 100), vertical));
	// Three quarters are cut from the top, so the top corners move 0.75 of the way to 255: 191.25,
	// truncated to 191.
	EXPECT_EQ(vertical[0], video::SColor(191, 191, 191, 191));
	EXPECT_EQ(vertical[3], video::SColor(191, 191, 191, 191));
	EXPECT_EQ(vertical[1], video::SColor(0xFFFFFFFF));
}

TEST(NullDriverClip, EachEdgeCutMovesOnlyItsTwoCorners)
{
	struct Case
	{
		const char* edge;
		core::rect<s32> clip;
		u32 expected[4];
	};
	// Grey corners (0 top left, 1 bottom left, 2 bottom right, 3 top right) cut half-way.
	const Case cases[] = {
	    {"right", {0, 0, 50, 100}, {0, 100, 150, 20}},
	    {"bottom", {0, 0, 100, 50}, {0, 50, 120, 40}},
	    {"left", {50, 0, 100, 100}, {20, 150, 200, 40}},
	    {"top", {0, 50, 100, 100}, {50, 100, 200, 120}},
	};
	// Four different greys, so mixing with the wrong neighbour gives a wrong number.
	const u32 grey[4] = {0, 100, 200, 40};
	TestDriver driver;
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.edge);
		video::SColor colours[4];
		for (int i = 0; i < 4; ++i)
			colours[i] = video::SColor(grey[i], grey[i], grey[i], grey[i]);
		core::rect<s32> dest(0, 0, 100, 100);
		core::rect<f32> source(0.f, 0.f, 1.f, 1.f);
		ASSERT_TRUE(driver.clip(dest, source, c.clip, colours));
		for (int i = 0; i < 4; ++i)
		{
			const u32 v = c.expected[i];
			EXPECT_EQ(colours[i], video::SColor(v, v, v, v)) << "corner " << i;
		}
	}
}

TEST(NullDriverOrientation, ScreenAndInternalPositions)
{
	struct Case
	{
		video::E_ORTHO_ORIENTATION orientation;
		core::position2d<s32> internal;
		core::position2d<s32> screen;
	};
	// View port 480 x 320: W = 480, H = 320.
	const Case cases[] = {
	    {video::EOO_0, {10, 20}, {10, 20}},
	    {video::EOO_90, {10, 20}, {300, 10}},
	    {video::EOO_180, {10, 20}, {470, 300}},
	    {video::EOO_270, {10, 20}, {20, 470}},
	};
	TestDriver driver;
	for (const Case& c : cases)
	{
		driver.setOrientation3D(c.orientation);
		s32 x = c.internal.X, y = c.internal.Y;
		driver.Orientation3D_Internal2ScreenPos(x, y);
		EXPECT_EQ(core::position2d<s32>(x, y), c.screen) << c.orientation;
		// The same x and y go straight back in, so the two conversions must be exact inverses.
		driver.Orientation3D_ScreenPos2Internal(x, y);
		EXPECT_EQ(core::position2d<s32>(x, y), c.internal) << c.orientation;
	}

	// The null driver itself is never rotated.
	video::IVideoDriver* plain = video::createNullDriver(nullptr, core::dimension2d<s32>(480, 320));
	// Even with a turned orientation set, the position must come back unchanged.
	plain->setOrientation3D(video::EOO_270);
	s32 x = 10, y = 20;
	plain->Orientation3D_Internal2ScreenPos(x, y);
	EXPECT_EQ(core::position2d<s32>(x, y), core::position2d<s32>(10, 20));
	plain->drop();
}

TEST(NullDriverOrientation, ViewTransformSwapsAndNegatesColumns)
{
	// Elements 0, 1 | 4, 5 | 8, 9 | 12, 13 as pairs; the rest never change.
	struct Case
	{
		video::E_ORTHO_ORIENTATION orientation;
		f32 pairs[8];
	};
	// A pair (a, b) becomes (-b, a) at 90 degrees, (-a, -b) at 180 and (b, -a) at 270. The first
	// pair starts as (1, 2), so 90 degrees gives (-2, 1).
	const Case cases[] = {
	    {video::EOO_0, {1, 2, 5, 6, 9, 10, 13, 14}},
	    {video::EOO_90, {-2, 1, -6, 5, -10, 9, -14, 13}},
	    {video::EOO_180, {-1, -2, -5, -6, -9, -10, -13, -14}},
	    {video::EOO_270, {2, -1, 6, -5, 10, -9, 14, -13}},
	};
	TestDriver driver;
	for (const Case& c : cases)
	{
		f32 m[16];
		// Each element holds its index plus one, so a value shows where it came from and a sign
		// shows whether it was negated.
		for (int i = 0; i < 16; ++i)
			m[i] = static_cast<f32>(i + 1);
		driver.Orientation3DViewTransform(m, c.orientation);
		const int at[8] = {0, 1, 4, 5, 8, 9, 12, 13};
		for (int k = 0; k < 8; ++k)
			EXPECT_EQ(m[at[k]], c.pairs[k]) << c.orientation << " element " << at[k];
		for (int i : {2, 3, 6, 7, 10, 11, 14, 15})
			EXPECT_EQ(m[i], static_cast<f32>(i + 1));
	}
}

TEST(NullDriverOrientation, ProjectionTakesTheInverseAspectRatio)
{
	TestDriver driver;
	for (auto orientation : {video::EOO_0, video::EOO_90, video::EOO_180, video::EOO_270})
	{
		f32 m[16] = {};
		m[0] = 1.5f; // a
		m[5] = 2.0f; // b
		m[10] = 7.f;
		driver.Orientation3DProjectionTransform(m, orientation);
		const bool turned = orientation == video::EOO_90 || orientation == video::EOO_270;
		// A quarter turn scales both diagonal terms by b / a: 1.5 becomes 2 and 2 becomes 4 / 1.5,
		// about 2.667. A half turn keeps the aspect ratio, so nothing changes.
		EXPECT_NEAR(m[5], turned ? 2.0f * 2.0f / 1.5f : 2.0f, 1e-5f) << orientation;
		EXPECT_NEAR(m[0], turned ? 2.0f : 1.5f, 1e-5f) << orientation;
		EXPECT_EQ(m[10], 7.f);
	}
}

TEST(NullDriverFallbacks, TwoDImagesDrawThroughTheSourceRectangleSlot)
{
	TestDriver driver;
	test::FakeTexture texture("glyphs");
	texture.Size = core::dimension2d<s32>(64, 32);

	// A null texture is skipped without reaching the recorded call.
	driver.draw2DImage(nullptr, core::position2d<s32>(1, 2));
	EXPECT_TRUE(driver.Images2D.empty());
	driver.draw2DImage(&texture, core::position2d<s32>(1, 2));
	ASSERT_EQ(driver.Images2D.size(), 1u);
	// The short overload fills in the rest: the whole texture as source, no clip, opaque white and
	// no alpha.
	EXPECT_EQ(driver.Images2D[0].source, core::rect<s32>(0, 0, 64, 32));
	EXPECT_EQ(driver.Images2D[0].pos, core::position2d<s32>(1, 2));
	EXPECT_EQ(driver.Images2D[0].clip, nullptr);
	EXPECT_EQ(driver.Images2D[0].color, video::SColor(0xFFFFFFFF));
	EXPECT_FALSE(driver.Images2D[0].alpha);

	// A run of glyphs advances by each width plus the kerning; unknown indices are skipped.
	driver.Images2D.clear();
	core::array<core::rect<s32>> rects;
	rects.push_back(core::rect<s32>(0, 0, 10, 8));
	rects.push_back(core::rect<s32>(10, 0, 14, 8));
	core::array<s32> indices;
	// Index 1 is 4 wide and index 0 is 10 wide. With a kerning of 2 the run starts at 100, goes on
	// at 100 + 4 + 2 = 106 and then at 106 + 10 + 2 = 118. Indices 7 and -1 neither draw nor
	// advance.
	for (s32 i : {1, 0, 7, -1, 1})
		indices.push_back(i);
	const core::rect<s32> clip(0, 0, 50, 50);
	driver.draw2DImage(&texture, core::position2d<s32>(100, 5), rects, indices, 2, &clip,
	                   video::SColor(0xFF00FF00), true);
	ASSERT_EQ(driver.Images2D.size(), 3u);
	EXPECT_EQ(driver.Images2D[0].pos, core::position2d<s32>(100, 5));
	EXPECT_EQ(driver.Images2D[1].pos, core::position2d<s32>(106, 5));
	EXPECT_EQ(driver.Images2D[2].pos, core::position2d<s32>(118, 5));
	EXPECT_EQ(driver.Images2D[1].source, rects[0]);
	// The clip is handed on as the same pointer, not as a copy.
	EXPECT_EQ(driver.Images2D[2].clip, &clip);
	EXPECT_TRUE(driver.Images2D[2].alpha);
}

TEST(NullDriverFallbacks, RectanglesPolygonsTrianglesAndBoxes)
{
	TestDriver driver;
	driver.draw2DRectangle(video::SColor(0xFF112233), core::rect<s32>(1, 2, 3, 4));
	ASSERT_EQ(driver.Rectangles.size(), 1u);
	// One colour is spread over all four corners of the gradient version.
	EXPECT_EQ(driver.Corners, std::vector<video::SColor>(4, video::SColor(0xFF112233)));

	// Radius 10.5: offsets are truncated products, so sin and cos a hair
	// below 1 still give 10 (radius 10 would give 9).
	driver.draw2DPolygon(core::position2d<s32>(50, 50), 10.5f, video::SColor(0xFFFFFFFF), 1);
	// A single vertex makes no line, while two vertices give the same segment once in each
	// direction.
	EXPECT_TRUE(driver.Lines2D.empty());
	driver.draw2DPolygon(core::position2d<s32>(50, 50), 10.5f, video::SColor(0xFFFFFFFF), 2);
	ASSERT_EQ(driver.Lines2D.size(), 2u);
	for (const auto& line : driver.Lines2D)
	{
		// Either direction is accepted, because only the two end points matter here.
		const bool sameEnds =
		    (line.a == core::position2d<s32>(50, 60) && line.b == core::position2d<s32>(50, 40)) ||
		    (line.a == core::position2d<s32>(50, 40) && line.b == core::position2d<s32>(50, 60));
		EXPECT_TRUE(sameEnds);
	}

	// Four vertices: below, right of, above and left of the centre (sine gives x, cosine y).
	driver.Lines2D.clear();
	driver.draw2DPolygon(core::position2d<s32>(50, 50), 10.5f, video::SColor(0xFFFFFFFF), 4);
	ASSERT_EQ(driver.Lines2D.size(), 4u);
	// Each line runs from a vertex back to the one before it. Vertex 0 lies below the centre and
	// vertex 1 to its right, so the first line goes from (60, 50) to (50, 60).
	EXPECT_EQ(driver.Lines2D[0].a, core::position2d<s32>(60, 50));
	EXPECT_EQ(driver.Lines2D[0].b, core::position2d<s32>(50, 60));
	EXPECT_EQ(driver.Lines2D[1].a, core::position2d<s32>(50, 40));
	EXPECT_EQ(driver.Lines2D[2].a, core::position2d<s32>(40, 50));
	// The last line closes the loop, from vertex 0 back to vertex 3.
	EXPECT_EQ(driver.Lines2D[3].a, core::position2d<s32>(50, 60));
	EXPECT_EQ(driver.Lines2D[3].b, core::position2d<s32>(40, 50));

	driver.draw3DTriangle(
	    core::triangle3df(core::vector3df(0, 0, 0), core::vector3df(1, 0, 0), core::vector3df(0, 1, 0)));
	ASSERT_EQ(driver.Lines3D.size(), 3u);
	// The third edge leads from the last corner back to the first.
	EXPECT_EQ(driver.Lines3D[2].a, core::vector3df(0, 1, 0));
	EXPECT_EQ(driver.Lines3D[2].b, core::vector3df(0, 0, 0));

	// A box: twelve distinct edges, each along one axis with that axis's length.
	driver.Lines3D.clear();
	driver.draw3DBox(core::aabbox3df(0, 0, 0, 1, 2, 3));
	ASSERT_EQ(driver.Lines3D.size(), 12u);
	int perAxis[3] = {0, 0, 0};
	for (const auto& line : driver.Lines3D)
	{
		const core::vector3df d = line.b - line.a;
		// Exactly one component may change along an edge, which rules out diagonals.
		const int changed = (d.X != 0) + (d.Y != 0) + (d.Z != 0);
		ASSERT_EQ(changed, 1);
		const int axis = d.X != 0 ? 0 : (d.Y != 0 ? 1 : 2);
		const f32 length = std::fabs(axis == 0 ? d.X : (axis == 1 ? d.Y : d.Z));
		// The sides are 1, 2 and 3 long, so the expected length is the axis index plus one.
		EXPECT_EQ(length, static_cast<f32>(axis + 1));
		++perAxis[axis];
	}
	EXPECT_EQ(perAxis[0], 4);
	EXPECT_EQ(perAxis[1], 4);
	EXPECT_EQ(perAxis[2], 4);
}

TEST(NullDriverTextureEdits, ColourKeyFromAPixel)
{
	TestDriver driver;
	// 2 x 2 texels in rows padded to 3.
	SoftwareTexture texture("keyed", video::ECF_A8R8G8B8, core::dimension2d<s32>(2, 2), 12);
	u32* t = texture.texels32();
	t[0] = 0x00112233;
	t[1] = 0x80445566;
	t[2] = 0x7F112233; // same colour as the key, other alpha
	t[3] = 0x00778899;
	t[4] = 0x00AABBCC;
	t[5] = 0x00112233; // padding is processed too
	driver.makeColorKeyTexture(&texture, core::position2d<s32>(0, 0));
	EXPECT_EQ(t[0], 0u);
	// A texel that does not match the key keeps its colour and becomes opaque, whatever alpha it
	// had.
	EXPECT_EQ(t[1], 0xFF445566u);
	EXPECT_EQ(t[2], 0u);
	EXPECT_EQ(t[3], 0xFF778899u);
	EXPECT_EQ(t[4], 0xFFAABBCCu);
	EXPECT_EQ(t[5], 0u);
	EXPECT_EQ(texture.Unlocks, 1);

	// The key is read at x + y * width from the start, not by the padded pitch.
	SoftwareTexture padded("padded", video::ECF_A1R5G5B5, core::dimension2d<s32>(2, 2), 6);
	u16* p = padded.texels16();
	const u16 values[6] = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x3333};
	std::copy(values, values + 6, p);
	// The position (0, 1) gives 0 + 1 * 2 = 2 and so the key 0x3333. Going by the pitch of three
	// texels would read index 3, 0x4444.
	driver.makeColorKeyTexture(&padded, core::position2d<s32>(0, 1)); // index 2
	EXPECT_EQ(p[2], 0u);
	EXPECT_EQ(p[5], 0u);
	// Other texels only gain the top bit: 0x1111 | 0x8000 is 0x9111.
	EXPECT_EQ(p[0], 0x9111u);
	EXPECT_EQ(p[4], 0xD555u);
}

TEST(NullDriverTextureEdits, ColourKeyFromAColour)
{
	TestDriver driver;
	SoftwareTexture texture("keyed", video::ECF_A8R8G8B8, core::dimension2d<s32>(3, 1));
	u32* t = texture.texels32();
	// Texels are ARGB words, as the colour is.
	t[0] = 0x00112233; // red 0x11, green 0x22, blue 0x33
	t[1] = 0x00332211;
	t[2] = 0x12112233;
	// Alpha plays no part in the match: the key has 0 and t[2] has 0x12, yet t[2] is cleared. t[1]
	// has red and blue swapped and must survive.
	driver.makeColorKeyTexture(&texture, video::SColor(0, 0x11, 0x22, 0x33));
	EXPECT_EQ(t[0], 0u);
	EXPECT_EQ(t[1], 0xFF332211u);
	EXPECT_EQ(t[2], 0u);

	SoftwareTexture small("small", video::ECF_A1R5G5B5, core::dimension2d<s32>(2, 1));
	u16* s = small.texels16();
	s[0] = static_cast<u16>((31 << 10) | (0 << 5) | 31); // magenta without the opaque bit
	s[1] = static_cast<u16>((31 << 10) | 31 | 0x8000);
	// The key is reduced to five bits per channel, so 255, 0, 255 meets 31, 0, 31. Both texels
	// match, with and without the top bit.
	driver.makeColorKeyTexture(&small, video::SColor(255, 255, 0, 255));
	EXPECT_EQ(s[0], 0u);
	EXPECT_EQ(s[1], 0u);
	s[0] = 0x0001;
	driver.makeColorKeyTexture(&small, video::SColor(255, 255, 0, 255));
	EXPECT_EQ(s[0], 0x8001u);
}

TEST(NullDriverTextureEdits, RefusedTexturesStayUnchanged)
{
	test::RecordingLogger logger;
	TestDriver driver;
	// Null textures are ignored silently; the count of three errors below comes from the three
	// calls on the wrong format.
	driver.makeColorKeyTexture(nullptr, video::SColor(0));
	driver.makeNormalMapTexture(nullptr);

	SoftwareTexture wrong("wrong", video::ECF_R5G6B5, core::dimension2d<s32>(2, 2));
	wrong.texels16()[0] = 0x1234;
	driver.makeColorKeyTexture(&wrong, video::SColor(0));
	driver.makeColorKeyTexture(&wrong, core::position2d<s32>(0, 0));
	driver.makeNormalMapTexture(&wrong);
	EXPECT_EQ(wrong.texels16()[0], 0x1234u);
	EXPECT_EQ(logger.count(ELL_ERROR), 3u);
	EXPECT_TRUE(
	    logger.contains("Error: Unsupported texture color format for making color key channel.", ELL_ERROR));
	EXPECT_TRUE(logger.contains("Error: Unsupported texture color format for making normal map.", ELL_ERROR));

	SoftwareTexture locked("locked", video::ECF_A8R8G8B8, core::dimension2d<s32>(2, 2));
	// With the lock refused, the edit must log an error and leave before it regenerates any mip
	// maps.
	locked.FailLock = true;
	driver.makeColorKeyTexture(&locked, video::SColor(0));
	driver.makeNormalMapTexture(&locked);
	EXPECT_TRUE(logger.contains("Could not lock texture for making color key channel.", ELL_ERROR));
	EXPECT_TRUE(logger.contains("Could not lock texture for making normal map.", ELL_ERROR));
	EXPECT_EQ(locked.MipMapRegenerations, 0);

	// A key position outside the texture reads nothing.
	SoftwareTexture texture("t", video::ECF_A8R8G8B8, core::dimension2d<s32>(2, 2));
	texture.texels32()[0] = 0x00123456;
	// Both coordinates need their own range check: (2, 0) is beyond the width, yet 2 + 0 * 2 would
	// still point at a texel inside the texture.
	for (core::position2d<s32> pos : {core::position2d<s32>(2, 0), core::position2d<s32>(0, 2),
	                                  core::position2d<s32>(-1, 0), core::position2d<s32>(0, -5)})
		driver.makeColorKeyTexture(&texture, pos);
	EXPECT_EQ(texture.texels32()[0], 0x00123456u);
	// No path may leave the texture locked, including the ones that give up early.
	EXPECT_EQ(texture.Locks, texture.Unlocks);
}

namespace
{
u32 channel(u32 texel, int shift)
{
	return (texel >> shift) & 0xFF;
}
u32 encode(double c)
{
	// Maps -1..1 to 0..255 and truncates: -1 gives 0, 0 gives 127 and 1 gives 255.
	return static_cast<u32>(static_cast<int>((0.5 + 0.5 * c) * 255.0));
}
} // namespace

TEST(NullDriverTextureEdits, NormalMapOfAHorizontalSlope)
{
	TestDriver driver;
	// Three texels in a row with heights 0, 100 and 255 (in bits 16-23).
	SoftwareTexture texture("bump", video::ECF_A8R8G8B8, core::dimension2d<s32>(3, 1));
	u32* t = texture.texels32();
	t[0] = 0x00000000;
	t[1] = 0x00640000;
	t[2] = 0x00FF0000;
	// The expected values use the original heights, so a neighbour must be read as it was before
	// any texel was rewritten.
	driver.makeNormalMapTexture(&texture, 1.0f);

	// Middle texel: u = (-6, (0 - 255) / 255, 0), v = (0, 0, -2/3): n = (2/3 * -1, 4, 0).
	const double len = std::sqrt(4.0 / 9.0 + 16.0);
	// Alpha keeps the height itself, 0x64 = 100. The normal's x goes to bits 16-23, its y to bits
	// 0-7 and its z to bits 8-15.
	EXPECT_EQ(channel(t[1], 24), 100u);
	// The length is about 4.055, so x is about -0.164 and encodes to 106, and y is about 0.986 and
	// encodes to 253. The tolerance of 1 absorbs rounding.
	EXPECT_NEAR(channel(t[1], 16), encode(-2.0 / 3.0 / len), 1.0);
	EXPECT_NEAR(channel(t[1], 0), encode(4.0 / len), 1.0);
	EXPECT_NEAR(channel(t[1], 8), encode(0.0), 1.0);
	// The row wraps: texel 0 sees texel 2 to its left.
	EXPECT_NEAR(channel(t[0], 16),
	            encode(2.0 / 3.0 * (255.0 - 100.0) / 255.0 /
	                   std::sqrt(std::pow(2.0 / 3.0 * 155.0 / 255.0, 2) + 16.0)),
	            1.0);
	EXPECT_EQ(texture.MipMapRegenerations, 1);
}

TEST(NullDriverTextureEdits, NormalMapOfOneTexelWideTextureHasNoHorizontalSlope)
{
	TestDriver driver;
	SoftwareTexture texture("column", video::ECF_A8R8G8B8, core::dimension2d<s32>(1, 3));
	u32* t = texture.texels32();
	t[0] = 0x00100000;
	t[1] = 0x00800000;
	t[2] = 0x00F00000;
	// With a width of one, the left and right neighbours both wrap to the texel itself, so their
	// difference is zero at any amplitude.
	driver.makeNormalMapTexture(&texture, 2.0f);
	for (int i = 0; i < 3; ++i)
	{
		// n.x = 2 sy * uy with uy = 0.
		EXPECT_NEAR(channel(t[i], 16), encode(0.0), 1.0) << i;
	}
	EXPECT_EQ(channel(t[1], 24), 0x80u);
}

TEST(NullDriverTextureEdits, SixteenBitNormalMapsTakeTheVerticalDifferenceReversed)
{
	TestDriver driver;
	// A column whose height rises downwards, once in 32 and once in 16 bits.
	SoftwareTexture wide("wide", video::ECF_A8R8G8B8, core::dimension2d<s32>(1, 3));
	SoftwareTexture small("small", video::ECF_A1R5G5B5, core::dimension2d<s32>(1, 3));
	const u32 grey[3] = {0, 16, 31};
	for (int i = 0; i < 3; ++i)
	{
		// The five-bit grey is shifted up by 3, so both textures describe nearly the same slope:
		// 0, 128, 248 against 0, 16, 31.
		wide.texels32()[i] = (grey[i] << 3) << 16;
		small.texels16()[i] = static_cast<u16>(0x8000 | (grey[i] << 10) | (grey[i] << 5) | grey[i]);
	}
	driver.makeNormalMapTexture(&wide, 4.0f);
	driver.makeNormalMapTexture(&small, 4.0f);

	// Middle texel: the 32-bit z leans one way, the 16-bit z the other.
	const u32 wideZ = channel(wide.texels32()[1], 8);
	// The 16-bit texel holds z in bits 5-9, where the 32-bit one has it in bits 8-15.
	const u32 smallZ = (small.texels16()[1] >> 5) & 0x1F;
	EXPECT_GT(wideZ, 128u);
	EXPECT_LT(smallZ, 16u);
	EXPECT_NE(small.texels16()[1] & 0x8000, 0);
	// Mirroring the 8-bit value and dropping three bits gives the five-bit one, within one step
	// for truncation.
	EXPECT_NEAR(static_cast<double>(smallZ), static_cast<double>((255 - wideZ) >> 3), 1.0);
}
