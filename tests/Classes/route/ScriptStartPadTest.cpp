// The levels played by a bot's script rather than a route: where the hero
// starts, no button of the on-screen pad covers him (the route play-throughs
// check the same as they play).
#include "BotScript.h"
#include "Common/Math.h"
#include "GameState/GSLevel.h"
#include "PadCover.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// Long enough for the level to load and the camera to settle on him.
constexpr int kIdleFrames = 300;

class ScriptStartPad : public ::testing::TestWithParam<const char*>
{
};
} // namespace

TEST_P(ScriptStartPad, NoPadButtonOverTheHero)
{
	const std::string level = GetParam();
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), level);
	route::PadCover pad;
	std::string why;
	const route::BotScript::Bot idle = [](GSLevel&, const CWorm&, int) { return std::set<SDL_Keycode>{}; };
	for (int i = 0; i < kIdleFrames && game.Running(why); ++i)
	{
		route::BotScript::Frame(game, idle, i);
		if (game.Level() && game.Level()->IsLoadingEnded())
			pad.Observe(game);
	}
	ASSERT_TRUE(why.empty()) << why;
	EXPECT_FALSE(pad.atStart) << "a pad button covers the hero's start at " << pad.atStart->X << ", "
	                          << pad.atStart->Y;
}

INSTANTIATE_TEST_SUITE_P(BotScriptLevels, ScriptStartPad,
                         ::testing::Values("grimtabBoss", "organ", "lab_01", "lab_03"));
