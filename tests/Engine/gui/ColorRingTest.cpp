// The colour ring: hues around the centre, the transparent grey middle and
// outside, the soft edges, and sizes that must not be painted past.
#include "gui/CGUIColorRing.h"
#include "video/IImage.h"

#include <gtest/gtest.h>

using namespace zov;

namespace
{
video::IImage* ring(s32 w, s32 h, s32 supersample = 1)
{
	return gui::CGUIColorRing::paint(core::dimension2d<s32>(w, h), supersample);
}
} // namespace

TEST(ColorRing, HuesGoRoundTheCentreInsideTheRing)
{
	video::IImage* image = ring(128, 128);
	ASSERT_NE(image, nullptr);
	EXPECT_EQ(image->getDimension(), core::dimension2d<s32>(128, 128));
	const struct
	{
		u32 x, y;
		u32 argb;
	} cases[] = {
	    {64, 24, 0xFFFF0000},  // above the centre: red
	    {104, 64, 0xFF7FFF00}, // right: between yellow and green
	    {24, 64, 0xFF7F00FF},  // left: violet
	    {64, 64, 0x00808080},  // the centre keeps the fill
	    {124, 64, 0x00808080}, // X = R lies outside (not less than R²)
	    {0, 0, 0x00808080},
	};
	for (const auto& c : cases)
		EXPECT_EQ(image->getPixel(c.x, c.y).color(), c.argb) << c.x << "," << c.y;

	// q = 0.5 exactly is transparent; the outer 5 % fade out.
	EXPECT_EQ(image->getPixel(64, 34).getAlpha(), 0u);
	EXPECT_EQ(image->getPixel(64, 30).getAlpha(), 255u);
	const u32 outer = image->getPixel(64, 5).getAlpha();
	EXPECT_GE(outer, 84u);
	EXPECT_LE(outer, 86u);
	image->drop();
}

TEST(ColorRing, SupersamplingKeepsTheSizeAndOddSizesStayInside)
{
	video::IImage* fine = ring(128, 128, 2);
	ASSERT_NE(fine, nullptr);
	EXPECT_EQ(fine->getDimension(), core::dimension2d<s32>(128, 128));
	const video::SColor red = fine->getPixel(64, 24);
	EXPECT_EQ(red.getAlpha(), 255u);
	EXPECT_GT(red.getRed(), 250u);
	EXPECT_LT(red.getGreen(), 10u);
	fine->drop();

	// A ring as wide as the image but lower than it: rows past the bottom are left out.
	for (const auto& size :
	     {core::dimension2d<s32>(128, 40), core::dimension2d<s32>(8, 8), core::dimension2d<s32>(5, 100)})
	{
		video::IImage* image = ring(size.Width, size.Height);
		ASSERT_NE(image, nullptr);
		EXPECT_EQ(image->getDimension(), size);
		image->drop();
	}
	EXPECT_EQ(ring(0, 128), nullptr);
	EXPECT_EQ(ring(128, 128, 0), nullptr);
	EXPECT_EQ(ring(100000, 100000), nullptr);
}
