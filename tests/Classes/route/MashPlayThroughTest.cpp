// A fight must be fought: a player who holds one way and presses jump and
// fire at a steady beat, never looking at the screen, wins no boss level. Each
// boss level is a row of the table below; a level's fight that falls to the
// beat needs more of the player (a dodge, a target that must be faced, a
// weak spot open only at times) until its row passes.
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
struct MashCase
{
	const char* level;
	// Longer than a won fight takes on its committed play-through.
	int frames;
};

// The boss levels. Add a row for each boss level.
const MashCase kBossLevels[] = {
    {"scrapton_heap", 9000},
    {"scrapton_truck", 7200},
    {"gorvane", 7200},
};

// The beat: jump and fire pressed in turn, a few frames each, all the fight.
constexpr int kBeatFrames = 24;

std::set<SDL_Keycode> MashKeys(const char* hold, int frame)
{
	std::set<SDL_Keycode> keys = route::Hold(hold);
	const int beat = frame % kBeatFrames;
	if (beat < 4)
		keys.insert(route::GameKey("Jump"));
	else if (beat >= kBeatFrames / 2 && beat < kBeatFrames / 2 + 4)
		keys.insert(route::GameKey("Shoot"));
	return keys;
}

// No key held until the level has loaded; its tutorial picture tapped away.
void ToTheFight(route::RouteGame& game)
{
	std::string why;
	bool touching = false;
	for (int i = 0; i < 600 && game.Running(why) && !(game.Level() && game.Level()->IsLoadingEnded()); ++i)
	{
		touching = game.Level() && game.Level()->IsTutorialPictureShown() && !touching;
		game.Frame({}, touching);
	}
}

class MashFight : public testing::TestWithParam<MashCase>
{
};
} // namespace

TEST_P(MashFight, HoldingOneWayWithJumpAndFireAtABeatWinsNothing)
{
	const MashCase& c = GetParam();
	for (const char* hold : {"Right", "Left"})
	{
		SCOPED_TRACE(hold);
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), c.level);
		ToTheFight(game);
		ASSERT_NE(game.Level(), nullptr);
		std::string why;
		bool won = false;
		for (int i = 0; i < c.frames && !won && game.Running(why) && game.Level(); ++i)
		{
			game.Frame(MashKeys(hold, i));
			const GSLevel* level = game.Level();
			won = level && level->IsEnded() && level->IsWon();
		}
		EXPECT_FALSE(won) << c.level << " won by the beat";
	}
}

INSTANTIATE_TEST_SUITE_P(BossLevels, MashFight, testing::ValuesIn(kBossLevels),
                         [](const testing::TestParamInfo<MashCase>& info)
                         { return std::string(info.param.level); });
