// Checkpoints, rebirth points and the heroes' status carried between levels.

#include "../GameFixture.h"
#include "Game/CCurrentLevel.h"
#include "Game/Save/CSaveState.h"

#include <gtest/gtest.h>

using qm_test::FakeLevel;
using CheckPoints = qm_test::SaveStateTest;
using RebirthPoints = qm_test::SaveStateTest;
using LevelData = qm_test::SaveStateTest;

namespace
{
MAINPLAYER_CHECK_POINT Point(int id, float x, float y)
{
	return MAINPLAYER_CHECK_POINT{id, x, y, 5};
}
} // namespace

TEST_F(CheckPoints, APointForALaterPlayerPadsTheSlotsBefore)
{
	const auto p = Point(7, 10.f, 20.f);
	CSaveState::SaveCheckPoint(2, &p);
	const auto& points = CSaveState::m_saveData[0].checkPoints;
	ASSERT_EQ(3u, points.size());
	EXPECT_EQ(-1, points[0].checkPointID);
	EXPECT_EQ(-1, points[1].checkPointID);
	EXPECT_EQ(7, points[2].checkPointID);
	EXPECT_EQ(5, points[2].extra);
	EXPECT_TRUE(CSaveState::IsCheckPointActivated(7, 2));
	// -1 as the player asks whether any player has the checkpoint; player 9 has no slot and gets
	// false.
	EXPECT_TRUE(CSaveState::IsCheckPointActivated(7, -1));
	EXPECT_FALSE(CSaveState::IsCheckPointActivated(7, 1));
	EXPECT_FALSE(CSaveState::IsCheckPointActivated(7, 9));
	EXPECT_FALSE(CSaveState::IsCheckPointActivated(-1, 0)) << "padding slots are no checkpoint";
}

TEST_F(CheckPoints, LoadingPlacesTheHeroesAndCleaningForgetsThem)
{
	FakeLevel level(2);
	CCurrentLevel::RegisterCurrentLevel(nullptr, &level);
	CSaveState::LoadCheckPoint(-1);
	// A hero of a FakeLevel starts at -1, so finding that value again shows that the load left it
	// alone.
	EXPECT_FLOAT_EQ(-1.f, level.heroes[0].x) << "nothing before a checkpoint";

	const auto first = Point(3, 100.f, 200.f);
	const auto second = Point(4, 300.f, 400.f);
	CSaveState::SaveCheckPoint(0, &first);
	CSaveState::SaveCheckPoint(1, &second);
	// Two heroes: each checkpoint is also a rebirth point.
	EXPECT_FLOAT_EQ(300.f, CSaveState::GetRebirthPoint(1).X);

	CSaveState::LoadCheckPoint(-1);
	EXPECT_FLOAT_EQ(100.f, level.heroes[0].x);
	EXPECT_FLOAT_EQ(400.f, level.heroes[1].y);

	// The same id 3 at another place: the first position, 100, is kept, because the id alone
	// decides whether a checkpoint is new.
	const auto moved = Point(3, 1.f, 1.f);
	CSaveState::SaveCheckPoint(0, &moved);
	CSaveState::LoadCheckPoint(0);
	EXPECT_FLOAT_EQ(100.f, level.heroes[0].x) << "the same checkpoint again changes nothing";

	// Player 1 alone is cleared here; the -1 further down clears all players.
	CSaveState::CleanCheckPointData(1);
	EXPECT_FALSE(CSaveState::IsCheckPointActivated(4, -1));
	EXPECT_TRUE(CSaveState::IsCheckPointActivated(3, 0));
	CSaveState::CleanCheckPointData(-1);
	EXPECT_FALSE(CSaveState::IsCheckPointActivated(3, 0));
	EXPECT_TRUE(CSaveState::m_saveData[0].checkPoints.empty());
	// level is a local, and the registered pointer would outlive it.
	CCurrentLevel::RegisterCurrentLevel(nullptr, nullptr);
}

TEST_F(RebirthPoints, FillUpToThePlayerAndAnswerNothingWithoutData)
{
	EXPECT_EQ(0, CSaveState::GetRebirthPointTime(0));
	const MAINPLAYER_REBIRTH_POINT point{1234, 5.f, 6.f};
	// Saving for player 1 also fills the missing slot 0 with the same point, unlike checkpoints,
	// whose padding is an empty entry with id -1.
	CSaveState::SaveRebirthPoint(1, &point);
	ASSERT_EQ(2u, CSaveState::m_saveData[0].rebirthPoints.size());
	EXPECT_EQ(1234, CSaveState::GetRebirthPointTime(0));
	EXPECT_EQ(1234, CSaveState::GetRebirthPointTime(1));
	// Slot 5 does not exist and answers with a zero coordinate instead of reading past the end.
	EXPECT_FLOAT_EQ(0.f, CSaveState::GetRebirthPoint(5).X);

	FakeLevel level(2);
	CCurrentLevel::RegisterCurrentLevel(nullptr, &level);
	CSaveState::LoadRebirthPoint(1);
	EXPECT_FLOAT_EQ(6.f, level.heroes[1].y);
	EXPECT_FLOAT_EQ(-1.f, level.heroes[0].y);
	CSaveState::CleanRebirthPointData();
	EXPECT_EQ(0, CSaveState::GetRebirthPointTime(1));
	CCurrentLevel::RegisterCurrentLevel(nullptr, nullptr);
}

TEST_F(LevelData, HeroStatusIsCarriedIntoTheNextLevel)
{
	FakeLevel before(2);
	before.heroes[0].lives = 4;
	before.heroes[0].hp = 50;
	before.heroes[0].counter = 9;
	before.heroes[1].lives = 0;
	before.heroes[1].hp = 0;
	before.heroes[1].ammo[2] = -5;
	CCurrentLevel::RegisterCurrentLevel(nullptr, &before);
	// false keeps the counter of 9 in the saved status; the later call with true saves it as 0.
	CSaveState::SaveLevelData(false);

	// Three heroes meet two saved entries, so the third shows what happens without one.
	FakeLevel after(3);
	CCurrentLevel::RegisterCurrentLevel(nullptr, &after);
	CSaveState::LoadLevelData(true);
	EXPECT_EQ(4, after.heroes[0].lives);
	EXPECT_EQ(9, after.heroes[0].counter);
	EXPECT_EQ(3, after.heroes[0].ammo[2]);
	EXPECT_EQ(0, after.heroes[1].ammo[2]) << "negative ammunition restores as 0";
	EXPECT_EQ(3, after.heroes[2].lives) << "no entry: untouched";
	// Hero 1 was saved with no lives and no hp, so loading puts it into the new level as killed.
	EXPECT_EQ((std::vector<int>{1}), after.killed);

	CCurrentLevel::RegisterCurrentLevel(nullptr, &before);
	CSaveState::SaveLevelData(true);
	FakeLevel again(1);
	CCurrentLevel::RegisterCurrentLevel(nullptr, &again);
	CSaveState::LoadLevelData(false);
	EXPECT_EQ(7, again.heroes[0].counter) << "counter not restored when not asked";
	CSaveState::LoadLevelData(true);
	EXPECT_EQ(0, again.heroes[0].counter) << "it was saved reset";

	// This acts on the hero in the registered level: again.heroes[0] gets 10 lives.
	CSaveState::ResetPlayerData(0);
	EXPECT_EQ(10, again.heroes[0].lives);
	CSaveState::CleanLevelData();
	// A value that the load has to leave alone, now that the saved entries are gone.
	again.heroes[0].lives = 1;
	CSaveState::LoadLevelData(true);
	EXPECT_EQ(1, again.heroes[0].lives);
	CCurrentLevel::RegisterCurrentLevel(nullptr, nullptr);
}
