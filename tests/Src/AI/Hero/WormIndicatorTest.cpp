// Where the hero's off-screen arrow sits on the view's border, including a
// hero on the view's centre lines, and the marks the player numbers take.
#include "AI/Hero/WormIndicator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A 400 x 200 view centred on (500, 300).
const zov::core::rect<float> kView(300.f, 200.f, 700.f, 400.f);
} // namespace

TEST(WormIndicator, TheArrowSitsWhereTheRayFromTheCentreLeavesTheView)
{
	const struct
	{
		zov::core::vector2df hero;
		zov::core::vector2df at;
		float angle;
	} cases[] = {
	    {{900.f, 300.f}, {700.f, 300.f}, 0.f},      // right, on the horizontal centre line
	    {{500.f, 0.f}, {500.f, 200.f}, 90.f},       // straight above: no division by a zero offset
	    {{500.f, 700.f}, {500.f, 400.f}, 270.f},    // straight below
	    {{100.f, 300.f}, {300.f, 300.f}, 180.f},    // left
	    {{700.f, 100.f}, {600.f, 200.f}, 45.f},     // up and right: the top edge
	    {{100.f, 400.f}, {300.f, 350.f}, 194.036f}, // down and left: the left edge
	    {{500.f, 300.f}, {700.f, 300.f}, 0.f},      // on the centre itself: no division by zero
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.hero.X << "," << c.hero.Y);
		float angle = -1.f;
		const zov::core::vector2df at = CWormIndicator::BorderPoint(kView, c.hero, angle);
		EXPECT_TRUE(std::isfinite(at.X) && std::isfinite(at.Y));
		EXPECT_NEAR(at.X, c.at.X, 0.01f);
		EXPECT_NEAR(at.Y, c.at.Y, 0.01f);
		EXPECT_NEAR(angle, c.angle, 0.01f);
	}
}

TEST(WormIndicator, OutOfViewItTurnsToTheArrowAndAnyPlayerNumberPicksAMark)
{
	CWormIndicator mark;
	// No bank: the marks' numbers still come out of the tables, never past them.
	for (const int player : {0, 1, 3, 7, -2})
	{
		SCOPED_TRACE(player);
		mark.Update({500.f, 300.f}, true, kView, player, 16.f);
		EXPECT_FALSE(mark.IsArrow());
		EXPECT_EQ(mark.GetPosition(), zov::core::vector2df(500.f, 300.f));
		mark.Update({500.f, 0.f}, false, kView, player, 16.f);
		EXPECT_TRUE(mark.IsArrow());
		EXPECT_EQ(mark.GetPosition(), zov::core::vector2df(500.f, 200.f));
		EXPECT_NEAR(mark.GetAngle(), 90.f, 0.01f);
	}
}
