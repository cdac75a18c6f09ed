// The rocket hero on a test-built race: his speed law, the ball's boost, the
// stun after a rock, the keyboard's tilt and jolt, and the hand-over at the
// finish, won or lost.
#include "ActorLevelFixture.h"
#include "CFlyWormTestPeer.h"
#include "CSpaceGorVaneTestPeer.h"
#include "SpaceLevelFixture.h"

#include "AI/Space/CSpaceObject.h"
#include "Common/IPhonePad.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "GameState/GSIGMMenu.h"
#include "MediaPlayer/InGameMediaPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

using spacetest::Record;

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

class FlyWormTest : public spacetest::SpaceLevelTestOn<qm_test::ActorLevelTest>
{
protected:
	CFlyWorm* Start()
	{
		StartRace({});
		CFlyWorm* hero = Hero();
		EXPECT_NE(hero, nullptr);
		return hero;
	}
};
} // namespace

TEST_F(FlyWormTest, BuildsSpeedToTheMaximumAt1400PerSecond)
{
	CFlyWorm* hero = Start();
	ASSERT_NE(hero, nullptr);
	CFlyWormTestPeer::Distance(*hero) = 0.f;
	hero->ChangeState(CWormStateFlyInit::GetSingletonPtr());
	Frame();
	EXPECT_FLOAT_EQ(hero->Speed(), -3022.4f);
	EXPECT_NEAR(hero->Distance(), -48.18f, 0.01f);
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
	Frames(187);
	EXPECT_EQ(hero->m_pCurrentState, CWormStateFlyInvincible::GetSingletonPtr());
	Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateFlyNormal::GetSingletonPtr()) << "over in frame 189";
	Press(PAD_KEY_JUMP);
	Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateFlyNormal::GetSingletonPtr()) << "no shield left";
}

struct ArrivalCase
{
	bool rivalFirst;
	const wchar_t* next;
	int preLevel;
	// The big text the finish shows (English), or -1.
	int text;
	// Frames from the finish to the level's end (fewest, most), and most of them with the hero out of the
	// view.
	int minFrames, frames, gone;
};

class FlyWormArrivalTest : public FlyWormTest, public ::testing::WithParamInterface<ArrivalCase>
{
};

TEST_P(FlyWormArrivalTest, ThePassedFinishDecidesTheNextLevel)
{
	const ArrivalCase c = GetParam();
	CFlyWorm* hero = Start();
	ASSERT_NE(hero, nullptr);
	CCurrentLevel::m_preLevelId = 2;
	if (c.rivalFirst)
		CSpaceGorVaneTestPeer::FinishTime(*Rival()) = 1234;
	CFlyWormTestPeer::Distance(*hero) = SpaceRace::Manager(level)->GetWholeDistance() * 10.f + 1.f;
	Frame();
	EXPECT_TRUE(hero->HasArrived());
	EXPECT_EQ(hero->HasWon(), !c.rivalFirst);
	// The hero stays in the view through his flight after the finish: the
	// won race ends on his victory pose, the lost one as he has fallen out.
	int frames = 0, lastSeen = 0, text = -1;
	for (; frames < 2000 && !level->IsEnded(); ++frames)
	{
		Frame();
		text = std::max(text, level->GetTextEffectAnimation());
		const bool seen = std::fabs(hero->GetY() - CFlyWorm::CameraY(level)) < SCREEN_HEIGHT / 2 + 64 &&
		                  std::fabs(hero->GetX() - CFlyWorm::CameraX(level)) < SCREEN_WIDTH / 2 + 64;
		if (seen)
			lastSeen = frames;
	}
	ASSERT_TRUE(level->IsEnded());
	EXPECT_STREQ(CLevelTable::GetLevelName(CCurrentLevel::m_nextLevelId), c.next);
	EXPECT_EQ(CCurrentLevel::m_preLevelId, c.preLevel);
	EXPECT_EQ(text, c.text);
	std::printf("finish %s: level ended after %d frames, %d of them with the hero gone\n",
	            c.rivalFirst ? "lost" : "won", frames, frames - lastSeen);
	EXPECT_LE(frames - lastSeen, c.gone) << "frames of an empty view before the level ends";
	EXPECT_GE(frames, c.minFrames) << "the flight after the finish, in frames";
	EXPECT_LE(frames, c.frames) << "the flight after the finish, in frames";
}

INSTANTIATE_TEST_SUITE_P(Race, FlyWormArrivalTest,
                         // The race's end runs straight into its card: the won lap
                         // round the view's centre, or the lost fall off its lower
                         // left at 300 px/s down the diagonal, and no empty view.
                         ::testing::Values(ArrivalCase{false, L"space_2", 2, -1, 30, 120, 3},
                                           ArrivalCase{true, L"gorvane", 1, CFlyWorm::kTextRaceLost, 120, 200,
                                                       8}));

TEST_F(FlyWormTest, LeavingThePauseMenuAtTheRacesEndKeepsTheMusicPlayerHidden)
{
	const struct
	{
		const char* name;
		CState* state;
		int music;
	} cases[] = {
	    {"racing", CWormStateFlyNormal::GetSingletonPtr(), InGameMediaPlayer::STATE_ICON},
	    {"won", CWormStateFlyWin::GetSingletonPtr(), InGameMediaPlayer::STATE_HIDDEN},
	    {"lost", CWormStateFlyLose::GetSingletonPtr(), InGameMediaPlayer::STATE_HIDDEN},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		CFlyWorm* hero = Start();
		ASSERT_NE(hero, nullptr);
		hero->ChangeState(c.state);
		GSIGMMenu menu;
		menu.Exit();
		EXPECT_EQ(menu.GetExitMusicState(), c.music);
	}
}
