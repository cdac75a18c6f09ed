// The long tongue on a test-built level: its hop (up 56.8 px, down in 29
// updates), the lash's reach taken strictly, a hit sending the in-and-out kind
// under for its delay, and the flip kind removed by attack type 2 only.
#include "ThornLevelFixture.h"

#include "AI/Thorn/CLongTongue.h"
#include "AI/Thorn/CLongTongueStates.h"

using thorn_test::Record;

namespace
{
class LongTongueTest : public thorn_test::ThornLevelTest
{
protected:
	// The hero stands at (300, 500).
	CLongTongue* Start(int x, int type = CLongTongue::TYPE_IN_OUT)
	{
		StartLevel({Record(CLongTongue::CLASS_ID, 6, x, 500, {{CLongTongue::WORD_TYPE, type}})});
		CLongTongue* t = Find<CLongTongue>();
		EXPECT_NE(t, nullptr);
		return t;
	}
	bool StepUntil(CLongTongue* t, CState* state, int limit = 200)
	{
		for (int i = 0; i < limit && t->m_pCurrentState != state; ++i)
			Frames(1);
		return t->m_pCurrentState == state;
	}
};
} // namespace

TEST_F(LongTongueTest, AHopRises56Point8PxAndLandsInItsTwentyNinthUpdate)
{
	// 250 px from the hero: beyond the lash (150), within the coming-out distance (400).
	CLongTongue* t = Start(550);
	ASSERT_TRUE(StepUntil(t, CLongTongueOut::GetSingletonPtr()));
	Frames(1);
	const float home = t->GetY();
	// The update that enters the hop is its first.
	int u = 0;
	float top = home;
	int topUpdate = 0, landed = 0;
	for (int f = 0; f < 80 && !landed; ++f)
	{
		Frames(1);
		if (u == 0 && t->m_pCurrentState != CLongTongueJump::GetSingletonPtr())
			continue;
		++u;
		if (t->GetY() < top)
		{
			top = t->GetY();
			topUpdate = u;
		}
		if (u > 1 && t->IsReady())
			landed = u;
	}
	EXPECT_NEAR(home - top, 56.8f, 0.05f);
	EXPECT_EQ(topUpdate, 14);
	EXPECT_EQ(landed, 29);
}

struct ReachCase
{
	const char* name;
	int dx;
	bool lash;
};

class LongTongueReachTest : public LongTongueTest, public ::testing::WithParamInterface<ReachCase>
{
};

TEST_P(LongTongueReachTest, ItLashesOnlyAtAHeroStrictlyWithinReach)
{
	const ReachCase c = GetParam();
	CLongTongue* t = Start(300 + c.dx);
	ASSERT_TRUE(StepUntil(t, CLongTongueOut::GetSingletonPtr()));
	EXPECT_TRUE(t->m_bVisible);
	Frames(40);
	EXPECT_EQ(t->m_pCurrentState == CLongTongueInOutLash::GetSingletonPtr(), c.lash);
	if (!c.lash)
		EXPECT_EQ(t->m_pCurrentState, CLongTongueOut::GetSingletonPtr()) << "nor a hop at exactly the reach";
}

INSTANTIATE_TEST_SUITE_P(Reach, LongTongueReachTest,
                         ::testing::Values(ReachCase{"Within", 149, true},
                                           ReachCase{"ExactlyAtIt", 150, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LongTongueTest, TheLashHurtsATouchingHeroAsALongTongue)
{
	CLongTongue* t = Start(340);
	ASSERT_TRUE(StepUntil(t, CLongTongueInOutLash::GetSingletonPtr()));
	Hero()->CleanAttackerInfo();
	EXPECT_EQ(t->Lash(), 1);
	const AttackerInfo& info = Hero()->GetAttackerInfo(0);
	EXPECT_EQ(info.pAttacker, t);
	EXPECT_EQ(info.pAttacker->GetType(), 0x40000012u);
	EXPECT_EQ(info.nAttackType, CLongTongue::ATTACK_LASH);
}

TEST_F(LongTongueTest, AHitSendsItUnderForItsDelayThenItComesOutAtHome)
{
	CLongTongue* t = Start(340);
	ASSERT_TRUE(StepUntil(t, CLongTongueInOutLash::GetSingletonPtr()));
	const zov::core::vector2df home = t->GetWorldPos();
	t->AddAttacker(Hero(), 5, 0);
	Frames(1);
	ASSERT_EQ(t->m_pCurrentState, CLongTongueHurt::GetSingletonPtr());
	EXPECT_FALSE(t->m_bVisible);
	// 2000 ms: 125 updates of 16 ms; the first ran in the frame it was hit.
	Frames(124);
	EXPECT_EQ(t->m_pCurrentState, CLongTongueHurt::GetSingletonPtr());
	Frames(1);
	EXPECT_EQ(t->m_pCurrentState, CLongTongueOut::GetSingletonPtr());
	EXPECT_TRUE(t->m_bVisible);
	EXPECT_EQ(t->GetWorldPos(), home);
}

TEST_F(LongTongueTest, TheFlipKindIgnoresAllButAttackTypeTwoWhichRemovesIt)
{
	CLongTongue* t = Start(800, CLongTongue::TYPE_FLIP);
	Frames(2);
	ASSERT_TRUE(t->m_bActive);
	EXPECT_EQ(t->m_pCurrentState, CLongTongueFlipLash::GetSingletonPtr());
	EXPECT_EQ(t->m_nAutoAimingMask, 4u);
	for (int type : {0, 1, 3})
	{
		t->AddAttacker(Hero(), 5, type);
		Frames(1);
		EXPECT_FALSE(t->IsRemoved()) << type;
	}
	t->AddAttacker(Hero(), 5, 2);
	Frames(2);
	EXPECT_TRUE(t->IsRemoved());
	EXPECT_FALSE(t->m_bActive);
}
