// The three boss arenas are fights, not rhythms: a hero who holds one way
// and presses jump and fire at a steady beat from the level's start never
// wins one: within two minutes the boss still stands, or he has lost his
// lives.
#include "AI/Hero/CWorm.h"
#include "BotScript.h"
#include "Common/Math.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace boss_beat
{
struct BeatCase
{
	const char* level;
	// The way he holds: into the arena.
	const char* way;
};

// Two minutes of play on the fixed 16 ms step.
constexpr int kFrames = 7500;
// Jump and fire are pressed together for 6 frames of every 24.
constexpr int kBeat = 24, kPress = 6;

class SteadyBeat : public testing::TestWithParam<BeatCase>
{
};

TEST_P(SteadyBeat, NeverWinsTheFight)
{
	const BeatCase& c = GetParam();
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), c.level);
	const route::BotScript::Bot beat = [&](GSLevel&, const CWorm&, int frame)
	{
		std::set<SDL_Keycode> keys = route::Hold(c.way);
		if (frame % kBeat < kPress)
		{
			keys.insert(route::GameKey("Jump"));
			keys.insert(route::GameKey("Shoot"));
		}
		return keys;
	};
	std::string why;
	int frame = 0;
	for (; frame < kFrames && game.Running(why) && game.Level() && !game.Level()->IsEnded(); ++frame)
		route::BotScript::Frame(game, beat, frame);
	const bool won = game.Level() && game.Level()->IsEnded() && game.Level()->IsWon();
	EXPECT_FALSE(won) << c.level << " won by the beat at frame " << frame;
}

INSTANTIATE_TEST_SUITE_P(BossArenas, SteadyBeat,
                         testing::Values(BeatCase{"grimtabBoss", "Right"}, BeatCase{"lab_03", "Right"},
                                         BeatCase{"organ", "Left"}),
                         [](const testing::TestParamInfo<BeatCase>& info)
                         { return std::string(info.param.level); });
} // namespace boss_beat
