// The built space races played as CI plays them: headless on the fixed step,
// each race is won with no input at all and hands over to the next level of
// the table; holding Left steers the hero into the rock lane at the tube's
// left wall, and that race is lost to the rival, which leads to the crow's
// level with the race remembered.
#include "RouteGame.h"
#include "RouteLevel.h"

#include "AI/Hero/CFlyWorm.h"
#include "Game/Game.h"
#include "GameState/GSLevel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace
{
struct RaceEnd
{
	bool ended = false;
	int next = -1;
	// The race's own index, the crow's and the remembered race, as the running table gives them.
	int current = -1;
	int crow = -1;
	int preLevel = -1;
	int frames = 0;
	std::string failure;
};

// Runs the race until its level ends, tapping away the help picture.
RaceEnd Race(const std::string& level, const std::set<SDL_Keycode>& held)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), level);
	RaceEnd end;
	for (int frame = 0; frame < 6000; ++frame)
	{
		if (!game.Running(end.failure))
			return end;
		GSLevel* running = game.Level();
		const bool help = running && running->IsTutorialPictureShown();
		game.Frame(running && running->IsLoadingEnded() ? held : std::set<SDL_Keycode>{},
		           help && frame % 2 == 0);
		running = game.Level();
		if (running && running->IsEnded())
		{
			end.ended = true;
			end.next = Game::m_nextLevelId;
			end.current = Game::GetCurLevelId();
			end.crow = Game::GetLevelIdxByName(L"gorvane");
			end.preLevel = Game::m_preLevelId;
			end.frames = frame;
			break;
		}
	}
	game.WriteScreenshot((std::filesystem::current_path() / (level + "-race-end.png")).string());
	return end;
}

class RacePlayThrough : public ::testing::TestWithParam<int>
{
};
} // namespace

TEST_P(RacePlayThrough, IsWonWithNoInputIntoTheNextLevel)
{
	const std::string level = "space_" + std::to_string(GetParam());
	const RaceEnd end = Race(level, {});
	std::printf("%s: ended %d after %d frames, next level %d\n", level.c_str(), end.ended, end.frames,
	            end.next);
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	ASSERT_TRUE(end.ended);
	EXPECT_EQ(end.next, end.current + 1);
}

INSTANTIATE_TEST_SUITE_P(Races, RacePlayThrough, ::testing::Range(1, 8));

TEST(RaceLost, HoldingLeftInTheRockLaneLosesToTheRivalAndLeadsToTheCrow)
{
	const RaceEnd end = Race("space_1", {SDLK_LEFT});
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	ASSERT_TRUE(end.ended);
	EXPECT_EQ(end.next, end.crow);
	EXPECT_EQ(end.preLevel, end.current);
}
