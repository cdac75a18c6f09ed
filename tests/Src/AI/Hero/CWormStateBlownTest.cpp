// The hero in a fan's air stream and in free fall, on a test-built level
// with the keys a player presses: the fan's push and its steering, shooting
// and whipping while floating, falling out of the stream; the free fall's
// steering, its hits and unharmed second, and its hand-overs.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Common/CElectFan.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormStateBaxFall.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateInit.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "Game/CCurrentLevel.h"
#include "Game/Save/CSaveState.h"

#include <cmath>
#include <numbers>

namespace
{
using herotest::HeroLevelTest;
using herotest::kFloorY;

class BlownHeroTest : public HeroLevelTest
{
protected:
	const CState* State() const { return hero->m_pCurrentState; }
	// A frame inside the fan's air stream.
	void BlownFrame()
	{
		fan.Blow(hero);
		Frame();
	}
	// Frames until the hero's state is s (limit + 1 when never).
	template <typename Step>
	int FramesUntil(const CState* s, Step step, int limit = 200)
	{
		for (int i = 1; i <= limit; ++i)
		{
			step();
			if (State() == s)
				return i;
		}
		return limit + 1;
	}
	void StartFreeFall()
	{
		StartLevel();
		level->GetWorld().Course().type = LEVEL_TYPE_FALL;
		hero->ChangeState(CBaxFallStateFly::GetSingletonPtr());
		hero->SetPosition(hero->GetX(), kFloorY - 150.f);
	}

	CElectFan fan;
};
} // namespace

TEST_F(BlownHeroTest, TheFansAngleAndStrengthBecomeTheHerosAccelerationAgainstGravity)
{
	StartLevel();
	const float g = hero->Tuning().g;
	const float half = std::numbers::pi_v<float> / 2.f;
	struct Case
	{
		float angle, strength, ax, ay;
	} cases[] = {
	    {0.f, 0.f, 0.f, -4200.f + g}, // no strength of its own: the standard push
	    {half, 0.f, 3000.f, g},       // sideways
	    {0.f, 5000.f, 0.f, -5000.f + g},
	    {-half, 2000.f, -2000.f, g},
	};
	for (const Case& c : cases)
	{
		fan.SetStream(c.angle, c.strength);
		fan.Blow(hero);
		CWormStateBlown::UpdateBlownByFan(hero);
		hero->GetMessages().CleanMsgPool();
		EXPECT_NEAR(hero->GetA().X, c.ax, 0.5f) << c.angle << " " << c.strength;
		EXPECT_NEAR(hero->GetA().Y, c.ay, 0.5f) << c.angle << " " << c.strength;
	}
	// Without a message the push stays as it was.
	hero->SetA(1.f, 2.f);
	CWormStateBlown::UpdateBlownByFan(hero);
	EXPECT_EQ(hero->GetA(), zov::core::vector2df(1.f, 2.f));
}

TEST_F(BlownHeroTest, ABareHeroFloatsUpSteersAndNeitherShootsNorWhipsThenFallsOutAndLands)
{
	StartLevel();
	hero->SetBareState(true);
	ASSERT_EQ(FramesUntil(
	              CWormStateBlown::GetSingletonPtr(), [&] { BlownFrame(); }, 3),
	          1);
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::fall);
	for (int i = 0; i < 20; ++i)
		BlownFrame();
	EXPECT_LT(hero->GetY(), kFloorY - 40.f) << "the air lifts him";
	EXPECT_FALSE(hero->IsCanStand());
	EXPECT_GE(hero->GetV().Y, -CWormStateBlown::kSpeedBound);

	// The keys steer: right pushes him right.
	const float x = hero->GetX();
	Press(PAD_KEY_RIGHT);
	for (int i = 0; i < 10; ++i)
		BlownFrame();
	Lift(PAD_KEY_RIGHT);
	EXPECT_GT(hero->GetX(), x + 10.f);
	EXPECT_TRUE(hero->IsFace2Right());

	hero->Weapons().m_nAmmo[WP_SHOOT] = 100;
	Press(PAD_KEY_SHOOT);
	Press(PAD_KEY_WHIP);
	for (int i = 0; i < 5; ++i)
	{
		BlownFrame();
		EXPECT_EQ(State(), CWormStateBlown::GetSingletonPtr()) << "frame " << i;
	}
	Lift(PAD_KEY_SHOOT);
	Lift(PAD_KEY_WHIP);

	// Out of the stream: falling, then standing.
	Frame();
	EXPECT_EQ(State(), CWormStateJump::GetSingletonPtr());
	EXPECT_TRUE(hero->IsFlagSet(1));
	EXPECT_FLOAT_EQ(hero->m_VLimit.LowerRightCorner.Y, hero->Tuning().maxFallSpeedY);
	EXPECT_LE(FramesUntil(CWormStateWait::GetSingletonPtr(), [&] { Frame(); }), 200);
	EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
}

TEST_F(BlownHeroTest, HoldingShootFiresTheHangingGunBurstAndItsEndReturnsToTheFloat)
{
	StartLevel();
	CSaveState::SaveGameDifficulty(1);
	hero->Weapons().m_nAmmo[WP_SHOOT] = 100;
	BlownFrame();
	ASSERT_EQ(State(), CWormStateBlown::GetSingletonPtr());
	Press(PAD_KEY_SHOOT);
	BlownFrame();
	ASSERT_EQ(State(), CWormStateBlownShoot::GetSingletonPtr());
	for (int i = 0; i < 5; ++i)
		BlownFrame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::a48) << "forward, hanging";
	EXPECT_GT(CWormTestPeer::ShotsFired(*hero), 0);
	Lift(PAD_KEY_SHOOT);
	BlownFrame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::a49) << "the burst's end";
	EXPECT_LE(FramesUntil(
	              CWormStateBlown::GetSingletonPtr(), [&] { BlownFrame(); }, 20),
	          20);
}

TEST_F(BlownHeroTest, AWhipStrikeCarriesOnAcrossTheEdgeOfTheAirStream)
{
	StartLevel();
	BlownFrame();
	Press(PAD_KEY_WHIP);
	BlownFrame();
	Lift(PAD_KEY_WHIP);
	ASSERT_EQ(State(), CWormStateBlownWhip::GetSingletonPtr());
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::air_whip_start);
	for (int i = 0; i < 20 && hero->m_nAnim != BaxAllAnim::air_whip; ++i)
		BlownFrame();
	ASSERT_EQ(hero->m_nAnim, BaxAllAnim::air_whip);
	ASSERT_FALSE(hero->HasEnded());

	// The stream ends mid-strike: the air whip keeps the strike running.
	Frame();
	EXPECT_EQ(State(), CWormStateJumpAttack::GetSingletonPtr());
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::air_whip);
	EXPECT_TRUE(hero->IsFlagSet(1));
}

TEST_F(BlownHeroTest, FreeFallSteersAtFiveHundredAndStopsAtOnceOnRelease)
{
	StartFreeFall();
	struct Case
	{
		std::vector<int> keys;
		float vx, vy;
	} cases[] = {
	    {{PAD_KEY_LEFT, PAD_KEY_UP}, -500.f, -500.f},
	    {{PAD_KEY_RIGHT, PAD_KEY_DOWN}, 500.f, 500.f},
	    {{PAD_KEY_LEFT, PAD_KEY_RIGHT}, 500.f, 0.f}, // right wins
	    {{}, 0.f, 0.f},
	};
	for (const Case& c : cases)
	{
		// In the middle of the view's upper half, clear of the level's floor.
		const zov::core::rect<float> view = level->GetCameraRect();
		hero->SetPosition(hero->GetX(), (view.UpperLeftCorner.Y + view.getCenter().Y) / 2.f);
		for (int k : c.keys)
			Press(k);
		Frame();
		const zov::core::vector2df from = hero->GetWorldPos();
		Frame();
		EXPECT_FLOAT_EQ(hero->GetV().X, c.vx);
		EXPECT_FLOAT_EQ(hero->GetV().Y, c.vy);
		EXPECT_NEAR(hero->GetX() - from.X, c.vx * 0.016f, 0.01f);
		EXPECT_NEAR(hero->GetY() - from.Y, c.vy * 0.016f, 0.01f);
		for (int k : c.keys)
			Lift(k);
		Frame();
		EXPECT_EQ(hero->GetV(), zov::core::vector2df(0.f, 0.f)) << "released";
	}
	EXPECT_EQ(State(), CBaxFallStateFly::GetSingletonPtr());
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::free_fall);
}

TEST_F(BlownHeroTest, AFreeFallHitCostsOnceThenASecondUnharmedWhileTheSpeedDecays)
{
	StartFreeFall();
	CActor* enemy = Actors(herotest::kTarget).at(0);
	enemy->m_Type = RQ_MESSAGE_TAG_CHUNK;
	const int hp = hero->GetHP();
	Press(PAD_KEY_LEFT);
	Frame();
	hero->AddAttacker(enemy, 50, 2);
	Frame();
	EXPECT_EQ(hero->GetHP(), hp - 50);
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::fall_hit);
	EXPECT_FALSE(CWormTestPeer::Vulnerable(*hero));
	EXPECT_EQ(State(), CBaxFallStateFly::GetSingletonPtr()) << "no hurt state";

	// Released while unharmed, the side speed decays instead of stopping.
	Lift(PAD_KEY_LEFT);
	Frame();
	const float vx = hero->GetV().X;
	EXPECT_LT(vx, -400.f);
	Frame();
	EXPECT_NEAR(hero->GetV().X, vx * (1.f - 4.f * 0.016f), 1.f);

	// More hits within the second cost nothing.
	int frames = 3;
	for (; frames < 60; ++frames)
	{
		hero->AddAttacker(enemy, 50, 2);
		Frame();
	}
	EXPECT_EQ(hero->GetHP(), hp - 50);
	while (!CWormTestPeer::Vulnerable(*hero) && frames++ < 100)
		Frame();
	EXPECT_NEAR(frames * 16, 1000, 40);
	EXPECT_EQ(hero->GetV().X, 0.f);
	hero->AddAttacker(enemy, 50, 2);
	Frame();
	EXPECT_EQ(hero->GetHP(), hp - 100);
}

TEST_F(BlownHeroTest, FreeFallHitThenRecoverAnimationsAndTheGlideOnAReleasedJump)
{
	StartFreeFall();
	CActor* enemy = Actors(herotest::kTarget).at(0);
	enemy->m_Type = RQ_MESSAGE_TAG_CHUNK;
	hero->AddAttacker(enemy, 10, 2);
	Frame();
	ASSERT_EQ(hero->m_nAnim, BaxAllAnim::fall_hit);
	for (int i = 0; i < 30 && hero->m_nAnim == BaxAllAnim::fall_hit; ++i)
		Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::fall_recover);
	int frames = 0;
	while (hero->m_nAnim == BaxAllAnim::fall_recover && frames++ < 100)
		Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::free_fall);

	// A released jump key during the hit turns it into the glide, which a
	// further hit turns back.
	Press(PAD_KEY_JUMP);
	Frame();
	hero->AddAttacker(enemy, 10, 2);
	Frame();
	ASSERT_EQ(hero->m_nAnim, BaxAllAnim::fall_hit);
	Lift(PAD_KEY_JUMP);
	Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::a67);
	hero->AddAttacker(enemy, 10, 2);
	Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::fall_hit);
}

TEST_F(BlownHeroTest, FreeFallGunAndWhipWorkBareAndReturnToTheFall)
{
	StartFreeFall();
	hero->SetBareState(true);
	hero->Weapons().m_nAmmo[WP_SHOOT] = 100;
	Press(PAD_KEY_SHOOT);
	Frame();
	ASSERT_EQ(State(), CBaxFallStateShoot::GetSingletonPtr());
	Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::free_fall_shoot);
	for (int i = 0; i < 5; ++i)
		Frame();
	EXPECT_GT(CWormTestPeer::ShotsFired(*hero), 0);
	Lift(PAD_KEY_SHOOT);
	Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::free_fall);
	EXPECT_LE(FramesUntil(
	              CBaxFallStateFly::GetSingletonPtr(), [&] { Frame(); }, 10),
	          10);

	Press(PAD_KEY_WHIP);
	Frame();
	Lift(PAD_KEY_WHIP);
	ASSERT_EQ(State(), CBaxFallStateWhip::GetSingletonPtr());
	EXPECT_LE(FramesUntil(
	              CBaxFallStateFly::GetSingletonPtr(), [&] { Frame(); }, 60),
	          60);
}

TEST_F(BlownHeroTest, AFreeFallLevelHandsTheNewLifeToTheFallAndKeepsHimInTheCamerasHeight)
{
	StartLevel();
	level->GetWorld().Course().type = LEVEL_TYPE_FALL;
	hero->ChangeState(CWormStateInit::GetSingletonPtr());
	Frame();
	EXPECT_EQ(State(), CBaxFallStateFly::GetSingletonPtr());

	// Held up at the top edge he stays on it; x is free.
	Press(PAD_KEY_UP);
	Press(PAD_KEY_RIGHT);
	// Until he rises no more (a following camera takes him further up).
	float before = 0.f;
	int frames = 0;
	do
	{
		before = hero->GetY();
		Frame();
	} while (hero->GetY() != before && ++frames < 300);
	for (int i = 0; i < 10; ++i)
		Frame();
	const zov::core::rect<float> view = level->GetCameraRect();
	EXPECT_GE(hero->GetY(), view.UpperLeftCorner.Y - 8.f);
	EXPECT_LE(hero->GetY(), view.UpperLeftCorner.Y + 8.f);
}
