// The bungee hero on his rope: the bounce cycle, the keys, wall hits and the
// rope's damage, the snap, the cut in half and the end of his duel.
#include "BungeeLevelFixture.h"

#include "AI/Hero/CWormStateBungee.h"

namespace
{
class BungeeWormTest : public bungeetest::BungeeLevelTest
{
};
} // namespace

TEST_F(BungeeWormTest, RopeCycleRunsThroughItsPhasesOnTime)
{
	StartDuel(0, 1, false, false);
	CBungeeWorm* hero = Hero();
	ASSERT_NE(hero, nullptr);
	EXPECT_EQ(hero->m_nRopeMode, 0);
	EXPECT_FLOAT_EQ(hero->GetX(), 800.f);
	const int stretch = FramesUntilMode(1);
	EXPECT_NEAR(stretch, 91, 1);
	EXPECT_NEAR(hero->GetY() - hero->m_V.Y * 0.016f, 2423.6f, 1.f) << "where the change was seen";
	EXPECT_NEAR(hero->m_V.Y, 2880.f, 40.f);
	const int bottom = stretch + FramesUntilMode(7);
	EXPECT_NEAR(bottom, 265, 1);
	EXPECT_NEAR(hero->GetY(), 8804.f, 10.f);
	const int climb = FramesUntilMode(4);
	EXPECT_NEAR(climb, 63, 1) << "the bottom pause";
	const int top = FramesUntilMode(6);
	EXPECT_NEAR(hero->GetY(), 348.f, 10.f);
	const int drop = FramesUntilMode(0);
	EXPECT_NEAR(drop, 32, 1) << "the top pause";
	EXPECT_NEAR(bottom + climb + top + drop, 586, 3) << "one whole cycle";
}
