#include "Common/FadeInOut.h"

#include <gtest/gtest.h>

using zov::video::SColor;

namespace
{
// Runs frames of `ms` until `total` ms passed; answers the last colour drawn
// and whether the last frame drew.
bool runFor(FadeInOut& fade, unsigned total, unsigned ms, SColor& color)
{
	bool drawn = false;
	for (unsigned t = 0; t < total; t += ms)
		drawn = fade.advance(ms, color);
	return drawn;
}
} // namespace

TEST(FadeInOut, StartsIdleWithTheRevealingPair)
{
	FadeInOut fade;
	EXPECT_EQ(fade.getMode(), FadeInOut::MODE_IDLE);
	EXPECT_TRUE(fade.isReady());
	EXPECT_EQ(fade.getStartColor().color(), 0xFF000000u);
	EXPECT_EQ(fade.getEndColor().color(), 0x00000000u);
	SColor c;
	EXPECT_FALSE(fade.advance(16, c));
}

TEST(FadeInOut, FadeOutMovesFromStartToEndAndKeepsTheEnd)
{
	FadeInOut fade;
	fade.setColor(0x00000000, 0xFF000000);
	fade.fadeOut(500);
	EXPECT_FALSE(fade.isReady());
	SColor c;
	// 250 ms is not a multiple of 16: step to exactly half-way.
	ASSERT_TRUE(fade.advance(250, c));
	EXPECT_NEAR(static_cast<int>(c.getAlpha()), 128, 1);
	fade.reset();
	fade.fadeOut(500);
	ASSERT_TRUE(runFor(fade, 496, 16, c)); // 31 frames
	EXPECT_FALSE(fade.isReady());
	ASSERT_TRUE(fade.advance(16, c));
	EXPECT_TRUE(fade.isReady());
	EXPECT_EQ(c.color(), 0xFF000000u);
	// It keeps covering the screen with the end colour.
	ASSERT_TRUE(runFor(fade, 200, 16, c));
	EXPECT_EQ(c.color(), 0xFF000000u);
	fade.reset();
	EXPECT_FALSE(fade.advance(16, c));
}

TEST(FadeInOut, FadeInDisappearsWhenItsTimeIsOver)
{
	FadeInOut fade;
	fade.fadeIn(300);
	SColor c;
	ASSERT_TRUE(fade.advance(100, c));
	EXPECT_NEAR(static_cast<int>(c.getAlpha()), 170, 1);
	ASSERT_TRUE(fade.advance(200, c)); // remaining exactly 0: still drawn, fully the end colour
	EXPECT_EQ(c.getAlpha(), 0u);
	EXPECT_FALSE(fade.advance(16, c)); // remaining below 0: idle, nothing drawn
	EXPECT_EQ(fade.getMode(), FadeInOut::MODE_IDLE);
}

TEST(FadeInOut, SingleColourKeepsItsChannels)
{
	FadeInOut fade;
	fade.setColor(SColor(0x40123456));
	EXPECT_EQ(fade.getStartColor().color(), 0xFF123456u);
	EXPECT_EQ(fade.getEndColor().color(), 0x00123456u);
	fade.fadeOut(0); // a zero-length fade draws the end colour at once
	SColor c;
	ASSERT_TRUE(fade.advance(16, c));
	EXPECT_EQ(c.color(), 0x00123456u);
}
