// The balloon on a test-built level: its circle, its hits on the hero and
// how whip, gun and plasma hits end it.
#include "CommonObjectsFixture.h"

#include "AI/Common/CBalloon.h"
#include "AI/Common/CBalloonStates.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/WeaponInfo.h"

#include <cmath>

namespace
{
using commonobjects::CommonObjectsTest;

// Covers the balloon's life in three stages: floating on a circle round its start point, falling
// once its organ is hit, and bursting. Attacks and messages are handed to it between frames and
// their effect is read after the next ones. The angle arithmetic is tested apart, without a level.
class BalloonTest : public CommonObjectsTest
{
protected:
	CBalloon* StartWithBalloonAt(int x, int y)
	{
		plan.files.actors.push_back(qm_test::TestActor(32, 5, x, y));
		Start();
		CBalloon* b = Find<CBalloon>();
		EXPECT_TRUE(b && b->IsActive());
		return b;
	}
};
} // namespace

TEST(BalloonAngleTest, AFullTurnStartsAgainAtZero)
{
	struct Case
	{
		float angle, seconds, want;
	};
	// A turn that reaches 360 restarts at exactly 0 and drops the overshoot: 359.9 + 0.2 gives 0,
	// not 0.1. The tolerance of 0.001 is tight enough to tell the two apart.
	const Case cases[] = {
	    {0.f, 1.f, 90.f}, {359.9f, 0.2f / 90.f, 0.f}, {270.f, 1.f, 0.f}, {100.f, 0.016f, 101.44f}};
	for (const Case& c : cases)
		EXPECT_NEAR(CBalloonFloating::NextAngle(c.angle, c.seconds, CBalloonTuning().rotateSpeed), c.want,
		            1e-3f)
		    << c.angle;
}

TEST_F(BalloonTest, CirclesItsPlacedPointAndHurtsTheHeroItTouches)
{
	CBalloon* b = StartWithBalloonAt(900, 300);
	ASSERT_TRUE(b);
	for (int i = 0; i < 20; ++i)
	{
		const float angle = b->GetRotateAngle();
		Frame();
		ASSERT_NEAR(b->GetRotateAngle() - angle, 90.f * 0.016f, 1e-3f) << "90 degrees a second";
		const float dx = b->GetX() - 900.f, dy = b->GetY() - 300.f;
		ASSERT_NEAR(std::sqrt(dx * dx + dy * dy), 45.f, 0.01f);
		// atan2 answers between -180 and 180, so this comparison holds only while the balloon is
		// in the first half of its turn. Twenty frames add just 28.8 degrees.
		ASSERT_NEAR(std::atan2(dy, dx) * 180.f / 3.14159265f, b->GetRotateAngle(), 0.01f);
	}
	const int hp = hero->GetHP();
	EXPECT_NE(hero->m_pCurrentState, CWormStateHurt::GetSingletonPtr());

	// The start position is the centre of the circle, so moving it carries the balloon over to the
	// hero.
	b->m_vStartPos = {commonobjects::kHeroX, 440.f};
	// The hidden and the visible hero get the same place and the same two frames, which leaves
	// visibility as the only difference.
	hero->m_bVisible = false;
	Frame();
	Frame();
	EXPECT_NE(hero->m_pCurrentState, CWormStateHurt::GetSingletonPtr()) << "an unseen hero is not hit";
	hero->m_bVisible = true;
	Frame();
	Frame();
	// The touch is a hit (this level's tables give it no damage).
	EXPECT_EQ(hero->m_pCurrentState, CWormStateHurt::GetSingletonPtr());
	EXPECT_EQ(hero->GetHP(), hp);
	EXPECT_EQ(b->GetHP(), b->GetMaxHP()) << "the touch does not harm it";
}

TEST_F(BalloonTest, AWhippedOrganFallsAndBurstsOnLandingAPlasmaHitBurstsAtOnce)
{
	struct Case
	{
		int x, attack;
		bool falls;
	};
	const Case cases[] = {{800, WP_WHIP, true}, {950, WP_SHOOT, true}, {1100, WP_PLASMA, false}};
	// Adding x to the id keeps the three ids distinct: 805, 955 and 1105.
	for (const Case& c : cases)
		plan.files.actors.push_back(qm_test::TestActor(32, 5 + c.x, c.x, 300));
	Start();
	std::vector<CBalloon*> balloons = FindAll<CBalloon>();
	ASSERT_EQ(balloons.size(), 3u);
	// Balloon i is matched with case i, so this relies on FindAll returning them in the order they
	// were placed.
	for (std::size_t i = 0; i < 3; ++i)
	{
		ASSERT_TRUE(balloons[i]->IsActive());
		balloons[i]->AddAttacker(hero, 1, cases[i].attack);
	}
	Frame();
	for (std::size_t i = 0; i < 3; ++i)
	{
		CBalloon* b = balloons[i];
		EXPECT_EQ(b->IsFalling(), cases[i].falls) << cases[i].attack;
		if (!cases[i].falls)
		{
			EXPECT_EQ(b->GetHP(), 0) << "burst where it floats";
			continue;
		}
		EXPECT_FLOAT_EQ(b->GetA().Y, 1000.f);
		// One frame has passed since the fall began: 500 + 1000 * 0.016 = 516.
		EXPECT_NEAR(b->GetV().Y, 500.f + 16.f, 0.01f) << "500 a second, then accelerating";
		EXPECT_GT(b->GetHP(), 0);
	}
	int frames = 0;
	// If time runs out the counter ends at 121, so the check below fails instead of the loop
	// hanging.
	while ((balloons[0]->GetHP() > 0 || balloons[1]->GetHP() > 0) && frames++ < 120)
		Frame();
	EXPECT_LT(frames, 120) << "they land and burst";
	for (CBalloon* b : balloons)
	{
		EXPECT_EQ(b->GetHP(), 0);
		EXPECT_TRUE(b->IsRemoved());
	}
	// Stopped by its body's contact with the floor, just above it.
	EXPECT_LT(balloons[0]->GetY(), commonobjects::kFloorY);
	EXPECT_GT(balloons[0]->GetY(), commonobjects::kFloorY - 48.f);
}

TEST_F(BalloonTest, TheBigRatsMessageHitsItsRiderOnly)
{
	// An actor with nothing but the big mouse's type, sent along in the message so that the
	// balloon can look up its rider.
	struct Rat final : CActor
	{
		Rat() { m_Type = RQ_MESSAGE_TAG_BIG_MOUSE; }
	};
	const struct
	{
		const char* name;
		int kind;
		bool ridden;
		bool hits;
	} cases[] = {
	    {"rider met", 0x4000, true, true},
	    {"no rider", 0x4000, false, false},
	    {"another kind", 0x400, true, false},
	};
	// A hit needs both the 0x4000 kind and a linked rider; the last two cases each lack one of
	// them.
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		// Away from the hero: only the rat's message can reach him.
		CBalloon* b = StartWithBalloonAt(900, 300);
		ASSERT_TRUE(b);
		Rat rat;
		rat.m_pLinkActor = c.ridden ? hero : nullptr;
		RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_BIG_MOUSE, c.kind, 0, 0, &rat};
		b->ReceiveMsg(msg);
		Frame();
		Frame();
		EXPECT_EQ(hero->IsInHurtState(), c.hits);
		EXPECT_EQ(b->GetHP(), b->GetMaxHP());
	}
}
