// The laboratory's jumping brain and levin ball on a test-built level: the
// brain's hop out at the script's speeds and back by its first landing's
// reversed velocity to where it started, its death by any weapon; the levin
// ball that only feet coming down set off, shows after its delay, shocks
// every hero in its reach and hides and re-arms when its discharge ends.
#include "LabLevelFixture.h"

#include "AI/Lab/CJumpBrain.h"
#include "AI/Lab/CLevinBall.h"
#include "generated/Lv05BrainJumpAnim.h"

#include <cmath>
#include <limits>

using lab_test::Record;

namespace
{
class JumpBrainTest : public lab_test::LabLevelTest
{
protected:
	template <class T>
	T* Start(int classId, int x, int y)
	{
		StartLevel({Record(classId, 2, x, y)});
		T* actor = Find<T>();
		EXPECT_NE(actor, nullptr);
		for (int i = 0; i < 5 && !actor->IsActive(); ++i)
			Frame();
		EXPECT_TRUE(actor->IsActive());
		return actor;
	}
	// A levin ball woken away from the hero, then put under his feet (its
	// upper half reaching 15 px up into them).
	CLevinBall* UnderTheHero()
	{
		CLevinBall* ball = Start<CLevinBall>(CLevinBall::CLASS_ID, 500, 505);
		ball->SetPosition(300.f, 505.f, 0.f);
		EXPECT_FALSE(ball->IsTriggered());
		return ball;
	}
};
} // namespace

TEST_F(JumpBrainTest, ABrainHopsRightAtTheScriptsSpeedsAndBackToWhereItStarted)
{
	CJumpBrain* brain = Start<CJumpBrain>(CJumpBrain::CLASS_ID, 900, 492);
	ASSERT_NE(brain, nullptr);
	for (int i = 0; i < 60 && brain->m_nAnim != Lv05BrainJumpAnim::jump; ++i)
		Frame();
	ASSERT_EQ(brain->m_nAnim, Lv05BrainJumpAnim::jump);
	const float start = brain->GetX();
	EXPECT_TRUE(brain->IsFace2Right());
	EXPECT_EQ(brain->m_V.X, brain->Tuning().initVX);
	for (int i = 0; i < 200 && !(brain->m_nAnim == Lv05BrainJumpAnim::rest && !brain->IsFace2Right()); ++i)
		Frame();
	ASSERT_FALSE(brain->IsFace2Right()) << "it turns after landing";
	const float out = brain->GetX();
	EXPECT_GT(out, start + 100.f);
	EXPECT_GT(brain->ReturnVelocity().getLength(), 0.f);
	for (int i = 0; i < 60 && brain->m_nAnim != Lv05BrainJumpAnim::jump; ++i)
		Frame();
	EXPECT_NEAR(brain->m_V.X, -brain->ReturnVelocity().X, 0.01f);
	for (int i = 0; i < 200 && !brain->IsFace2Right(); ++i)
		Frame();
	EXPECT_NEAR(brain->GetX(), start, 12.f) << "back where it took off";
}

TEST_F(JumpBrainTest, AnyWeaponKillsABrainWhoseHitPointsRunOut)
{
	for (const int kind : {WP_WHIP, WP_SHOOT})
	{
		SCOPED_TRACE(kind);
		CJumpBrain* brain = Start<CJumpBrain>(CJumpBrain::CLASS_ID, 900, 492);
		brain->SetHP(1);
		Strike(brain, kind);
		Frames(2);
		EXPECT_TRUE(brain->IsRemoved());
		EXPECT_FALSE(brain->IsActive());
	}
}

TEST_F(JumpBrainTest, OnlyFeetComingDownSetALevinBallOff)
{
	const float nan = std::numeric_limits<float>::quiet_NaN();
	for (const auto& [vy, sets] :
	     {std::pair{-1.f, false}, std::pair{nan, false}, std::pair{0.f, true}, std::pair{300.f, true}})
	{
		SCOPED_TRACE(vy);
		CLevinBall* ball = UnderTheHero();
		Hero()->m_V.Y = vy;
		ball->Update(16.f);
		EXPECT_EQ(ball->IsTriggered(), sets);
	}
}

TEST_F(JumpBrainTest, ALevinBallShowsAfterItsDelayShocksAndHidesAgainReArmed)
{
	CLevinBall* ball = UnderTheHero();
	EXPECT_FALSE(ball->m_bVisible);
	int updates = 0;
	while (!ball->m_bVisible && updates < 100)
	{
		Hero()->m_V.Y = 0.f;
		ball->Update(16.f);
		++updates;
	}
	EXPECT_EQ(updates, 32) << "the first update past its 500 ms";
	Hero()->GetMessages().CleanMsgPool();
	ball->Update(16.f);
	ASSERT_TRUE(Hero()->HasAttacker());
	EXPECT_EQ(Hero()->GetAttackerInfo(0).nAttackType, CLevinBall::ATTACK_KIND);
	for (int i = 0; i < 40 && ball->m_bVisible; ++i)
		ball->Update(16.f);
	EXPECT_FALSE(ball->m_bVisible);
	EXPECT_FALSE(ball->IsTriggered());
	EXPECT_EQ(ball->GetTimer(), 0u);
}
