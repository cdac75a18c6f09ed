// The intestine boss on a test-built level: its drop and landing splash,
// the squeeze within reach and the jump otherwise (reach and jump speed at
// their edges), the jump's arc, whip and gun hits (the gun's pause), the
// heroes held inside the arena, its touch that spares the hero while it is
// hurt, the squirts used in turn, the hits it reads in each state, and its death
// (its blood lying in puddles) that ends the level.
#include "OrganLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Lab/COrganBoss.h"
#include "AI/Lab/COrganBossStates.h"
#include "Game/CCurrentLevel.h"

#include <algorithm>

using organ_test::Record;

namespace
{
class OrganBossTest : public organ_test::OrganLevelTest
{
protected:
	// The boss on the floor at x, woken as its boss trigger would.
	void Start(int x = 800)
	{
		StartLevel({Record(COrganBoss::CLASS_ID, 2, x, 500)});
		boss = Find<COrganBoss>();
		ASSERT_NE(boss, nullptr);
		level->ActivateActor(boss, true);
		ASSERT_TRUE(boss->IsActive());
	}
	bool Until(CState* state, int limit = 200)
	{
		for (int i = 0; i < limit && boss->m_pCurrentState != state; ++i)
			Frame();
		return boss->m_pCurrentState == state;
	}
	// Landed with its last animation over: the next check picks its move.
	void ReadyToMove()
	{
		boss->SetLanded(true);
		boss->SetLandingHandled(true);
		boss->m_nLoops = 0;
	}
	COrganBoss* boss = nullptr;
};
} // namespace

TEST_F(OrganBossTest, ItDropsLandsWithASplashThenJumpsAtAFarHero)
{
	Start();
	EXPECT_EQ(boss->m_pCurrentState, COrganBossShow::GetSingletonPtr());
	EXPECT_FALSE(boss->CheckActivate(level->GetCameraRect())) << "only its trigger wakes it";
	bool splashed = false;
	for (int i = 0; i < 200 && boss->m_pCurrentState != COrganBossJump::GetSingletonPtr(); ++i)
	{
		Frame();
		splashed = splashed || boss->Splash()->m_bVisible;
	}
	ASSERT_EQ(boss->m_pCurrentState, COrganBossJump::GetSingletonPtr());
	EXPECT_TRUE(splashed) << "the landing splashed first";
	EXPECT_LT(boss->m_V.X, 0.f) << "at the hero on its left";
	EXPECT_EQ(boss->Target(), Hero());
}

TEST_F(OrganBossTest, AHeroWithinReachIsSqueezedAtOtherwiseItJumps)
{
	const struct
	{
		int dx;
		bool squeeze;
	} cases[] = {{249, true}, {-249, true}, {250, false}, {-250, false}, {600, false}};
	Start(500);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.dx);
		Hero()->SetPosition(500.f + static_cast<float>(c.dx), Hero()->GetY(), 0.f);
		boss->SetPosition(500.f, 500.f, 0.f);
		ReadyToMove();
		CState* next = COrganBossStaticFunc::IsSqueezeOrJump(boss);
		EXPECT_EQ(next, c.squeeze ? static_cast<CState*>(COrganBossSqueeze::GetSingletonPtr())
		                          : static_cast<CState*>(COrganBossJump::GetSingletonPtr()));
		boss->SetLandingHandled(false);
		EXPECT_EQ(COrganBossStaticFunc::IsSqueezeOrJump(boss), nullptr)
		    << "not before its landing is handled";
	}
}

TEST_F(OrganBossTest, TheJumpIsFastBeyond500PixelsAndAlwaysTowardTheTarget)
{
	const struct
	{
		float bossX, heroX, vx;
	} cases[] = {{901, 400, -600}, {900, 400, -300}, {100, 601, 600}, {100, 600, 300}, {500, 500, -300}};
	Start();
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.bossX);
		boss->SetPosition(c.bossX, 500.f, 0.f);
		Hero()->SetPosition(c.heroX, Hero()->GetY(), 0.f);
		boss->SetTarget(Hero());
		boss->ChangeState(COrganBossJump::GetSingletonPtr());
		EXPECT_EQ(boss->m_V.X, c.vx);
		EXPECT_EQ(boss->m_V.Y, COrganBoss::JUMP_SPEED_Y);
		EXPECT_EQ(boss->m_A.Y, COrganBoss::JUMP_GRAVITY);
		EXPECT_FALSE(boss->Landed());
	}
}

TEST_F(OrganBossTest, TheJumpRisesAbout484PixelsAndFallsFromFrame28)
{
	Start();
	// Under the test floor's slab, clear of it all the way up.
	Hero()->SetPosition(100.f, Hero()->GetY(), 0.f);
	boss->SetPosition(900.f, 1200.f, 0.f);
	boss->SetTarget(Hero());
	boss->ChangeState(COrganBossJump::GetSingletonPtr());
	float y = boss->GetY();
	const float startY = y;
	int fallFrame = 0, fallAnimFrame = 0;
	for (int i = 1; i <= 40; ++i)
	{
		Frame();
		if (!fallFrame && boss->m_V.Y > 0.f)
			fallFrame = i;
		if (!fallAnimFrame && boss->m_nAnim == 3)
			fallAnimFrame = i;
		y = std::min(y, boss->GetY());
	}
	EXPECT_EQ(fallFrame, 28);
	EXPECT_EQ(fallAnimFrame, 29) << "seen falling on the next update";
	EXPECT_NEAR(startY - y, 483.84f, 0.01f);
}

TEST_F(OrganBossTest, AWhipHitCountsAtOnceAGunHitLeavesItDeafFor124Frames)
{
	Start();
	ASSERT_TRUE(Until(COrganBossJump::GetSingletonPtr()));
	const int full = boss->GetHP();
	Strike(boss, WP_WHIP);
	Frame();
	ASSERT_EQ(boss->m_pCurrentState, COrganBossHurt::GetSingletonPtr());
	const int whip = full - boss->GetHP();
	EXPECT_GT(whip, 0);
	EXPECT_FALSE(boss->IsInvincible()) << "a whip hit gives no pause";
	EXPECT_EQ(boss->m_nAutoAimingMask, 0xFFFFFFFFu);

	boss->ChangeState(COrganBossJump::GetSingletonPtr());
	Strike(boss, WP_SHOOT);
	Frame();
	ASSERT_EQ(boss->m_pCurrentState, COrganBossHurt::GetSingletonPtr());
	const int afterGun = boss->GetHP();
	EXPECT_LT(afterGun, full - whip);
	EXPECT_EQ(boss->m_nAutoAimingMask, 0u) << "not aimed at during its pause";
	boss->ChangeState(COrganBossJump::GetSingletonPtr());
	int deaf = 0;
	for (int i = 0; i < 200 && boss->IsInvincible(); ++i)
	{
		Strike(boss, WP_WHIP);
		Frame();
		++deaf;
		if (boss->m_pCurrentState == COrganBossHurt::GetSingletonPtr())
			break;
	}
	EXPECT_EQ(deaf, 125) << "124 frames ignore hits, the 125th reads one";
	EXPECT_EQ(boss->GetHP(), afterGun - whip);
	EXPECT_EQ(boss->m_nAutoAimingMask, 0xFFFFFFFFu);
}

// A hit is read while it drops, leaps and squeezes: each goes to Hurt with
// its hit points down (a shot also starts the pause). Hurt itself reads none.
TEST_F(OrganBossTest, AHitIsReadWhileItDropsLeapsAndSqueezesNotWhileHurt)
{
	const struct
	{
		CState* state;
		int kind;
		bool read;
	} cases[] = {
	    {COrganBossShow::GetSingletonPtr(), WP_WHIP, true},
	    {COrganBossJump::GetSingletonPtr(), WP_WHIP, true},
	    {COrganBossSqueeze::GetSingletonPtr(), WP_WHIP, true},
	    {COrganBossHurt::GetSingletonPtr(), WP_WHIP, false},
	    // Last: the pause it starts would keep any later hit from being read.
	    {COrganBossSqueeze::GetSingletonPtr(), WP_SHOOT, true},
	};
	Start(600);
	ASSERT_TRUE(Until(COrganBossJump::GetSingletonPtr()));
	boss->SetTarget(Hero());
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "kind " << c.kind << " in state " << c.state);
		boss->ChangeState(c.state);
		const int before = boss->GetHP();
		Strike(boss, c.kind);
		Frame();
		EXPECT_EQ(boss->GetHP() < before, c.read);
		if (c.read)
			EXPECT_EQ(boss->m_pCurrentState, COrganBossHurt::GetSingletonPtr());
		EXPECT_EQ(boss->IsInvincible(), c.kind == WP_SHOOT) << "only a shot starts the pause";
	}
}

TEST_F(OrganBossTest, HeroesAreHeldInsideTheArenaAndItsTouchSparesThemWhileItIsHurt)
{
	Start();
	Hero()->SetPosition(1100.f, 400.f, 0.f);
	Frame();
	EXPECT_EQ(Hero()->GetX(), COrganBoss::ARENA_RIGHT);

	for (int i = 0; i < 200 && boss->m_pCurrentState == COrganBossShow::GetSingletonPtr(); ++i)
		Frame();
	boss->ChangeState(COrganBossHurt::GetSingletonPtr());
	boss->m_V.set(0.f, 0.f);
	boss->m_A.set(0.f, 0.f);
	for (CAttachActor* squirt : boss->Squirts())
		squirt->m_bVisible = false;
	Hero()->SetPosition(boss->GetX(), boss->GetY(), 0.f);
	const int before = Taken();
	Frame();
	EXPECT_EQ(Taken(), before) << "no touch while hurt";
	boss->ChangeState(COrganBossJump::GetSingletonPtr());
	boss->m_V.set(0.f, 0.f);
	boss->m_A.set(0.f, 0.f);
	Hero()->SetPosition(boss->GetX(), boss->GetY(), 0.f);
	Frame();
	EXPECT_GT(Taken(), before) << "its body hurts otherwise";
}

TEST_F(OrganBossTest, SqueezesUseTheThreeSquirtsInTurnAndASquirtHurtsAHeroInItsReach)
{
	Start(600);
	ASSERT_TRUE(Until(COrganBossJump::GetSingletonPtr()));
	boss->SetTarget(Hero());
	for (int i = 0; i < 4; ++i)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(boss->SqueezeIndex(), i % 3);
		boss->ChangeState(COrganBossSqueeze::GetSingletonPtr());
		EXPECT_TRUE(boss->Squirts()[static_cast<std::size_t>(i % 3)]->m_bVisible);
	}
	EXPECT_EQ(boss->SqueezeIndex(), 1) << "the fourth used the first again";
	// A squirt 240 px long to the boss's left reaches a hero 200 px away.
	Hero()->SetPosition(boss->GetX() - 200.f, boss->GetY(), 0.f);
	const int before = Taken();
	Frame();
	EXPECT_GT(Taken(), before);
}

TEST_F(OrganBossTest, ItsDeathThrowsBloodAndEndsTheLevelAsWon)
{
	Start();
	ASSERT_TRUE(Until(COrganBossJump::GetSingletonPtr()));
	boss->SetHP(1);
	const int current = CCurrentLevel::GetCurLevelId();
	Strike(boss, WP_WHIP);
	Frame();
	ASSERT_EQ(boss->m_pCurrentState, COrganBossDead::GetSingletonPtr());
	for (CAttachActor* drop : boss->BloodDrops())
		EXPECT_TRUE(drop->m_bVisible);
	boss->SetLanded(true);
	boss->SetLandingHandled(false);
	Frame();
	EXPECT_NE(boss->m_nAnim, 4) << "no landing splash once its hit points are gone";
	// A drop that comes to rest lies as a puddle from the frame it lands: it
	// never shows the bank's leaping boss, a second boss beside the first.
	bool puddle = false;
	for (int i = 0; i < 600 && !level->IsEnded(); ++i)
	{
		Frame();
		for (CAttachActor* drop : boss->BloodDrops())
			if (drop->m_bVisible)
			{
				EXPECT_NE(drop->m_nAnim, 2) << "frame " << i;
				puddle = puddle || drop->m_nAnim == 8;
			}
	}
	EXPECT_TRUE(puddle) << "a drop came to rest before the level ended";
	ASSERT_TRUE(level->IsEnded());
	EXPECT_TRUE(boss->m_bFinished);
	EXPECT_FALSE(boss->m_bVisible);
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, current + 1);
}
