// The intestine's spawners on a test-built level: the gold balls dropped
// every 151st frame in turn, put away at the left edge and hurting what they
// touch; the organ wheels every 251st frame, their fall held to 700 px/s,
// thrown off at the first ramp point and armed again 200 px from it, none
// dropped with the camera in the quiet cave or a lone hero at the spawner.
#include "OrganLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/LevelRules.h"
#include "AI/Lab/CShitBall1.h"
#include "AI/Lab/CShitBall2.h"

#include <algorithm>
#include <functional>

using organ_test::Record;

namespace
{
// Holds the two helpers the level tests share: one builds a level around a single spawner, the
// other measures in frames when a given piece appears, which is how the drop periods are checked.
class ShitBallTest : public organ_test::OrganLevelTest
{
protected:
	// Works for either spawner class, since each brings its own CLASS_ID. It returns a value, so a
	// missing spawner is reported with EXPECT and comes back null; callers assert on the pointer
	// before using it.
	template <typename T>
	T* Start(int x, int y)
	{
		StartLevel({Record(T::CLASS_ID, 2, x, y)});
		T* spawner = Find<T>();
		EXPECT_NE(spawner, nullptr);
		// A spawner that the level has already woken is left alone, so it is not activated a
		// second time.
		if (spawner && !spawner->IsActive())
			level->ActivateActor(spawner, true);
		return spawner;
	}
	// The frame (counted from 1) at which the piece is first shown; 0: never.
	static int ShownAt(int limit, CShitBallSpawner& s, std::size_t piece, const std::function<void()>& frame)
	{
		// The frame runs before the look, so a piece that is already visible gives 1. A result
		// equal to the limit means the piece stayed hidden until the very last frame allowed.
		for (int i = 1; i <= limit; ++i)
		{
			frame();
			if (s.Pieces()[piece]->m_bVisible)
				return i;
		}
		return 0;
	}
};
} // namespace

TEST_F(ShitBallTest, EachSpawnerDropsItsPiecesInTurnOnItsPeriod)
{
	const struct
	{
		bool wheel;
		int period;
	} cases[] = {{false, 151}, {true, 251}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.wheel);
		CShitBallSpawner* s = c.wheel ? static_cast<CShitBallSpawner*>(Start<CShitBall2>(600, 100))
		                              : static_cast<CShitBallSpawner*>(Start<CShitBall1>(600, 100));
		ASSERT_NE(s, nullptr);
		ASSERT_TRUE(s->IsActive());
		EXPECT_FALSE(s->m_bVisible) << "the spawner itself is never seen";
		const auto frame = [this] { Frame(); };
		// The first drop only has to come within one period; it sets the starting point. From
		// there the gold ball's second piece must appear on frame 151 exactly, neither on 150 nor
		// later.
		ASSERT_GT(ShownAt(c.period, *s, 0, frame), 0);
		EXPECT_FALSE(s->Pieces()[1]->m_bVisible);
		EXPECT_EQ(ShownAt(c.period, *s, 1, frame), c.period);
		EXPECT_EQ(ShownAt(c.period, *s, 2, frame), c.period);
		EXPECT_EQ(s->NextIndex(), 3);
		// Hidden by hand, because a piece still showing would make ShownAt return 1. The next
		// index stands at 3 here, yet piece 0 is the one that must drop, so the turn wraps after
		// three.
		s->Pieces()[0]->m_bVisible = false;
		EXPECT_EQ(ShownAt(c.period, *s, 0, frame), c.period) << "the first again";
	}
}

TEST_F(ShitBallTest, AGoldBallHurtsAHeroItTouchesAndIsPutAwayAtTheLeftEdge)
{
	CShitBall1* s = Start<CShitBall1>(300, 300);
	ASSERT_NE(s, nullptr);
	int taken = 0;
	// Stops at the first damage; 200 frames leave room for a whole 151-frame period and the fall
	// after it.
	for (int i = 0; i < 200 && !taken; ++i)
	{
		Frame();
		taken = Taken();
	}
	EXPECT_GT(taken, 0) << "the ball fell on the hero under the spawner";
	CAttachActor* ball = s->Pieces()[0];
	ASSERT_TRUE(ball->m_bVisible);
	ball->SetPosition(90.f, 100.f, 0.f);
	Frame();
	EXPECT_FALSE(ball->m_bVisible);
}

TEST_F(ShitBallTest, AFallingWheelNeverPasses700PixelsASecond)
{
	CShitBall2* s = Start<CShitBall2>(900, 100);
	ASSERT_NE(s, nullptr);
	float fastest = 0.f;
	for (int i = 0; i < 300; ++i)
	{
		Frame();
		fastest = std::max(fastest, s->Pieces()[0]->m_V.Y);
	}
	// Equality checks both sides: the wheel really reaches the limit, and no frame goes past it.
	EXPECT_FLOAT_EQ(fastest, CShitBall2::MAX_FALL_SPEED);
}

TEST_F(ShitBallTest, AWheelLandingAtTheFirstRampPointIsThrownOffAndLandsAgainOnly200PixelsOn)
{
	CShitBall2* s = Start<CShitBall2>(600, 100);
	ASSERT_NE(s, nullptr);
	while (!s->Pieces()[0]->m_bVisible)
		Frame();
	CAttachActor* wheel = s->Pieces()[0];
	// Landing 30 px beside the point still counts as landing on it. The flag set next stands in
	// for a real landing.
	wheel->SetPosition(CShitBall2::FLY_POS_1.X + 30.f, CShitBall2::FLY_POS_1.Y, 0.f);
	wheel->SetHitFromAbove(true);
	s->Update(0.f);
	EXPECT_FALSE(wheel->RespondsToGround()) << "thrown off";
	// The landing is used up by the throw, so the same one cannot trigger another.
	EXPECT_FALSE(wheel->WasHitFromAbove());
	EXPECT_EQ(wheel->m_A.Y, CShitBall2::THROW_GRAVITY);
	wheel->m_V = CShitBall2::THROW_SPEED;
	wheel->SetPosition(CShitBall2::FLY_POS_1.X + 150.f, CShitBall2::FLY_POS_1.Y, 0.f);
	s->Update(0.f);
	EXPECT_FALSE(wheel->RespondsToGround()) << "still near the ramp";
	// Ground response comes back at exactly 200 px; at 150 px, just above, it was still off.
	wheel->SetPosition(CShitBall2::FLY_POS_1.X + 200.f, CShitBall2::FLY_POS_1.Y, 0.f);
	s->Update(0.f);
	EXPECT_TRUE(wheel->RespondsToGround());
}

TEST_F(ShitBallTest, AWheelAtTheFirstRampPointIsThrownAt1200By250)
{
	CShitBall2* s = Start<CShitBall2>(600, 100);
	ASSERT_NE(s, nullptr);
	while (!s->Pieces()[0]->m_bVisible)
		Frame();
	CAttachActor* wheel = s->Pieces()[0];
	wheel->SetPosition(CShitBall2::FLY_POS_1.X, CShitBall2::FLY_POS_1.Y - 20.f, 0.f);
	wheel->SetHitFromAbove(true);
	// A speed unlike the throw's, so the values expected below can only come from the throw
	// replacing it, not adding to it.
	wheel->m_V.set(-300.f, 400.f);
	s->Update(0.f);
	// The wheel's own update then adds one frame of the throw's gravity.
	EXPECT_EQ(wheel->m_V.X, CShitBall2::THROW_SPEED.X);
	// One frame is 0.016 s here even though Update was passed 0: the wheel's step does not depend
	// on that argument.
	EXPECT_NEAR(wheel->m_V.Y, CShitBall2::THROW_SPEED.Y + CShitBall2::THROW_GRAVITY * 0.016f, 0.01f);
	const float y = CShitBall2::FLY_POS_2.Y;
	wheel->SetPosition(CShitBall2::FLY_POS_2.X, y, 0.f);
	wheel->SetHitFromAbove(true);
	s->Update(0.f);
	// Y grows downward, so a lift subtracts. The 1 px tolerance leaves room for the wheel's own
	// movement in the same update.
	EXPECT_NEAR(wheel->GetY(), y - CShitBall2::LIFT, 1.f) << "lifted at the second";
}

TEST_F(ShitBallTest, WheelsVanishAtTheLevelBottomAndAtTheCaveFloor)
{
	// The cave floor removes wheels in a band less than 100 px either side of y 5970: 6069 and
	// 5871 vanish, while 6070 is kept although it lies lower. The level bottom is a plain limit,
	// passed at 9051.
	const struct
	{
		float y;
		bool kept;
	} cases[] = {{9051.f, false},
	             {5970.f + 99.f, false},
	             {5970.f - 99.f, false},
	             {5970.f + 100.f, true},
	             {4000.f, true}};
	CShitBall2* s = Start<CShitBall2>(600, 100);
	ASSERT_NE(s, nullptr);
	while (!s->Pieces()[0]->m_bVisible)
		Frame();
	CAttachActor* wheel = s->Pieces()[0];
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.y);
		// Shown again for each case, since an earlier one may have put the wheel away and the kept
		// cases would then fail.
		wheel->m_bVisible = true;
		wheel->SetPosition(700.f, c.y, 0.f);
		s->Update(0.f);
		EXPECT_EQ(wheel->m_bVisible, c.kept);
	}
}

TEST_F(ShitBallTest, TheQuietCaveIsTheOpenBoxAroundItsCentre)
{
	// The box runs from 1900 to 3200 across and 5100 to 5900 down. A point on an edge is outside,
	// and (1901, 5101) is just inside the corner.
	const struct
	{
		float x, y;
		bool quiet;
	} cases[] = {{2500, 5500, true},  {1900, 5500, false}, {3200, 5500, false},
	             {2500, 5100, false}, {2500, 5900, false}, {1901, 5101, true}};
	for (const auto& c : cases)
		EXPECT_EQ(CShitBall2::IsQuiet({c.x, c.y}), c.quiet) << c.x << ", " << c.y;
}

TEST_F(ShitBallTest, ALoneHeroAtTheWheelSpawnerStopsItAndPutsItToSleep)
{
	CShitBall2* s = Start<CShitBall2>(300, 480);
	ASSERT_NE(s, nullptr);
	ASSERT_TRUE(s->IsHeroNear()) << "the hero stands at (300, 500)";
	s->Update(0.f);
	// 300 updates outlast the 251-frame period, so a drop that was not held back would show up
	// here.
	for (int i = 0; i < 300; ++i)
	{
		s->Update(16.f);
		EXPECT_FALSE(s->Pieces()[0]->m_bVisible);
	}
	EXPECT_TRUE(s->CheckInActivate(level->GetCameraRect()));
	// 60 px to the side is already too far to count as near.
	Hero()->SetPosition(360.f, 500.f, 0.f);
	EXPECT_FALSE(s->IsHeroNear());
}

// A level with its own course puts each value it gives over the wheel's own
// and keeps the rest: a map of another size throws, lifts, removes and stays
// quiet where its own ground is.
TEST(ShitBallCourse, TheLevelsValuesReplaceOnlyWhatTheyGive)
{
	// Rules that give nothing must leave the wheel's own constants in place.
	const CShitBall2::Course defaults = CShitBall2::CourseOf(LevelRules{});
	EXPECT_EQ(defaults.ramps[0], CShitBall2::FLY_POS_1);
	EXPECT_EQ(defaults.throwSpeed, CShitBall2::THROW_SPEED);
	EXPECT_EQ(defaults.bottomY, CShitBall2::BOTTOM_Y);

	// The throw's vertical speed, the lift's x and the cave floor are left out on purpose, to show
	// that even one half of a pair can be replaced alone.
	LevelRules rules;
	rules.wheel.throwX = 1900.f;
	rules.wheel.throwY = 1180.f;
	rules.wheel.throwVX = -650.f;
	rules.wheel.liftY = 920.f;
	rules.wheel.vanishBelowY = 1350.f;
	rules.wheel.quietLeft = 0.f;
	rules.wheel.quietTop = 600.f;
	rules.wheel.quietRight = 1150.f;
	rules.wheel.quietBottom = 1536.f;
	const CShitBall2::Course own = CShitBall2::CourseOf(rules);
	EXPECT_EQ(own.ramps[0], zov::core::vector2df(1900.f, 1180.f));
	EXPECT_EQ(own.throwSpeed, zov::core::vector2df(-650.f, CShitBall2::THROW_SPEED.Y)) << "vy kept";
	EXPECT_EQ(own.ramps[1], zov::core::vector2df(CShitBall2::FLY_POS_2.X, 920.f)) << "lift x kept";
	EXPECT_EQ(own.ramps[2], CShitBall2::FLY_POS_3);
	EXPECT_EQ(own.bottomY, 1350.f);
	EXPECT_EQ(own.caveFloorY, CShitBall2::CAVE_FLOOR_Y);
	// The level's box replaces the default one rather than adding to it: (2500, 5500), quiet by
	// default, no longer is. Its edges stay outside, as x 1150 and y 600 show.
	const struct
	{
		float x, y;
		bool quiet;
	} cases[] = {{500, 1200, true}, {1150, 1200, false}, {500, 600, false}, {2500, 5500, false}};
	for (const auto& c : cases)
		EXPECT_EQ(own.IsQuiet({c.x, c.y}), c.quiet) << c.x << ", " << c.y;
}
