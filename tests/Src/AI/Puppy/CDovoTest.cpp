// The escorted puppy on a test-built level: its walk inside the area, the
// whip hop and the gun's cowering, the throws of seesaws and springs, the
// drop-off points, and the monster's rescue from a fall.
#include "PuppyLevelFixture.h"

#include "RecordingLogger.h"

#include "AI/Common/CCheckPoint.h"
#include "Game/Save/CSaveState.h"

#include <cmath>

using puppy_test::Record;

namespace
{
// Puts the puppy into a known walk, gives it one stimulus (a strike, a message or a new position)
// and counts updates until its state, animation or place changes. Strikes and messages are sent
// before Frames, which lets the puppy act on them. Speeds are in px/s and an update lasts 16 ms,
// so the expected distances are speed x 0.016 x updates. Tests that loop over cases rebuild the
// level where one case would spoil the next.
constexpr int kPuppyX = 600;
constexpr int kPuppyY = 480;

class DovoTest : public puppy_test::PuppyLevelTest
{
protected:
	// The ASSERT macros need a function that returns void, so the tests take the puppy from the
	// fixture's member instead of a result.
	void StartWalking(const char* lua = nullptr, int x = kPuppyX)
	{
		StartPuppyLevel({Record(80, 20, x, kPuppyY)}, lua);
		ASSERT_NE(puppy, nullptr);
		ASSERT_TRUE(UntilWalking());
	}
};
} // namespace

TEST_F(DovoTest, ItWalksRightAt1Point6PxAnUpdateAndIsNeverHurt)
{
	StartWalking();
	const float x = puppy->GetX();
	Frames(10);
	EXPECT_NEAR(puppy->GetX() - x, 16.f, 0.01f);
	EXPECT_TRUE(puppy->IsFace2Right());
	for (int kind : {0, 1, 2})
	{
		Strike(puppy, kind);
		Frames(3);
	}
	EXPECT_EQ(puppy->GetHP(), 1);
	EXPECT_TRUE(puppy->IsAutoAimingTarget(0));
	EXPECT_FALSE(puppy->IsAutoAimingTarget(1)) << "the guns never aim at it";
}

TEST_F(DovoTest, ItIsKept20PxInsideTheLevelArea)
{
	const float right = 1920.f;
	StartWalking(nullptr, 1890);
	const float edge = level->GetLevelArea().LowerRightCorner.X - 20.f;
	ASSERT_GT(edge, right - 40.f);
	// Carries it in steps that stop short of the edge, so that it crosses on its own feet. The 30
	// updates after this cover up to 48 px, more than the 10 px that can be left.
	while (puppy->GetX() < edge - 10.f)
		puppy->SetPosition(puppy->GetX() + 10.f, puppy->GetY());
	Frames(30);
	// Set back each update, it walks one step past before the next.
	EXPECT_LE(puppy->GetX(), edge + 1.6f + 0.01f);
	EXPECT_GE(puppy->GetX(), edge);
}

TEST_F(DovoTest, AWhipHitHopsItAwayFromItsTargetAndItLandsIn82Updates)
{
	struct Case
	{
		// The hero's offset from the puppy. It hops to the side away from him, and to the right
		// when both stand at the same x.
		float heroDx;
		float vx;
	};
	for (const Case c : {Case{100.f, -200.f}, Case{0.f, 200.f}, Case{-100.f, 200.f}})
	{
		StartWalking();
		Hero()->SetPosition(puppy->GetX() + c.heroDx, Hero()->GetY());
		const float x0 = puppy->GetX(), y0 = puppy->GetY();
		Strike(puppy, 0);
		Frames(1);
		ASSERT_TRUE(InState<CDovoJump>()) << c.heroDx;
		EXPECT_EQ(puppy->GetV().X, c.vx) << c.heroDx;
		EXPECT_EQ(puppy->IsFace2Right(), c.vx > 0.f) << c.heroDx;
		float top = y0;
		int topAt = 0, landedAt = 0;
		for (int u = 2; u <= 120 && !landedAt; ++u)
		{
			Frames(1);
			if (puppy->GetY() < top)
			{
				top = puppy->GetY();
				topAt = u;
			}
			if (puppy->IsLanded())
				landedAt = u;
		}
		// The figures fit a take-off at 1300 px/s under 2000 px/s2: the height is 1300 x 1300 /
		// 4000 = 422.5 px, the top comes after 1300 / 32 = 40.6 updates and the ground after
		// 81.25, so in the 82nd. Sideways that makes 82 x 3.2 = 262.4 px.
		EXPECT_NEAR(y0 - top, 422.5f, 1.5f) << c.heroDx;
		EXPECT_GE(topAt, 40);
		EXPECT_LE(topAt, 41);
		EXPECT_EQ(landedAt, 82) << c.heroDx;
		EXPECT_NEAR(std::fabs(puppy->GetX() - x0), 262.4f, 0.1f) << c.heroDx;
		EXPECT_TRUE(UntilWalking(20));
		// The framework runs this pair once per test, so each case renews the level by hand.
		// Ending on SetUp leaves a live level for the framework's own TearDown.
		TearDown();
		SetUp();
	}
}

TEST_F(DovoTest, AGunShotMakesItCower125UpdatesAndAShotThenRestartsThem)
{
	struct Case
	{
		int shotAt;
		int cowering;
	};
	for (const Case c : {Case{0, 125}, Case{50, 175}})
	{
		StartWalking();
		Strike(puppy, 1);
		Frames(1);
		ASSERT_TRUE(InState<CDovoGrovel>());
		EXPECT_EQ(puppy->m_nAnim, LvPlanetDovoAnim::cower_down);
		EXPECT_EQ(puppy->GetV().X, 0.f);
		int cowering = 0;
		for (int i = 0; i < 400 && !InState<CDovoMove>(); ++i)
		{
			// Counts just the updates that show the cower animation, not those of crouching down.
			// A second shot at count 50 starts the 125 (2000 ms) afresh, giving 175; shotAt 0
			// never matches, because the count is raised before it is compared.
			if (puppy->m_nAnim == LvPlanetDovoAnim::cower && ++cowering == c.shotAt)
				Strike(puppy, 1);
			Frames(1);
		}
		EXPECT_EQ(cowering, c.cowering) << c.shotAt;
		TearDown();
		SetUp();
	}
}

TEST_F(DovoTest, PlasmaLeavesItWalking)
{
	StartWalking();
	Strike(puppy, 2);
	Frames(2);
	EXPECT_TRUE(InState<CDovoMove>());
}

TEST_F(DovoTest, ASeesawOrSpringThrowsItUnlessTheThrowWouldNotLiftIt)
{
	struct Case
	{
		float angle, strength;
		bool thrown;
		float vx, vy;
	};
	const float sin60 = static_cast<float>(std::sin(60.0 * 0.017453292));
	// The upward speed is 1500 x the sine of the angle, and strengths 1, -1.4 and 1.9 count alike.
	// Strength 0 throws at angle 0 but not at 90. At 5 degrees the lift would be about 131 px/s,
	// and the puppy stays down.
	for (const Case c : {Case{0.f, 0.f, true, 100.f, -1500.f}, Case{90.f, 1.f, true, 100.f, -1500.f},
	                     Case{90.f, -1.4f, true, 100.f, -1500.f}, Case{90.f, 0.f, false, 0.f, 0.f},
	                     Case{60.f, 1.9f, true, 175.f, -1500.f * sin60}, Case{5.f, 1.f, false, 0.f, 0.f}})
	{
		StartWalking();
		puppy_test::TestLauncher launcher(c.angle, c.strength);
		Send(puppy, RQ_MESSAGE_TAG_SEESAW, -1, &launcher);
		Frames(1);
		EXPECT_EQ(InState<CDovoJump>(), c.thrown) << c.angle << " " << c.strength;
		if (c.thrown)
		{
			EXPECT_NEAR(puppy->GetV().X, c.vx, 0.01f);
			// One update of gravity is on it already.
			EXPECT_NEAR(puppy->GetV().Y, c.vy + 32.f, 0.5f);
			EXPECT_TRUE(puppy->IsSpringJump());
			EXPECT_EQ(puppy->m_nAnim, LvPlanetDovoAnim::fall);
		}
		TearDown();
		SetUp();
	}
}

TEST_F(DovoTest, TheMonsterTakesTheHeroesBackToTheLastDropOffThePuppyPassed)
{
	StartWalking("do local base = dovo_params; dovo_params = function() local t = base(); "
	             "t.DOVO_GRAB_BACK_X_1 = 300; t.DOVO_GRAB_BACK_X_2 = 1000; t.DOVO_GRAB_BACK_X_3 = 1500; "
	             "return t end end");
	struct Case
	{
		float x, back;
	};
	// A drop-off counts from its own x on, so 999 still gives 300 and 1000 gives 1000. Before the
	// first one, the first is used.
	for (const Case c : {Case{200.f, 300.f}, Case{300.f, 300.f}, Case{999.f, 300.f}, Case{1000.f, 1000.f},
	                     Case{1800.f, 1500.f}})
	{
		puppy->SetPosition(c.x, puppy->GetY());
		EXPECT_EQ(puppy->GetBackPosition(), c.back) << c.x;
	}
}

TEST_F(DovoTest, WithoutDropOffPointsTheMonsterTakesThemToThePuppysStartAndSaysSo)
{
	StartWalking("do local base = dovo_params; dovo_params = function() local t = base(); "
	             "t.DOVO_GRAB_BACK_X_1 = nil; return t end end");
	// Made after the level has loaded, so the error it catches was logged from here on and not
	// while the script was read.
	zov::test::RecordingLogger logger;
	puppy->SetPosition(1500.f, puppy->GetY());
	EXPECT_EQ(puppy->GetBackPosition(), float(kPuppyX));
	EXPECT_TRUE(logger.contains("DOVO_GRAB_BACK_X_1", zov::ELL_ERROR));
}

TEST_F(DovoTest, FallenOutOfViewItRisesAsTheMonsterFetchesTheHeroAndDropsHimAtTheDropOff)
{
	// The script's first drop-off, the last one not beyond x 900.
	constexpr float kDropOffX = 640.f;
	StartWalking();
	const float cameraY = level->GetCameraCenter().Y;
	puppy->SetPosition(900.f, cameraY + 560.f);
	Frames(1);
	ASSERT_TRUE(InState<CDovoChange>());
	EXPECT_NEAR(puppy->GetV().Y, -800.f, 0.01f);
	EXPECT_EQ(puppy->GetDropOffX(), kDropOffX);
	for (int i = 0; i < 200 && puppy->m_nAnim != LvPlanetDovoAnim::monster; ++i)
		Frames(1);
	ASSERT_EQ(puppy->m_nAnim, LvPlanetDovoAnim::monster);
	// The tolerance is one update of the rise, 800 x 0.016 = 12.8 px, since it can pass the height
	// between two updates.
	EXPECT_NEAR(puppy->GetY(), kPuppyY - 150.f, 12.8f) << "it changed at its start y - 150";
	EXPECT_EQ(puppy->GetTarget(), Hero());
	// It chases the hero until it touches him.
	for (int i = 0; i < 300 && !puppy->IsCollisionWithHero(Hero()); ++i)
		Frames(1);
	ASSERT_TRUE(puppy->IsCollisionWithHero(Hero()));
	// The hero reports that it holds him.
	Send(puppy, RQ_MESSAGE_TAG_WORM, CDovo::kHold, Hero());
	Frames(2);
	ASSERT_TRUE(InState<CDovoGrab>());
	EXPECT_EQ(puppy->m_nAnim, LvPlanetDovoAnim::carry_one);
	for (int i = 0; i < 400 && puppy->m_nAnim != LvPlanetDovoAnim::spit; ++i)
		Frames(1);
	ASSERT_EQ(puppy->m_nAnim, LvPlanetDovoAnim::spit);
	EXPECT_LE(std::fabs(puppy->GetX() - kDropOffX), 20.f);
	EXPECT_LE(puppy->GetY(), 200.f + 3.2f);
	for (int i = 0; i < 100 && !InState<CDovoInit>(); ++i)
		Frames(1);
	EXPECT_TRUE(InState<CDovoInit>());
}

// A checkpoint sign of the escort counts only with the puppy brought near it:
// a hero who runs ahead alone is not reborn beyond the puppy's troubles.
TEST_F(DovoTest, ACheckpointCountsOnlyWithThePuppyNearIt)
{
	// The save state is static and outlasts the level, so marks from other tests are cleared here
	// and this test's own at the end.
	CSaveState::CleanCheckPointData(-1);
	CSaveState::CleanCheckPointData(0);
	constexpr int kSignX = 900;
	StartPuppyLevel({Record(80, 20, kPuppyX, kPuppyY), Record(90, 7, kSignX, 500)});
	ASSERT_TRUE(UntilWalking());
	auto* sign = Find<CCheckPoint>();
	ASSERT_NE(sign, nullptr);
	struct Case
	{
		float puppyX;
		bool counts;
	};
	// The refused case has to come first: once the sign has been recorded, a later check could not
	// tell a refusal from the old mark.
	for (const Case c : {Case{kSignX - CCheckPoint::kEscortReach - 20.f, false},
	                     Case{kSignX - CCheckPoint::kEscortReach + 20.f, true}})
	{
		puppy->SetPosition(c.puppyX, puppy->GetY());
		Hero()->SetPosition(float(kSignX), 500.f);
		Frames(1);
		// Shows that the sign was in play, so a missing mark comes from the puppy's distance and
		// not from a sleeping sign.
		ASSERT_TRUE(sign->m_bActive);
		EXPECT_EQ(CSaveState::IsCheckPointActivated(7, -1), c.counts) << "the puppy at " << c.puppyX;
	}
	CSaveState::CleanCheckPointData(-1);
	CSaveState::CleanCheckPointData(0);
}
