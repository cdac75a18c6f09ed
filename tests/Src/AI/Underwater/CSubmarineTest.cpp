// The submarine on a test-built level: boarding with every hero in the game,
// the thrust, drag and turn of its engines, its air at the valves, strikes
// on the ground, its sonar and the keys it steers by.
#include "SubmarineFixture.h"

#include "AI/Underwater/CSubmarine.h"
#include "AI/Underwater/CSubmarineStates.h"
#include "AI/Underwater/CValve.h"
#include "Common/GameKeys.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/KeySnapshot.h"
#include "Game/Camera/Camera.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using underwater_test::kSubX;
using underwater_test::kSubY;
using underwater_test::Record;

namespace
{
class SubmarineTest : public underwater_test::SubmarineTestOn<qm_test::ActorWorldTest>
{
};
} // namespace

TEST_F(SubmarineTest, ThrustFromRestIsCappedAtFourHundredAndTheWaterStopsItIn125Frames)
{
	Start();
	Board(Hero());
	FreeCamera();
	Press(PAD_KEY_JUMP);
	// 800 up from rest, then 800 less 200 of drag: 12.8 then 9.6 px/s a frame.
	const struct
	{
		int frame;
		float vy;
	} speeds[] = {{1, -12.8f}, {2, -22.4f}, {3, -32.f}, {41, -396.8f}, {42, -400.f}, {60, -400.f}};
	int frame = 0;
	for (const auto& s : speeds)
	{
		while (frame < s.frame)
		{
			Frame();
			++frame;
		}
		EXPECT_NEAR(sub->GetV().Y, s.vy, 1e-3f) << "frame " << s.frame;
		EXPECT_NEAR(sub->GetV().X, 0.f, 1e-4f);
	}
	EXPECT_TRUE(sub->IsEngineFlame());
	EXPECT_NE(sub->GetEngineAnim(), 0) << "the jets are lit";
	Lift(PAD_KEY_JUMP);
	int stopped = 0;
	while (Speed() > 0.f && stopped < 200)
	{
		Frame();
		++stopped;
	}
	EXPECT_NEAR(stopped, 125, 1) << "400 px/s less 3.2 a frame";
	EXPECT_FALSE(sub->IsEngineFlame());
	const float y = sub->GetY();
	Frames(3);
	EXPECT_EQ(sub->GetY(), y) << "at rest it stays";
}

TEST_F(SubmarineTest, LeftAndRightTurnTheEnginesNinetyDegreesASecondAndLeftWinsBoth)
{
	const struct
	{
		const char* name;
		int keys;
		float angle;
	} cases[] = {
	    {"left", GAME_KEY_LEFT, 358.56f},
	    {"right", GAME_KEY_RIGHT, 1.44f},
	    {"both", GAME_KEY_LEFT | GAME_KEY_RIGHT, 358.56f},
	    {"none", 0, 0.f},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		Start();
		Board(Hero());
		if (c.keys & GAME_KEY_LEFT)
			Press(PAD_KEY_LEFT);
		if (c.keys & GAME_KEY_RIGHT)
			Press(PAD_KEY_RIGHT);
		Frame();
		EXPECT_NEAR(sub->GetEngineAngle(), c.angle, 1e-3f);
		Lift(PAD_KEY_LEFT);
		Lift(PAD_KEY_RIGHT);
	}
}

TEST_F(SubmarineTest, AStrikeOnTheGroundBouncesItAndCracksItAboveTheLeastChangeOfSpeed)
{
	const struct
	{
		float speed;
		int hp;
		const char* sound;
	} cases[] = {
	    {300.f, 90, SoundId::GLASS2},
	    {100.f, 90, SoundId::GLASS1},
	    {75.f, 100, nullptr},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.speed);
		Start();
		Board(Hero());
		FreeCamera();
		// Head on into a wall on its right.
		sub->SetV(c.speed, 0.f);
		b2ContactPoint wall;
		wall.normal.Set(1.f, 0.f);
		wall.separation = -2.f;
		const float x = sub->GetX();
		sub->CheckCollision(nullptr, &wall);
		EXPECT_EQ(sub->GetHP(), c.hp);
		EXPECT_NEAR(sub->GetV().X, -c.speed, 1e-3f) << "mirrored off the wall";
		EXPECT_NEAR(sub->GetV().Y, 0.f, 1e-3f);
		EXPECT_FLOAT_EQ(sub->GetX(), x + 2.f) << "pushed out of the wall";
		EXPECT_STREQ(CSubmarine::StrikeSound(2.f * c.speed, sub->Tuning()), c.sound);
	}
	// Another actor's shape is not ground.
	Start();
	Board(Hero());
	sub->SetV(300.f, 0.f);
	b2ContactPoint touch;
	touch.normal.Set(1.f, 0.f);
	ASSERT_NE(Hero()->m_pShape, nullptr);
	sub->CheckCollision(Hero()->m_pShape, &touch);
	EXPECT_EQ(sub->GetHP(), 100);
	EXPECT_FLOAT_EQ(sub->GetV().X, 300.f);
}

// A rider who spins the hull into the rocks strikes them again at once: a
// crack spares it its grace time, so strikes crack it a second apart at most.
TEST_F(SubmarineTest, ACrackSparesTheHullItsGraceTime)
{
	Start();
	Board(Hero());
	FreeCamera();
	const float grace = sub->Tuning().collisionGraceTime;
	ASSERT_GT(grace, 0.f);
	auto strike = [&]
	{
		sub->SetV(300.f, 0.f);
		b2ContactPoint wall;
		wall.normal.Set(1.f, 0.f);
		wall.separation = -2.f;
		sub->CheckCollision(nullptr, &wall);
	};
	strike();
	EXPECT_EQ(sub->GetHP(), 90);
	strike();
	EXPECT_EQ(sub->GetHP(), 90) << "struck again at once";
	Frames(static_cast<int>(grace / 16.f) - 2);
	strike();
	EXPECT_EQ(sub->GetHP(), 90) << "still within the grace";
	Frames(3);
	strike();
	EXPECT_EQ(sub->GetHP(), 80) << "the grace over";
}

TEST_F(SubmarineTest, TheSonarSoundsInTheFirstFrameOfTheVoyageThenEvery251)
{
	Start();
	Board(Hero());
	EXPECT_EQ(sub->GetSonarMs(), 0.f);
	Frames(250);
	EXPECT_EQ(sub->GetSonarMs(), 4000.f);
	Frame();
	EXPECT_EQ(sub->GetSonarMs(), 0.f) << "sounded again";
}

struct DockCase
{
	const char* name;
	int count;
	// Frames of charging from 30000 ms to the limit.
	int frames;
	float limit;
};

class SubmarineDockTest : public SubmarineTest, public ::testing::WithParamInterface<DockCase>
{
};

TEST_P(SubmarineDockTest, DockedAtAValveItChargesToItsLimitPushesOffAndTheValveIsSpent)
{
	const DockCase c = GetParam();
	// The vent under the keel, its centre 10 px below it.
	Start({Record(59, 30, kSubX, kSubY + 40, {{CValve::VALVE_MAX_CHARGE_COUNT, c.count}})});
	CValve* valve = Find<CValve>();
	ASSERT_NE(valve, nullptr);
	sub->SetAirMs(30000.f);
	Board(Hero());
	ASSERT_EQ(sub->GetDockedValve(), valve) << "docked in its first frame out";
	EXPECT_EQ(valve->GetClient(), sub);
	EXPECT_FLOAT_EQ(sub->GetX(), float(kSubX));
	// Its inlet, 10 px above its keel, on the vent's centre 30 px below the keel.
	EXPECT_FLOAT_EQ(sub->GetY(), float(kSubY + 20));
	// Thrust while docked moves nothing.
	Press(PAD_KEY_JUMP);
	for (int frame = 2; frame <= c.frames; ++frame)
	{
		EXPECT_FLOAT_EQ(sub->GetAirMs(), 30000.f + 160.f * float(frame - 1)) << "frame " << frame;
		EXPECT_FLOAT_EQ(sub->GetY(), float(kSubY + 20)) << "frame " << frame;
		ASSERT_EQ(sub->GetDockedValve(), valve);
		if (frame == c.frames)
			Lift(PAD_KEY_JUMP);
		Frame();
	}
	EXPECT_FLOAT_EQ(sub->GetAirMs(), c.limit);
	EXPECT_EQ(sub->GetDockedValve(), nullptr);
	EXPECT_NEAR(sub->GetV().X, 196.8f, 1e-3f) << "pushed off at 200, less a frame of drag";
	EXPECT_EQ(sub->GetV().Y, 0.f);
	Frames(2);
	EXPECT_TRUE(valve->IsRemoved()) << "a spent valve vanishes";
	EXPECT_FALSE(valve->IsActive());
	EXPECT_LT(sub->GetAirMs(), c.limit) << "the air runs down again";
}

INSTANTIATE_TEST_SUITE_P(Counts, SubmarineDockTest,
                         ::testing::Values(DockCase{"ninety seconds", 90, 375, 90000.f},
                                           DockCase{"no count: the submarine's own limit", 0, 188, 60000.f}),
                         [](const auto& info) { return std::string(info.param.count ? "Ninety" : "None"); });

TEST_F(SubmarineTest, AValveBelowTheAirAboardLowersItToItsLimitAtOnce)
{
	Start({Record(59, 30, kSubX, kSubY + 40, {{CValve::VALVE_MAX_CHARGE_COUNT, 20}})});
	Board(Hero());
	EXPECT_FLOAT_EQ(sub->GetAirMs(), 20000.f);
	EXPECT_EQ(sub->GetDockedValve(), nullptr);
	EXPECT_NEAR(sub->GetV().X, 196.8f, 1e-3f) << "pushed off in the same frame";
}

TEST_F(SubmarineTest, WithTwoHeroesItLeavesOnlyWhenBothAreAboard)
{
	plan.players = 2;
	Start({qm_test::HeroRecords(1, 2, 1, 300, 500)[1]});
	ASSERT_NE(level->GetMainWorm(1), nullptr);
	Airborne(Hero(), sub->GetX(), sub->GetY() - 60.f);
	Frames(5);
	ASSERT_TRUE(Riding(Hero()));
	EXPECT_FALSE(Moving()) << "the second hero is still out";
	EXPECT_EQ(sub->GetTargetWormCount(), 1);
	Board(level->GetMainWorm(1));
	EXPECT_TRUE(Moving());
	EXPECT_EQ(sub->GetTargetWormCount(), 2);
}

TEST_F(SubmarineTest, ARiderWhoDiesAboardLeavesHisSlotAndTheOtherSteersOn)
{
	plan.players = 2;
	Start({qm_test::HeroRecords(1, 2, 1, 300, 500)[1]});
	CWorm* second = level->GetMainWorm(1);
	Airborne(Hero(), sub->GetX(), sub->GetY() - 60.f);
	Board(second);
	ASSERT_EQ(sub->GetTargetWormCount(), 2);
	Hero()->SetHP(0);
	for (int i = 0; i < 5 && Hero()->m_pLinkActor; ++i)
		Frame();
	ASSERT_EQ(Hero()->m_pLinkActor, nullptr);
	Frame();
	EXPECT_FALSE(sub->IsWormGetIn(Hero()));
	EXPECT_EQ(sub->GetTargetWormCount(), 1);
	EXPECT_EQ(sub->GetRider(0), second) << "the slots close up: the living rider steers";
	EXPECT_TRUE(Moving());
}

// What the player sees: turned jets stay at the hull, turned about their own
// place rather than the level's origin.
TEST_F(SubmarineTest, TurnedJetsTurnAboutWhereTheyStand)
{
	Start();
	Board(Hero());
	Press(PAD_KEY_LEFT);
	Frames(10);
	ASSERT_GT(std::abs(sub->GetEngineAngle() - 360.f), 5.f) << "the jets are turned";
	for (int side : {0, 1})
	{
		SCOPED_TRACE(side);
		AnimObject2D* jet = sub->GetEngineJet(side);
		ASSERT_NE(jet, nullptr);
		const RenderFX& fx = jet->GetRenderFX();
		EXPECT_FLOAT_EQ(fx.m_pivotX, jet->m_fPosX);
		EXPECT_FLOAT_EQ(fx.m_pivotY, jet->m_fPosY);
	}
	Lift(PAD_KEY_LEFT);
}

// The hull updates before its rider: a key pressed between two frames still
// reaches both in the frame that follows.
TEST_F(SubmarineTest, AKeyPressedBetweenFramesTurnsTheHullInTheFrameItsRiderSeesIt)
{
	Start();
	const std::vector<CActor*>& order = level->GetActiveActorList();
	const auto at = [&](const CActor* a) { return std::find(order.begin(), order.end(), a) - order.begin(); };
	ASSERT_LT(at(sub), at(Hero())) << "the hull updates first";
	Board(Hero());
	Frame();
	ASSERT_NEAR(sub->GetEngineAngle(), 0.f, 1e-3f);
	Press(PAD_KEY_LEFT);
	Frame();
	ASSERT_NE(Hero()->Keys(), nullptr);
	EXPECT_TRUE(Hero()->Keys()->WasKeyPressed(GAME_KEY_LEFT));
	EXPECT_NEAR(sub->GetEngineAngle(), 358.56f, 1e-3f);
	Lift(PAD_KEY_LEFT);
}

// Its keys are its first rider's, whatever the keyboard holds.
TEST_F(SubmarineTest, ItSteersByTheKeysItsFirstRiderHoldsNotByTheKeyboard)
{
	Start();
	Board(Hero());
	FreeCamera();
	Frame();
	const float start = sub->GetEngineAngle();
	Press(PAD_KEY_LEFT);
	InputManager::GetSingletonPtr()->Update();
	Hero()->TakeKeys(KeySnapshot());
	static_cast<CActor*>(sub)->Update(); // as the level updates it
	EXPECT_NEAR(sub->GetEngineAngle(), start, 1e-3f) << "the keyboard's left is not the rider's";
	Lift(PAD_KEY_LEFT);
	InputManager::GetSingletonPtr()->Update();
	Hero()->TakeKeys(KeySnapshot(GAME_KEY_RIGHT, GAME_KEY_RIGHT, 0));
	static_cast<CActor*>(sub)->Update(); // as the level updates it
	EXPECT_NEAR(sub->GetEngineAngle(), start + 1.44f, 1e-3f) << "the rider's right turns it";
}
