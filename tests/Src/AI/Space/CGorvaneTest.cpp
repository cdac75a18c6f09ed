// The crow boss: its hit points after each race, when a shot stuns it and a
// whip hurts it, the trimming of its hooks and its death swoop.
#include "../Junkyard/JunkyardLevelFixture.h"
#include "CGorvaneTestPeer.h"

#include "AI/Space/CGorvane.h"
#include "AI/Space/CGorvaneStates.h"

using junkyard_test::Record;

namespace
{
// Puts one crow on a small test-built level and checks how blows and timers move it between
// aiming, stun and flee. The fixture starts the level and queues a blow; the next frame lets the
// crow react, and the test then reads its current state. Timers and hooks are set through the
// peer, so a test can begin right at a limit instead of playing up to it.
class GorvaneTest : public junkyard_test::JunkyardLevelTest
{
protected:
	CGorvane* Start()
	{
		// Both banks have to be written before StartLevel loads the level.
		qm_test::WriteColourBank("lv02/gorvane", 80, 60, 0x3A2A6E, 13, 13, 2, 40, 30);
		qm_test::WriteColourBank("lv_common/effect_bullet", 16, 16, 0xFFFFFF, 2, 1, 2, 8, 8);
		StartLevel({Record(CGorvane::CLASS_ID, 2, 400, 300)});
		CGorvane* crow = Find<CGorvane>();
		EXPECT_NE(crow, nullptr);
		Frames(2);
		EXPECT_TRUE(crow && crow->m_bActive);
		return crow;
	}
	bool In(CGorvane* crow, CState* state) const { return crow->m_pCurrentState == state; }
	// A blow of the weapon kind reaches the crow before the next frame.
	void Blow(CGorvane* crow, int kind) { crow->AddAttacker(Hero(), 1, kind); }
};
} // namespace

TEST(GorvaneHP, GrowsWithTheRaceLost)
{
	// (race number, hit points); 0 is a level that is no race.
	const std::pair<int, int> cases[] = {{1, 2}, {3, 4}, {7, 8}, {0, 1}};
	for (auto [race, hp] : cases)
		EXPECT_EQ(CGorvane::StartHPAfter(race), hp) << "race " << race;
}

TEST_F(GorvaneTest, AShotStunsOnlyAfterASecondOfAimingAndTheWhipOnlyHurtsAStunnedCrow)
{
	CGorvane* crow = Start();
	ASSERT_NE(crow, nullptr);
	CGorvaneTestPeer::AimTime(*crow) = 0;
	crow->ChangeState(CGorvaneAiming::GetSingletonPtr());
	Blow(crow, 1);
	Frame(16);
	EXPECT_FALSE(In(crow, CGorvaneStun::GetSingletonPtr())) << "a shot in the first second";
	Blow(crow, 0);
	Frame(16);
	EXPECT_FALSE(In(crow, CGorvaneStun::GetSingletonPtr()) || In(crow, CGorvaneFlee::GetSingletonPtr()))
	    << "a whip outside the stun";
	// Just past the first second, so what follows depends on the kind of blow and no longer on the
	// cool-down: plasma (2) is refused, then a shot (1) stuns.
	CGorvaneTestPeer::AimTime(*crow) = 1001;
	Blow(crow, 2);
	Frame(16);
	EXPECT_FALSE(In(crow, CGorvaneStun::GetSingletonPtr())) << "plasma never stuns";
	Blow(crow, 1);
	Frame(16);
	ASSERT_TRUE(In(crow, CGorvaneStun::GetSingletonPtr()));
	const int hp = crow->GetHP();
	Blow(crow, 0);
	Frame(16);
	EXPECT_TRUE(In(crow, CGorvaneFlee::GetSingletonPtr()));
	EXPECT_EQ(crow->GetHP(), hp - 1);
	// After a flee the cool-down is not restarted: a shot stuns at once.
	crow->m_nHP = hp;
	// 125 frames are 2000 ms, longer than the 1901 ms flight that the swoop test measures.
	Frames(125);
	ASSERT_FALSE(In(crow, CGorvaneFlee::GetSingletonPtr()));
	Blow(crow, 1);
	Frame(16);
	EXPECT_TRUE(In(crow, CGorvaneStun::GetSingletonPtr()));
}

TEST_F(GorvaneTest, StunRunsOutWhenLessThan100MsAreLeft)
{
	CGorvane* crow = Start();
	ASSERT_NE(crow, nullptr);
	crow->ChangeState(CGorvaneStun::GetSingletonPtr());
	const unsigned duration = CGorvaneTestPeer::StunDuration(*crow);
	ASSERT_TRUE(duration == 4000u || duration == 8000u);
	// The stun counts the frames after the one that started it.
	const int frames = static_cast<int>((duration - 99 + 15) / 16);
	// Rounded up, (4000 - 99) / 16 is 244 frames or 3904 ms, the first whole frame with under 100
	// ms left (96); 8000 gives 494. The crow must still be stunned then and leave on the next
	// frame.
	Frames(frames);
	EXPECT_TRUE(In(crow, CGorvaneStun::GetSingletonPtr())) << CGorvaneTestPeer::StunTime(*crow);
	Frame(16);
	EXPECT_TRUE(In(crow, CGorvaneAiming::GetSingletonPtr())) << CGorvaneTestPeer::StunTime(*crow);
	EXPECT_LT(CGorvaneTestPeer::AimTime(*crow), 20u) << "the cool-down restarts";
}

TEST_F(GorvaneTest, EveryFiveSecondsOnlyTheNewestFiveHooksStay)
{
	CGorvane* crow = Start();
	ASSERT_NE(crow, nullptr);
	CGorvaneTestPeer::Hooks(*crow).clear();
	for (int i = 0; i < 8; ++i)
	{
		crow->ThrowHook();
		// Numbers the hooks 0 to 7 in the order thrown, so the survivors can be told apart: 3 to 7
		// have to remain, in that order.
		CGorvaneTestPeer::Hooks(*crow).back().turnY = static_cast<float>(i);
	}
	CGorvaneTestPeer::TrimTimer(*crow) = 5000;
	crow->ReleaseHooksFarAway(16);
	EXPECT_EQ(CGorvaneTestPeer::Hooks(*crow).size(), 8u) << "at 5000 ms the timer still runs";
	crow->ReleaseHooksFarAway(16);
	ASSERT_EQ(CGorvaneTestPeer::Hooks(*crow).size(), 5u);
	EXPECT_EQ(CGorvaneTestPeer::TrimTimer(*crow), 0u);
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(CGorvaneTestPeer::Hooks(*crow)[i].turnY, static_cast<float>(i + 3));
}

TEST_F(GorvaneTest, TheLastHitPointEndsInASwoopThatShrinksAndEndsTheLevel)
{
	CGorvane* crow = Start();
	ASSERT_NE(crow, nullptr);
	crow->m_nHP = 1;
	crow->ChangeState(CGorvaneStun::GetSingletonPtr());
	Blow(crow, 0);
	Frame(16);
	ASSERT_TRUE(In(crow, CGorvaneFlee::GetSingletonPtr()));
	ASSERT_TRUE(crow->IsDead());
	int frames = 0;
	while (CGorvaneTestPeer::FleeTimerOn(*crow) && frames < 200)
		Frame(16), ++frames;
	// 118 frames make 1888 ms and 119 make 1904, the first past 1901; the whip's frame ran before
	// the loop, hence the + 1.
	EXPECT_EQ(frames + 1, 119) << "1901 ms of flight, the whip's frame included";
	for (frames = 0; crow->GetRenderFX().GetScaleX() > 0.f && frames < 40; ++frames)
		Frame(16);
	EXPECT_EQ(frames, 17);
	for (frames = 0; !crow->m_bFinished && frames < 200; ++frames)
		Frame(16);
	EXPECT_TRUE(crow->m_bFinished);
	// The count starts again at 0 after the shrinking, so those 17 frames come off the 126 (2016
	// ms) of the whole swoop, leaving about 109.
	EXPECT_NEAR(frames, 126 - 17, 2) << "the swoop ends the level just over 2 s after it began";
}
