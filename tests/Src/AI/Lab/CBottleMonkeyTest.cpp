// The laboratory's bottle monkey on a test-built level (the hero stands at
// x 300 on the floor at y 500): where it throws and where it chases, its
// bottle every 32 frames that hurts the hero it meets or shatters where it
// lands, its chase that stops at its line's end and resumes only the way it
// came, and the hit that drives it off the level for good.
#include "LabLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Lab/CBottleMonkey.h"
#include "AI/Lab/CBottleMonkeyStates.h"

#include <cmath>
#include <cstdint>

using lab_test::Record;

namespace
{
// Start has to run first in a test: it sets monkey, and Until and FramesToBottle read it without a
// check. Both helpers step the whole level through Frame, so the hero and bottles already out move
// on too.
class BottleMonkeyTest : public lab_test::LabLevelTest
{
protected:
	// The monkey at x on a walking line over the floor from left to right.
	void Start(int x, int left = 100, int right = 1800)
	{
		// The cast wraps whatever lies outside 0 .. 65535, so left and right must stay in that
		// range.
		const auto at = [](int px) { return static_cast<std::uint16_t>(px); };
		StartLevel({Record(CBottleMonkey::CLASS_ID, 2, x, 500)}, nullptr,
		           {{{at(left), 500}, {at(right), 500}}});
		monkey = Find<CBottleMonkey>();
		ASSERT_NE(monkey, nullptr);
		// Woken afresh, as the level wakes it, whatever the loading frames did.
		if (monkey->IsActive())
			monkey->InActivate();
		// Activation puts the monkey into its throw state, as the last assertion here checks; the
		// frame counts in the tests start from this point.
		level->ActivateActor(monkey, true);
		ASSERT_TRUE(monkey->IsActive());
		ASSERT_EQ(monkey->m_pCurrentState, CBottleMonkeyThrowState::GetSingletonPtr());
	}
	bool Until(CState* state, int limit = 200)
	{
		// The state is looked at before each frame, so a monkey already in it costs no frame, and
		// one that reaches it on the very last frame still counts.
		for (int i = 0; i < limit && monkey->m_pCurrentState != state; ++i)
			Frame();
		return monkey->m_pCurrentState == state;
	}
	// Frames until its first bottle is out, at most limit; -1 when none.
	int FramesToBottle(int limit = 100)
	{
		// The length is taken once, so a bottle is noticed only when the list grows past what it
		// held at the call.
		const std::size_t before = monkey->Bottles().size();
		for (int i = 1; i <= limit; ++i)
		{
			Frame();
			if (monkey->Bottles().size() > before)
				return i;
		}
		return -1;
	}
	CBottleMonkey* monkey = nullptr;
};
} // namespace

TEST_F(BottleMonkeyTest, ItThrowsWhileTheHeroIsWithinItsPursueDistanceAndChasesBeyondIt)
{
	const struct
	{
		int dx;
		// The bound itself belongs to throwing: with the hero at 300, a monkey at 700 is 400 px
		// off and throws, while one at 701 chases.
		bool chases;
	} cases[] = {{100, false}, {150, false}, {400, false}, {401, true}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.dx);
		Start(300 + c.dx);
		const float dx = monkey->GetX() - hero->GetX();
		ASSERT_NEAR(dx, static_cast<float>(c.dx), 1.f);
		Frame();
		EXPECT_EQ(monkey->m_pCurrentState == CBottleMonkeyPursueState::GetSingletonPtr(), c.chases);
		EXPECT_FALSE(monkey->IsFace2Right()) << "it faces the hero, on its left";
	}
}

TEST_F(BottleMonkeyTest, ItChasesAtNinePointSixPxAFrameUntilTheHeroIsWithinItsAttackDistance)
{
	// At 700 px from the hero it is well past the 400 px bound, so the first frame is enough to
	// start the chase.
	Start(1000);
	Frame();
	ASSERT_EQ(monkey->m_pCurrentState, CBottleMonkeyPursueState::GetSingletonPtr());
	EXPECT_EQ(monkey->m_nAutoAimingMask, 0u) << "not aimed at while it runs";
	const float x0 = monkey->GetX();
	Frame();
	// 9.6 px in a frame of 16 ms is 600 px a second.
	EXPECT_NEAR(x0 - monkey->GetX(), 9.6f, 0.01f);
	ASSERT_TRUE(Until(CBottleMonkeyThrowState::GetSingletonPtr(), 100));
	const float dx = monkey->GetX() - hero->GetX();
	EXPECT_LE(dx, monkey->Tuning().attackDistance);
	// One frame earlier it was still beyond the attack distance, so it can be at most one step of
	// 9.6 px inside it; the other 0.1 is slack for rounding.
	EXPECT_GT(dx, monkey->Tuning().attackDistance - 9.7f) << "it stops as soon as it is near";
	EXPECT_EQ(monkey->m_nAutoAimingMask, 0xFFFFFFFFu);
	EXPECT_EQ(monkey->m_V.X, 0.f);
}

TEST_F(BottleMonkeyTest, ABottleEveryThirtyTwoFramesHurtsTheHeroItMeetsWithoutBursting)
{
	Start(400);
	EXPECT_EQ(FramesToBottle(), 32);
	CAttachActor* bottle = monkey->Bottles().back();
	// The hero is on the left, so the speed is negative. The back of the list is the bottle just
	// thrown.
	EXPECT_EQ(bottle->m_V.X, -CBottleMonkey::BOTTLE_V_X) << "thrown the way it faces";
	EXPECT_LT(bottle->GetY(), 500.f - CBottleMonkey::HAND_HEIGHT + 1.f);
	int frames = 0;
	// The flight's frames are counted because the last check needs them; the cap of 40 ends the
	// loop if the bottle never stops.
	while (bottle->m_bActive && frames < 40)
	{
		Frame();
		++frames;
	}
	EXPECT_FALSE(bottle->m_bActive);
	EXPECT_LT(bottle->GetY(), 480.f) << "stopped on the hero, not on the floor";
	EXPECT_EQ(Taken(), static_cast<int>(CBottleMonkey::BOTTLE_DAMAGE * CWeaponInfo::EnemyMultiple(level)));
	// The throw clock runs on while the bottle flies: after a flight of 12 frames, for example,
	// the next bottle is due in 20, not in 32.
	EXPECT_EQ(FramesToBottle(), 32 - frames) << "the next one a throw interval after the first";
}

TEST_F(BottleMonkeyTest, ABottleThatMissesShattersWhereItLands)
{
	// 350 px is still within the throwing distance, but too far for the bottle to reach the hero
	// before it falls to the floor.
	Start(650);
	ASSERT_GT(FramesToBottle(), 0);
	CAttachActor* bottle = monkey->Bottles().back();
	for (int i = 0; i < 60 && bottle->m_bActive; ++i)
		Frame();
	EXPECT_FALSE(bottle->m_bActive);
	EXPECT_TRUE(bottle->WasHitFromAbove()) << "it burst on the floor";
	// The floor is at 500; the 30 px leave room for where the bottle's own position lies when it
	// touches down.
	EXPECT_GT(bottle->GetY(), 470.f);
	EXPECT_EQ(Taken(), 0);
	for (int i = 0; i < 3; ++i)
		Frame();
	for (CAttachActor* b : monkey->Bottles())
		EXPECT_NE(b, bottle) << "a burst bottle goes back to the pool";
}

TEST_F(BottleMonkeyTest, AtItsLinesEndItStopsAndThrowsAndChasesAgainOnlyTheWayItCame)
{
	// The left end is 300 px away, about 32 steps of 9.6 px, so 60 frames are plenty. It gets
	// there with the hero at 300 still some 400 px off.
	Start(1000, 700, 1400);
	ASSERT_TRUE(Until(CBottleMonkeyPursueState::GetSingletonPtr(), 2));
	ASSERT_TRUE(Until(CBottleMonkeyThrowState::GetSingletonPtr(), 60));
	EXPECT_EQ(monkey->LineEnd(), CBottleMonkey::LINE_END_LEFT);
	EXPECT_NEAR(monkey->GetX(), 700.f, 10.f);
	const float end = monkey->GetX();
	for (int i = 0; i < 60; ++i)
		Frame();
	EXPECT_EQ(monkey->m_pCurrentState, CBottleMonkeyThrowState::GetSingletonPtr())
	    << "the hero is far, but beyond the end it cannot go";
	EXPECT_EQ(monkey->GetX(), end);
	// 500 px to the right is beyond the 400 px bound and on the open side of the line, so a single
	// frame turns it round.
	hero->SetPosition(end + 500.f, hero->GetY(), 0.f);
	Frame();
	EXPECT_EQ(monkey->m_pCurrentState, CBottleMonkeyPursueState::GetSingletonPtr());
	EXPECT_GT(monkey->m_V.X, 0.f) << "back along its line, to the right";
	EXPECT_EQ(monkey->LineEnd(), CBottleMonkey::LINE_END_NONE);
}

TEST_F(BottleMonkeyTest, AHitTakesItsDamageAndARecoilToTheLinesEndSendsItOff)
{
	Start(420, 100, 700);
	// With this much health the whip cannot kill it. That matters because a killed monkey also
	// ends in the run away state, and the test would then pass without any recoil.
	monkey->SetHP(1000);
	const int full = monkey->GetHP();
	Strike(monkey, WP_WHIP);
	Frame();
	ASSERT_EQ(monkey->m_pCurrentState, CBottleMonkeyHurtState::GetSingletonPtr());
	EXPECT_EQ(monkey->GetHP(), full - CWeaponInfo::GetDamage(level, WP_WHIP, monkey));
	ASSERT_FALSE(monkey->IsDead());
	const float x0 = monkey->GetX();
	// From 420 to the end at 700 are 280 px, about 44 recoil steps of 6.4 px, well within the 120
	// frames.
	ASSERT_TRUE(Until(CBottleMonkeyRunAwayState::GetSingletonPtr(), 120));
	// A recoil step short of the end, then the retreat's first step.
	EXPECT_NEAR(monkey->GetX(), 700.f, 6.4f + 9.6f) << "it recoiled away from the hero to its line's end";
	EXPECT_GT(monkey->GetX(), x0);
}

TEST_F(BottleMonkeyTest, KilledItRunsOffLeavesTheViewAndNeverComesBack)
{
	Start(420, 100, 1200);
	monkey->SetHP(1);
	Strike(monkey, WP_WHIP);
	Frame();
	ASSERT_TRUE(monkey->IsDead());
	// The short limit tells this from the hurt case: a killed monkey retreats almost at once and
	// does not recoil to its line's end first.
	ASSERT_TRUE(Until(CBottleMonkeyRunAwayState::GetSingletonPtr(), 2));
	const float x0 = monkey->GetX();
	Frame();
	// Only the length of the step is checked, whichever way it runs.
	EXPECT_NEAR(std::fabs(monkey->GetX() - x0), 9.6f, 0.01f);
	for (int i = 0; i < 400 && monkey->IsActive(); ++i)
		Frame();
	ASSERT_FALSE(monkey->IsActive()) << "gone at " << monkey->GetX() << ", " << monkey->GetY();
	EXPECT_LT(monkey->GetY(), 500.f) << "it left its line's end upward";
	EXPECT_TRUE(monkey->m_bFinished);
	// Back at its starting place, near the hero, it would have every reason to wake; 30 frames
	// give the level time to do so.
	monkey->SetPosition(420.f, 500.f, 0.f);
	for (int i = 0; i < 30; ++i)
		Frame();
	EXPECT_FALSE(monkey->IsActive()) << "never woken again";
}
