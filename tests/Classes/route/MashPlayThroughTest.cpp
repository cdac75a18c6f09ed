// A level must be played: a player who holds one way and presses jump and
// fire at a steady beat, never looking at the screen, wins no boss level and
// no main level after the first. Each level is a row of the table below; a
// level that falls to the beat needs more of the player (a turn back, a
// whip, a wait, a target that must be faced) until its row passes. Pictures
// and hints are tapped away as a player would; the beat goes on under them.
#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace
{
struct MashCase
{
	const char* level;
	// Longer than the level's clean route takes, with every life the hero has.
	int frames;
};

const MashCase kMashLevels[] = {
    // The boss fights.
    {"scrapton_heap", 9000},
    {"scrapton_truck", 7200},
    {"gorvane", 7200},
    {"grimtabBoss", 7500},
    {"lab_03", 7500},
    {"organ", 7500},
    // The main levels after the first.
    {"newScrapton2", 9000},
    {"scrapton_drop", 3600},
    {"puppy", 9000},
    {"murk_1", 9000},
    {"murk_2", 9000},
    {"underWater_1", 10000},
    {"underWater_2", 10000},
    {"lab_01", 12000},
    {"lab_02", 9000},
    {"elect_01", 12000},
    {"elect_02", 12000},
    {"thorn_01", 9000},
    {"thorn_02", 12000},
};

// The beat: jump held 8 frames of every 40, fire 4 of every 20.
std::set<SDL_Keycode> MashKeys(const char* hold, int frame)
{
	std::set<SDL_Keycode> keys = route::Hold(hold);
	if (frame % 40 < 8)
		keys.insert(route::GameKey("Jump"));
	if (frame % 20 < 4)
		keys.insert(route::GameKey("Shoot"));
	return keys;
}

class MashPlay : public testing::TestWithParam<MashCase>
{
};
} // namespace

TEST_P(MashPlay, HoldingOneWayWithJumpAndFireAtABeatWinsNothing)
{
	const MashCase& c = GetParam();
	for (const char* hold : {"Right", "Left"})
	{
		SCOPED_TRACE(hold);
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), c.level);
		std::string why;
		bool touching = false, everInLevel = false;
		// No key held until the level has loaded, its picture tapped away.
		for (int i = 0; i < 600 && game.Running(why) && !(game.Level() && game.Level()->IsLoadingEnded());
		     ++i)
		{
			touching = game.Level() && game.Level()->IsTutorialPictureShown() && !touching;
			game.Frame({}, touching);
		}
		touching = false;
		float furthest = 0.f, nearest = 1e9f;
		for (int frame = 0; frame < c.frames && game.Running(why); ++frame)
		{
			const GSLevel* level = game.Level();
			if (level)
			{
				everInLevel = true;
				ASSERT_FALSE(level->IsEnded() && level->IsWon())
				    << c.level << " won by the beat at frame " << frame;
			}
			if (const CWorm* hero = game.Hero())
			{
				furthest = std::max(furthest, hero->GetX());
				nearest = std::min(nearest, hero->GetX());
			}
			const bool tap = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
			touching = tap && !touching;
			game.Frame(MashKeys(hold, frame), touching);
		}
		std::printf("%s held %s: x from %.0f to %.0f\n", c.level, hold, nearest, furthest);
		EXPECT_TRUE(everInLevel);
	}
}

INSTANTIATE_TEST_SUITE_P(Levels, MashPlay, testing::ValuesIn(kMashLevels),
                         [](const testing::TestParamInfo<MashCase>& info)
                         { return std::string(info.param.level); });
