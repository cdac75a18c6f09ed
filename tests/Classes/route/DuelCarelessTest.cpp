// The rope duel's first round on easy (the difficulty a new game plays) is
// lost to every careless beat: a hop on a beat with the whip, the gun or
// every button, holding one way or nothing, never looking at the opponent.
#include "AI/Bungee/CBungeeWorm.h"
#include "DuelFighter.h"
#include "GameState/GSLevel.h"
#include "MashBeat.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{
// Well past the time the fighting bot takes for one round on any difficulty.
constexpr int kFrames = 4800;

// The first round on easy (the difficulty a new game plays) against beats of
// other periods than the mash table's: a hop of a fifth of the beat, with
// the whip, the gun or every button on the half beat. The period is frames.
struct CarelessBeat
{
	route::Beat beat;
	int period;
};

std::set<SDL_Keycode> CarelessKeys(const char* hold, const CarelessBeat& b, int frame)
{
	std::set<SDL_Keycode> keys;
	if (hold)
		keys = route::Hold(hold);
	const int half = b.period / 2;
	if (frame % b.period < b.period / 5)
		keys.insert(route::GameKey("Jump"));
	const bool whip = b.beat == route::Beat::JumpWhip || b.beat == route::Beat::Every;
	const bool fire = b.beat == route::Beat::JumpFire || b.beat == route::Beat::Every;
	if (whip && frame % half < 4)
		keys.insert(route::GameKey("Whip"));
	if (fire && (frame + (whip ? half / 2 : 0)) % half < 4)
		keys.insert(route::GameKey("Shoot"));
	if (b.beat == route::Beat::Every && frame % (2 * b.period) >= b.period * 3 / 2)
		keys.insert(route::GameKey("Up"));
	return keys;
}

class DuelCareless : public testing::TestWithParam<int>
{
};
} // namespace

// Easy stays kinder through the opponent's hit points, not through a first
// round that a hop on a beat wins.
TEST_P(DuelCareless, NoBeatWinsTheFirstRoundOnEasy)
{
	const int period = GetParam();
	for (const char* hold : {"Right", "Left", static_cast<const char*>(nullptr)})
		for (route::Beat beat : route::kBeats)
		{
			const std::string pattern = std::string(hold ? hold : "nothing") + " held, " +
			                            route::BeatName(beat) + " beat of " + std::to_string(period) +
			                            " frames";
			SCOPED_TRACE(pattern);
			route::RouteLevel files;
			route::RouteGame game(files.GameDir(), "bungee_01", 0);
			std::string why;
			int frame = 0;
			bool wonRound = false;
			for (; frame < kFrames && game.Running(why) && !wonRound; ++frame)
			{
				GSLevel* level = game.Level();
				const bool help = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
				if (level && level->IsLoadingEnded())
					wonRound = level->GetRoundNumber() != 0 || (level->IsEnded() && level->IsWon());
				game.Frame(help ? std::set<SDL_Keycode>{} : CarelessKeys(hold, {beat, period}, frame),
				           help && frame % 2 == 0);
			}
			std::printf("bungee_01 on easy, %s: %s at frame %d\n", pattern.c_str(),
			            wonRound ? "WON" : "not won", frame);
			EXPECT_TRUE(why.empty()) << why;
			EXPECT_FALSE(wonRound) << pattern << " won the first round at frame " << frame;
		}
}

INSTANTIATE_TEST_SUITE_P(Rounds, DuelCareless, testing::Values(18, 24, 30, 36),
                         [](const testing::TestParamInfo<int>& info)
                         { return "bungee_01_Easy_beat" + std::to_string(info.param); });
