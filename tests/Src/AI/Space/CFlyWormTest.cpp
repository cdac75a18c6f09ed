// The rocket hero on a test-built race: his speed law, the ball's boost, the
// stun after a rock, and the keyboard's tilt and jolt.
#include "CFlyWormTestPeer.h"
#include "FlyWormFixture.h"

#include "AI/Space/CSpaceObject.h"
#include "Common/IPhonePad.h"

#include <numbers>

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

class FlyWormTest : public spacetest::FlyWormTestOn<qm_test::ActorWorldTest>
{
};
} // namespace

TEST_F(FlyWormTest, BuildsSpeedToTheMaximumAt1400PerSecond)
{
	CFlyWorm* hero = Start();
	ASSERT_NE(hero, nullptr);
	// Distance zero and a fresh entry into the starting state make the first frame's step readable
	// on its own.
	CFlyWormTestPeer::Distance(*hero) = 0.f;
	hero->ChangeState(CWormStateFlyInit::GetSingletonPtr());
	Frame();
	// One 16 ms frame adds 1400 * 0.016 = 22.4 to the starting 3000. The distance uses the mean of
	// old and new speed: 3011.2 * 0.016 = 48.18.
	EXPECT_FLOAT_EQ(hero->Speed(), -3022.4f);
	EXPECT_NEAR(hero->Distance(), -48.18f, 0.01f);
	// 224 frames give 3000 + 224 * 22.4 = 8017.6, past the maximum, and the limit is applied only
	// in the next frame. That frame then covers 8000 * 0.016 = 128.
	Frames(223);
	EXPECT_LT(hero->Speed(), -8000.f) << "frame 224 overshoots";
	const float before = hero->Distance();
	Frame();
	EXPECT_FLOAT_EQ(hero->Speed(), -8000.f) << "frame 225";
	EXPECT_NEAR(before - hero->Distance(), 128.f, 0.01f);
}

TEST_F(FlyWormTest, ABallGivesInsaneSpeedFor188FramesThenTheMaximumAtOnce)
{
	CFlyWorm* hero = Start();
	ASSERT_NE(hero, nullptr);
	hero->GoInsane(-12000.f);
	// 187 frames are 2992 ms and 188 are 3008, so the boost ends in the first frame past three
	// seconds.
	Frames(187);
	EXPECT_FLOAT_EQ(hero->Speed(), -12000.f);
	Frame();
	EXPECT_FLOAT_EQ(hero->Speed(), -8000.f);
	EXPECT_FALSE(hero->IsInsane());
}

TEST_F(FlyWormTest, ARockStunsAtMinus300UntilTheStunEndsUnlessInvincible)
{
	CFlyWorm* hero = Start();
	ASSERT_NE(hero, nullptr);
	Frames(2);
	CSpaceObject rock;
	rock.SetLevel(level);
	rock.m_nClassID = CSpaceObject::kRock;
	rock.SetTagByClassId(CSpaceObject::kRock);
	hero->AddAttacker(&rock, 100, 50);
	Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateFlyCollide::GetSingletonPtr());
	EXPECT_FLOAT_EQ(hero->Speed(), -300.f);
	// The loop ends with the stun, so the speed below is read just after it, at most four steps of
	// 22.4 beyond -3000.
	for (int i = 0; i < 60 && hero->m_pCurrentState == CWormStateFlyCollide::GetSingletonPtr(); ++i)
		Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateFlyNormal::GetSingletonPtr());
	EXPECT_LT(hero->Speed(), -3000.f) << "back at -3000 and speeding up again";
	EXPECT_GT(hero->Speed(), -3100.f);
}

TEST_F(FlyWormTest, LeftTiltsTheHeroToTheLeftWallAndBackWhenReleased)
{
	CFlyWorm* hero = Start();
	ASSERT_NE(hero, nullptr);
	Frames(2);
	ASSERT_NEAR(hero->TubeAngle(), kPi / 2.f, 1e-4f);
	Press(PAD_KEY_LEFT);
	Frames(12);
	EXPECT_LT(hero->Tilt().GetVirtualY(), 0.2f);
	Frame();
	EXPECT_FLOAT_EQ(hero->Tilt().GetVirtualY(), 0.2f) << "full tilt in 13 frames";
	Frames(7);
	EXPECT_GT(hero->TubeAngle(), 3.0f) << "past 3.0 rad by frame 20";
	Frames(100);
	// The tilt stops 105 degrees from the bottom angle of pi / 2, at about 3.40 rad, with some 3.8
	// degrees of tolerance.
	EXPECT_NEAR(hero->TubeAngle(), kPi / 2.f + 105.f * kPi / 180.f, 0.066f);
	Lift(PAD_KEY_LEFT);
	Frames(120);
	EXPECT_NEAR(hero->TubeAngle(), kPi / 2.f, 0.066f);
}

TEST_F(FlyWormTest, AJoltSpendsTheLastShieldForThreeSeconds)
{
	CFlyWorm* hero = Start();
	ASSERT_NE(hero, nullptr);
	Frames(2);
	Hud()->m_nShieldCount[0] = 1;
	level->GetPad()->SetButtonMode(BUTTON_MODE_TILT_2);
	Press(PAD_KEY_JUMP);
	Frame();
	Lift(PAD_KEY_JUMP);
	EXPECT_EQ(hero->m_pCurrentState, CWormStateFlyInvincible::GetSingletonPtr());
	EXPECT_EQ(Hud()->m_nShieldCount[0], 0);
	EXPECT_EQ(level->GetPad()->GetButtonMode(), BUTTON_MODE_TILT);
	// The frame of the key press already began the state, so these bring it to frame 188, and the
	// next one ends it.
	Frames(187);
	EXPECT_EQ(hero->m_pCurrentState, CWormStateFlyInvincible::GetSingletonPtr());
	Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateFlyNormal::GetSingletonPtr()) << "over in frame 189";
	Press(PAD_KEY_JUMP);
	Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateFlyNormal::GetSingletonPtr()) << "no shield left";
}
