// The raven on a test-built level: flight over the hero, the peck (or none),
// feathers and death, and the tuning values it must not trust.
#include "JunkyardLevelFixture.h"

#include "AI/Junkyard/CRaven.h"
#include "AI/Junkyard/CRavenStates.h"
#include "Common/ConfigValue.h"
#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"
#include "Game/Physics/ShapeProperties.h"

#include <box2d/box2d.h>

using junkyard_test::Record;

namespace
{
class RavenTest : public junkyard_test::JunkyardLevelTest
{
protected:
	CRaven* StartWithRaven(int x, int y, int peck)
	{
		StartLevel({Record(14, 2, x, y, {{CRaven::RECORD_PECK, peck}})});
		CRaven* raven = Find<CRaven>();
		EXPECT_NE(raven, nullptr);
		return raven;
	}
};
} // namespace

TEST_F(RavenTest, FliesAtTheHeroAtFourPointEightAFrameAndClimbsAboveHim)
{
	CRaven* raven = StartWithRaven(700, 420, 0);
	ASSERT_TRUE(raven->IsActive());
	Frames(2);
	ASSERT_EQ(raven->m_pCurrentState, CRavenStateNormal::GetSingletonPtr());
	const zov::core::vector2df p0(raven->GetX(), raven->GetY());
	Frame();
	EXPECT_NEAR(p0.X - raven->GetX(), 4.8f, 0.01f);
	EXPECT_NEAR(p0.Y - raven->GetY(), 4.8f, 0.01f) << "climbing";
	// It climbs until 170 above the hero and no further.
	Frames(30);
	EXPECT_LT(raven->GetY(), Hero()->GetY() - 170.f);
	EXPECT_GT(raven->GetY(), Hero()->GetY() - 180.f);
}

// A rock face between the raven and the hero it flies at: it stops at the
// face and never enters the rock, leaving along it too.
TEST_F(RavenTest, ARockFaceInItsWayStopsItsFlightAtTheFace)
{
	CRaven* raven = StartWithRaven(900, 300, 0);
	ASSERT_TRUE(raven->IsActive());
	ShapeProperties record{nullptr, 0, 0, 0};
	b2PolygonDef def;
	def.vertexCount = 4;
	def.vertices[0].Set(500.f, 0.f);
	def.vertices[1].Set(700.f, 0.f);
	def.vertices[2].Set(700.f, 500.f);
	def.vertices[3].Set(500.f, 500.f);
	def.isSensor = true;
	def.filter.categoryBits = static_cast<uint16>(GroundKind::Ground);
	def.userData = &record;
	ASSERT_TRUE(box2d_adapter::CreateShape(Physics::GetSingletonPtr()->GetGroundBody(), def));
	float nearest = raven->GetX();
	for (int i = 0; i < 120; ++i)
	{
		Frame();
		nearest = std::min(nearest, raven->GetX());
	}
	EXPECT_NEAR(nearest, 700.f + CRaven::WALL_HALF_WIDTH, 0.5f) << "at the face, not in the rock";
	raven->ChangeState(CRavenStateFlyAway::GetSingletonPtr());
	Frames(60);
	EXPECT_GE(raven->GetX(), 700.f + CRaven::WALL_HALF_WIDTH - 0.5f) << "it leaves up along the face";
}

class RavenPeckTest : public RavenTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(RavenPeckTest, PecksOnceForTheWholeDamageOnlyWhenItsRecordAllowsIt)
{
	const int peck = GetParam();
	CRaven* raven = StartWithRaven(700, 420, peck);
	Frames(2);
	// At the peck point above a standing hero.
	ASSERT_TRUE(Hero()->IsOnGround());
	const int hp = Hero()->GetHP();
	raven->SetPosition(Hero()->GetX(), Hero()->GetY() - raven->Tuning().targetOffsetY, 0.f);
	Frame();
	if (!peck)
	{
		EXPECT_NE(raven->m_pCurrentState, CRavenStatePeck::GetSingletonPtr());
		Frames(60);
		EXPECT_EQ(hp - Hero()->GetHP(), 70) << "its touch (crowattack), no peck";
		return;
	}
	EXPECT_EQ(raven->m_pCurrentState, CRavenStatePeck::GetSingletonPtr());
	// It flies off in its 189th frame and cannot be aimed at then.
	Frames(187);
	EXPECT_EQ(raven->m_pCurrentState, CRavenStatePeck::GetSingletonPtr());
	Frame();
	EXPECT_EQ(raven->m_pCurrentState, CRavenStateFlyAway::GetSingletonPtr());
	EXPECT_FALSE(raven->IsAutoAimingTarget(0));
	// The peck's damage flows over its 3001 ms; the last of 188 frames of 16 ms overshoots a little.
	const int damage = static_cast<int>(60 * 3001.0 / 300.0);
	EXPECT_EQ(hp - Hero()->GetHP(), static_cast<int>(damage * 3008.0 / 3001.0 + 0.5))
	    << "one peck, nothing more";
}

INSTANTIATE_TEST_SUITE_P(Word12, RavenPeckTest, ::testing::Values(1, 0));

// The whip takes the damage table's 80 off its 200: the third whip kills it.
TEST_F(RavenTest, AWhipSheddsFiveFeathersAndTheThirdKillsIt)
{
	CRaven* raven = StartWithRaven(700, 300, 0);
	Frames(2);
	EXPECT_EQ(CWeaponInfo::GetDamage(level, WP_WHIP, raven), 80);
	Strike(raven, WP_WHIP);
	Frame();
	EXPECT_EQ(raven->m_pCurrentState, CRavenStateHurt::GetSingletonPtr());
	EXPECT_EQ(raven->GetHP(), 120);
	EXPECT_EQ(raven->GetFeatherCount(), 5);
	// Flies again in its 45th frame (700 ms).
	Frames(43);
	EXPECT_EQ(raven->m_pCurrentState, CRavenStateHurt::GetSingletonPtr());
	Frame();
	EXPECT_EQ(raven->m_pCurrentState, CRavenStateNormal::GetSingletonPtr());
	Strike(raven, WP_WHIP);
	Frame();
	EXPECT_EQ(raven->GetHP(), 40);
	Frames(44);
	ASSERT_EQ(raven->m_pCurrentState, CRavenStateNormal::GetSingletonPtr());
	Strike(raven, WP_WHIP);
	Frame();
	EXPECT_EQ(raven->m_pCurrentState, CRavenStateDead::GetSingletonPtr());
	EXPECT_EQ(raven->GetFeatherCount(), raven->Tuning().featherNum);
	EXPECT_TRUE(raven->m_bFinished);
}

struct FeatherCase
{
	const char* lua;
	int num, hurt;
	float interval;
};

class RavenTuningTest : public junkyard_test::JunkyardLevelTest,
                        public ::testing::WithParamInterface<FeatherCase>
{
};

TEST_P(RavenTuningTest, FeatherCountsAndPeckIntervalAreKeptWhereTheyMeanSomething)
{
	const FeatherCase c = GetParam();
	StartLevel({});
	ASSERT_EQ(0, luaL_dostring(L, c.lua)) << lua_tostring(L, -1);
	CRaven raven;
	EXPECT_EQ(raven.Tuning().featherNum, c.num);
	EXPECT_EQ(raven.Tuning().featherHurtNum, c.hurt);
	EXPECT_EQ(raven.Tuning().peckInterval, c.interval);
	EXPECT_EQ(raven.GetFeatherRoom(), c.num);
	EXPECT_GE(raven.PeckDamage(60), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RavenTuningTest,
    ::testing::Values(
        FeatherCase{
            "function raven_property() return {FEATHER_NUM=0, FEATHER_HURT_NUM=5, RAVEN_PECK_INTERVAL=0} end",
            1, 1, 300.f},
        FeatherCase{
            "function raven_property() return {FEATHER_NUM=500, FEATHER_HURT_NUM=-3, RAVEN_PECK_INTERVAL=-1} "
            "end",
            64, 0, 300.f},
        FeatherCase{"function raven_property() return {FEATHER_NUM=8, FEATHER_HURT_NUM=9, "
                    "RAVEN_PECK_INTERVAL=150} end",
                    8, 8, 150.f}));
