// The rocket hero at the race's end on the running level state: the hand-over
// at the finish, won or lost, and the pause menu over the race's end.
#include "../../AI/Space/FlyWormFixture.h"
#include "ActorLevelStateFixture.h"
#include "CFlyWormTestPeer.h"
#include "CSpaceGorVaneTestPeer.h"

#include "AI/Space/CSpaceObject.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "GameState/GSIGMMenu.h"
#include "MediaPlayer/InGameMediaPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
class FlyWormTest : public spacetest::FlyWormTestOn<qm_test::ActorLevelTest>
{
};
} // namespace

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
