/*
 * Checks the cover page's geometry and input: where covers rest, how dragging and easing move
 * them, which screen corners spell the access code, and how pictures are sized, projected and hit.
 * The strip supplies a cover's place, scale and angle; QPMTexture::paint turns these into four
 * projected corners, and pointInRect tests against them. With a null driver paint still places the
 * box, so a headless device is needed only where drawn pixels are compared with it. Screen numbers
 * assume a 320 x 480 page with y growing downward.
 */
#include "QPM_Lite/QPMAccessCode.h"
#include "QPM_Lite/QPMCoverStrip.h"
#include "QPM_Lite/QPMMatrix.h"
#include "QPM_Lite/QPMTexture.h"

#include "CatalogFixture.h"
#include "HeadlessDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

TEST(CatalogCoverStrip, RestPlacesAreMirroredAndStartPlacesTurnAway)
{
	// Distance from the front cover paired with its x: the first neighbour stands 120 away, each
	// further one 50 more. At distance 0 the mirrored check compares with -0, which counts as
	// equal to 0.
	const std::pair<int, float> rest[] = {{0, 0}, {1, 120}, {2, 170}, {3, 220}};
	for (const auto& [d, x] : rest)
	{
		EXPECT_FLOAT_EQ(QPMCoverStrip::RestX(5 + d, 5), x) << d;
		EXPECT_FLOAT_EQ(QPMCoverStrip::RestX(5 - d, 5), -x) << d;
	}
	QPMCoverStrip strip;
	strip.InitCoverStartPositions(3, 1);
	EXPECT_FLOAT_EQ(strip.At(0).angle, 55);
	EXPECT_FLOAT_EQ(strip.At(1).angle, 0);
	EXPECT_FLOAT_EQ(strip.At(2).angle, -55);
	EXPECT_FLOAT_EQ(strip.At(1).scale, 1.3f);
	EXPECT_FLOAT_EQ(strip.At(1).fade, 1);
	EXPECT_LT(strip.At(0).fade, 1);
}

TEST(CatalogCoverStrip, DraggingMovesTheIndexWithinTheList)
{
	struct Case
	{
		const char* name;
		int start, offset;
		float delta; // x - previous x
		int index, offsetAfter;
	};
	// Dragging left raises the offset: 20 with a move of -4 gives 24, still short of a step, while
	// 0 with -30 gives 30, which steps and leaves 5. A move of -300 counts as -50, so 50 steps
	// once and leaves 25. The directions leave different remainders (5 and 20 for 30 pixels), so
	// expected values cannot be found by flipping the sign. At either end the index stays and the
	// offset drops to 0.
	const Case cases[] = {
	    {"left past the half step", 1, 0, -30, 2, 5}, {"right past the half step", 1, 0, 30, 0, 20},
	    {"small moves accumulate", 1, 20, -4, 1, 24}, {"past the last", 2, 10, -20, 2, 0},
	    {"before the first", 0, -10, 20, 0, 0},       {"a jump is clamped to 50", 1, 0, -300, 2, 25},
	};
	for (const Case& c : cases)
	{
		QPMCoverStrip strip;
		strip.m_touchDown = true;
		strip.m_offset = c.offset;
		int index = c.start;
		strip.Drag(100 + c.delta, 100, 3, index);
		EXPECT_EQ(index, c.index) << c.name;
		EXPECT_EQ(strip.m_offset, c.offsetAfter) << c.name;
	}
	QPMCoverStrip up; // without a touch down nothing moves
	int index = 1;
	up.Drag(0, 40, 3, index);
	EXPECT_EQ(index, 1);
	EXPECT_EQ(up.m_offset, 0);
}

TEST(CatalogCoverStrip, EasingSettlesAtTheNewIndex)
{
	QPMCoverStrip strip;
	strip.InitCoverStartPositions(4, 1);
	int frames = 0;
	// The cap of 200 keeps a strip that never settles from hanging the run; the check below then
	// fails instead.
	while (!strip.Ease(4, 2, true) && frames < 200)
		++frames;
	EXPECT_LT(frames, 60);
	EXPECT_LE(std::fabs(strip.At(2).x), 10);
	// Ease reports settled while the front cover may still be up to 10 off, so more calls are
	// needed before the tight tolerances hold. Index 2 is in front, so 1 and 3 end at -120 and
	// 120.
	for (int i = 0; i < 100; ++i)
		strip.Ease(4, 2, false);
	EXPECT_NEAR(strip.At(1).x, -120, 1);
	EXPECT_NEAR(strip.At(3).x, 120, 1);
	EXPECT_NEAR(strip.At(2).scale, 1.3f, 0.01);
	EXPECT_NEAR(strip.At(1).angle, 55, 0.5);

	QPMCoverStrip held; // a touch down keeps the scroll going
	held.InitCoverStartPositions(2, 0);
	held.m_touchDown = true;
	EXPECT_FALSE(held.Ease(2, 0, true));
}

TEST(CatalogAccessCode, CornerTapsInOrderToggle)
{
	const std::pair<float, float> one{10, 400}, two{300, 450}, three{160, 200};
	EXPECT_EQ(QPMAccessCode::Digit(one.first, one.second), '1');
	EXPECT_EQ(QPMAccessCode::Digit(two.first, two.second), '2');
	EXPECT_EQ(QPMAccessCode::Digit(300, 380), '3') << "the right corner starts 50 lower";
	EXPECT_EQ(QPMAccessCode::Digit(three.first, three.second), '3');

	// Taps the point for each digit, with anything but 1 or 2 landing on the third point, and
	// counts how many taps report a completed code.
	const auto tapCode = [&](QPMAccessCode& code, const char* digits)
	{
		int toggles = 0;
		for (const char* d = digits; *d; ++d)
		{
			const auto& p = *d == '1' ? one : *d == '2' ? two : three;
			toggles += code.Tap(p.first, p.second) ? 1 : 0;
		}
		return toggles;
	};
	QPMAccessCode code;
	EXPECT_EQ(tapCode(code, "21222121"), 1);
	EXPECT_EQ(tapCode(code, "21222121"), 0) << "the first tap after the code only restarts it";
	QPMAccessCode again;
	// The extra digit between the two codes is spent on the restart, so the second code is read
	// from its first digit and counts again.
	EXPECT_EQ(tapCode(again, "21222121"
	                         "1"
	                         "21222121"),
	          2);
	QPMAccessCode wrong;
	// Without the 3 these digits would spell the code, so 0 shows that the progress before a wrong
	// digit is lost.
	EXPECT_EQ(tapCode(wrong, "2122"
	                         "3"
	                         "2121"),
	          0);
	EXPECT_EQ(tapCode(wrong, "21222121"), 1) << "a wrong digit restarts the count";
}

TEST(CatalogTexture, SidesAreSquarePowersOfTwo)
{
	// The longer side is rounded up to a power of two and kept between 64 and 1024: 65 gives 128,
	// 1 gives 64 and 3000 gives 1024.
	const struct
	{
		float w, h;
		int side;
	} cases[] = {{100, 300, 512}, {64, 64, 64}, {65, 10, 128}, {1, 1, 64}, {3000, 20, 1024}};
	for (const auto& c : cases)
		EXPECT_EQ(QPMTexture::SideFor(c.w, c.h), c.side) << c.w << " x " << c.h;

	// Only the first entry decodes. A picture 4097 wide, a cut-off signature and no bytes at all
	// must each leave a texture with no image and width 0, not a failure.
	const struct
	{
		qpmpack::Bytes bytes;
		bool image;
		float width;
	} pictures[] = {{CatalogFixture::Png(65, 10), true, 65},
	                {CatalogFixture::Png(4097, 1), false, 0},
	                {{0x89, 'P', 'N', 'G', 1, 2}, false, 0},
	                {{}, false, 0}};
	for (const auto& p : pictures)
	{
		QPMTexture t(p.bytes, nullptr);
		EXPECT_EQ(t.HasImage(), p.image) << p.width;
		EXPECT_EQ(t.Width(), p.width);
		// The condition can only be true for a missing picture, so for the valid one this line
		// checks nothing.
		EXPECT_FALSE(t.pointInRect(160, 240) && !p.image) << "a missing picture is never hit";
	}
}

TEST(CatalogTexture, HitBoxFollowsThePictureWidthAndTheProjection)
{
	// m: the box's vertical shift, from the picture's width only.
	const std::pair<int, float> widths[] = {{255, 0}, {161, -47}};
	for (const auto& [w, m] : widths)
	{
		QPMTexture t(CatalogFixture::Png(w, 20), nullptr);
		// The projection spans the page at one unit per pixel, so the corners are plain box sizes
		// without perspective: for width 161, y runs from -47 - 127 = -174 to -47 + 127 = 80.
		t.calcCollisionBox(QPMMatrix::Identity(), QPMMatrix::Ortho(0, 320, 480, 0, -1, 1));
		EXPECT_FLOAT_EQ(t.Corner(0)[0], -80) << w;
		EXPECT_FLOAT_EQ(t.Corner(3)[0], 80) << w;
		EXPECT_FLOAT_EQ(t.Corner(0)[1], m - 127) << w;
		EXPECT_FLOAT_EQ(t.Corner(3)[1], m + 127) << w;
	}

	float x = 0, y = 0, z = 0;
	const int viewport[4] = {0, 0, 320, 480};
	ASSERT_TRUE(gluProject(0, 0, 0, QPMMatrix::Identity(), QPMMatrix::Identity(), viewport, x, y, z));
	EXPECT_FLOAT_EQ(x, 160);
	EXPECT_FLOAT_EQ(y, 240);
	QPMMatrix zeroW = QPMMatrix::Identity();
	// For the origin the projected w is just this element, so 0 leaves nothing to divide by and
	// gluProject must return false.
	zeroW.m[15] = 0;
	EXPECT_FALSE(gluProject(0, 0, 0, QPMMatrix::Identity(), zeroW, viewport, x, y, z));

	// Painted without a driver at the centre: the box is placed all the same and
	// the diagonal shared by its two triangles counts as inside.
	QPMTexture t(CatalogFixture::Png(255, 161), nullptr);
	t.paint(nullptr, QPMMatrix::CatalogPerspective(), 0, 0, 1, 1.3f, 0, 1, 1, true);
	const auto c1 = t.Corner(1), c2 = t.Corner(2);
	EXPECT_TRUE(t.pointInRect((c1[0] + c2[0]) / 2, (c1[1] + c2[1]) / 2));
	EXPECT_TRUE(t.pointInRect(160, t.Corner(0)[1] + 5));
	EXPECT_FALSE(t.pointInRect(c1[0] + 3, c1[1]));
	EXPECT_LT(c2[1], 480) << "the cover stands on the screen";
	EXPECT_GT(t.Corner(0)[1], 0);
}

TEST(CatalogTexture, PixelConversions)
{
	uint8_t px[8] = {255, 128, 0, 1, 10, 20, 30, 0};
	// The conversions work in place, so the second one needs its own copy of the untouched pixels.
	uint8_t copy[8];
	std::copy(std::begin(px), std::end(px), copy);
	QPMTexture::RGBA8888toRGBA5551(px, 1);
	uint16_t v;
	std::memcpy(&v, px, 2);
	// 255 keeps its top five bits as 0xF800, 128 becomes 16 << 6 = 0x0400, blue adds 0, and alpha
	// 1 sets the lowest bit, so even a barely visible pixel counts as opaque.
	EXPECT_EQ(v, 0xFC01);
	QPMTexture::RGBA8888toRGB888(copy, 1);
	EXPECT_EQ(copy[0], 255);
	EXPECT_EQ(copy[2], 0);
}

TEST(CatalogTexture, APaintedCoverLiesInsideItsBox)
{
	zov::test::HeadlessDevice gl(320, 480);
	ASSERT_TRUE(gl.valid()) << gl.error();
	auto* driver = gl.driver();
	// Morph -1 draws like 0 and 2 like 1: the same pixels.
	std::vector<zov::test::Coverage> seen;
	for (float morph : {-1.0f, 0.0f, 1.0f, 2.0f})
	{
		QPMTexture t(CatalogFixture::Png(160, 150), driver);
		ASSERT_TRUE(t.HasImage());
		driver->beginScene();
		driver->setClearColor(zov::video::SColor(255, 0, 0, 0));
		driver->clearBuffers(zov::video::ECBF_ALL);
		t.paint(driver, QPMMatrix::CatalogPerspective(), -30, 0, 1, 1.3f, 20, 1, 1, false, morph);
		driver->endScene();
		const auto cov = gl.coverage();
		seen.push_back(cov);
		// An almost empty drawing would make the bounds below meaningless, so it stops the test
		// here.
		ASSERT_GT(cov.count, 1000) << morph;
		// Only morph 0 is held against the box; the other values contribute just their pixel
		// counts.
		if (morph != 0)
			continue;
		// The cover is turned by 20, so no corner is assumed to be the outermost; the extremes are
		// gathered from all four. The checks allow one pixel for rounding at the edges.
		float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
		for (int i = 0; i < 4; ++i)
		{
			minX = std::min(minX, t.Corner(i)[0]);
			maxX = std::max(maxX, t.Corner(i)[0]);
			minY = std::min(minY, t.Corner(i)[1]);
			maxY = std::max(maxY, t.Corner(i)[1]);
		}
		EXPECT_GE(cov.minX, minX - 1);
		EXPECT_LE(cov.maxX, maxX + 1);
		EXPECT_GE(cov.minY, minY - 1);
		EXPECT_LE(cov.maxY, maxY + 1);
	}
	EXPECT_EQ(seen[0].count, seen[1].count);
	EXPECT_EQ(seen[2].count, seen[3].count);
	// Shows that morph changes the drawing at all; otherwise the two equalities above would prove
	// nothing.
	EXPECT_NE(seen[1].count, seen[2].count);
}

// The strip's covers at rest, the front one and its turned neighbours, stand
// between the game's name bar and the tab bar (49 high at the foot of the
// 320 x 480 page): none is cut by the bar.
TEST(CatalogCoverStrip, CoversAtRestStandAboveTheTabBar)
{
	QPMCoverStrip strip;
	strip.InitCoverStartPositions(3, 1);
	for (int i = 0; i < 3; ++i)
	{
		SCOPED_TRACE(i);
		const QPMCoverStrip::Cover& c = strip.At(i);
		QPMTexture t(CatalogFixture::Png(256, 256), nullptr);
		// Position, scale and angle come straight from the strip, so a change to its rest places
		// or to the perspective shows up here.
		t.paint(nullptr, QPMMatrix::CatalogPerspective(), c.x, c.y, 1, c.scale, c.angle, 1, 1, true);
		for (int k = 0; k < 4; ++k)
		{
			// The lower limit is 480 - 49 = 431. Each corner is checked because perspective makes
			// the near edge of a turned cover taller than its far edge.
			EXPECT_LE(t.Corner(k)[1], 480 - 49) << "corner " << k;
			EXPECT_GE(t.Corner(k)[1], 272) << "corner " << k << " under the name bar (its foot at 268)";
		}
	}
}
