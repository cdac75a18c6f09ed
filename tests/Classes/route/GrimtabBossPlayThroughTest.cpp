// The cat boss's level played as CI plays it: headless on the fixed step, by
// its committed input script (lava/grimtabBoss.won.input beside its map),
// from the walk to the pillar to the cat's last life in arena B. The route
// driver cannot play this fight: the cat shows itself only when it leaps, and
// is struck only where it lands and slides at him.
//
// The script is what a fighting bot pressed (route::CatFighter: it sees the
// cat only as a player does, once it leaps out of hiding, and answers a
// player's reaction time later). After a change to the arena or to the cat's
// or the hero's tuning, record it again by running the test with
// QM_RECORD_CAT_SCRIPT set to a folder: the bot then plays the level and
// writes its script there.
#include "AI/Lava/CGrimtab.h"
#include "BotScript.h"
#include "CatFighter.h"
#include "Common/Math.h"
#include "FightEnd.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
constexpr int kMaxFrames = 9000;
// After the last hit the cat floats up out of the view (100 px/s) before
// the level ends.
constexpr int kAfterScript = 900;

std::filesystem::path ScriptPath()
{
	return std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "lava" / "grimtabBoss.won.input";
}

route::BotScript FightScript()
{
	return {ScriptPath(),
	        "QM_RECORD_CAT_SCRIPT",
	        {"grimtabBoss won: the pillar whipped down, the cat of arena B whipped as it lands, nine",
	         "times; played on the fixed 16 ms step from the level's start (build/Classes/quillmoth",
	         "--headless --fixed-step --level grimtabBoss --input THIS); recorded by",
	         "GrimtabBossPlayThroughTest's fighting bot."},
	        kMaxFrames,
	        kAfterScript};
}
} // namespace

// Nine hits in the cat's landings, the fires jumped: the level is won with
// the hero alive, and the game goes on to the next level.
TEST(LevelPlayThrough, GrimtabBoss)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "grimtabBoss");
	route::CatFighter bot;
	route::FightEnd end;
	FightScript().Run(
	    game, [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
	    [&](int frame)
	    {
		    end.Observe(game, game.Level() ? route::CatFighter::HuntingCat(*game.Level()) : nullptr, frame);
		    return end.ended;
	    },
	    end.failure);
	std::printf("grimtabBoss: ended %d, won %d after %d frames, hero HP %d, cat lives %d\n", end.ended,
	            end.won, end.frames, end.heroHp, end.foeHp);
	game.WriteEndScreenshot((std::filesystem::current_path() / "grimtabBoss-script-end.png").string());
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	EXPECT_TRUE(end.ended);
	EXPECT_TRUE(end.won);
	EXPECT_EQ(end.foeHp, 0);
	EXPECT_GT(end.heroHp, 0);
}
