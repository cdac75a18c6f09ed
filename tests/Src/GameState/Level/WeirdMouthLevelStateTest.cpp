// The water monster: it only follows in the first round and bites from the
// second on, cutting a hero it catches once.
#include "BungeeLevelStateFixture.h"

namespace
{
class WeirdMouthTest : public bungeetest::BungeeLevelTest
{
};
} // namespace

TEST_F(WeirdMouthTest, FirstRoundFollowsAndNeverBites)
{
	StartDuel(0, 1, false, true);
	CWeirdMouth* mouth = Monster();
	CBungeeWorm* hero = Hero();
	ASSERT_TRUE(mouth && hero);
	hero->SetPosition(1200.f, 9100.f, 0.f);
	const float x = mouth->GetX();
	Frame(16);
	EXPECT_NEAR(mouth->GetX() - x, 2.4f, 0.01f);
	mouth->SetPosition(hero->GetX() - 10.f, mouth->GetY(), 0.f);
	Frames(200);
	EXPECT_EQ(mouth->GetBitePhase(), 0);
	EXPECT_FALSE(hero->IsHalfCut());
}

TEST_F(WeirdMouthTest, LaterRoundsBiteInFrame44AndCutATouchingHeroOnce)
{
	StartDuel(1, 1, false, true);
	CWeirdMouth* mouth = Monster();
	CBungeeWorm* hero = Hero();
	ASSERT_TRUE(mouth && hero);
	int frame = 0;
	while (mouth->GetBitePhase() == 0 && frame < 100)
	{
		Frame(16);
		++frame;
	}
	EXPECT_NEAR(frame, 44, 1) << "700 ms after the round's start";
	// Resting at the bottom of his rope, right in the mouth.
	hero->SetPosition(mouth->GetX(), mouth->GetY(), 0.f);
	CBungeeWormTestPeer::RopeMode(*hero) = BungeeShaft::ROPE_BOTTOM;
	CBungeeWormTestPeer::ModeTime(*hero) = 0;
	hero->m_V.set(0.f, 0.f);
	hero->m_A.set(0.f, 0.f);
	while (!hero->IsHalfCut() && mouth->GetBitePhase() == 1)
		Frame(16);
	EXPECT_TRUE(hero->IsHalfCut());
	EXPECT_EQ(hero->RopeMode(), BungeeShaft::ROPE_ENDED);
	hero->SetPosition(mouth->GetX(), mouth->GetY(), 0.f);
	hero->m_V.set(1.f, 1.f);
	Frame(16);
	EXPECT_NE(hero->m_V.X, -800.f) << "not cut a second time";
	Frames(20);
	EXPECT_EQ(mouth->GetBitePhase(), 0);
	EXPECT_LT(mouth->GetBiteTime(), -50000) << "the next bite a minute later";
}
