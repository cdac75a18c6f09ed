// The flying chicken's hall (lab/lab_03) played as CI plays it: headless on
// the fixed step, by its committed input script (lab_03.won.input beside its
// map): the walk in, then the fight until the chicken's death ends the
// level. The route driver cannot play it: the chicken flies after the hero,
// and its bombs must be run from as they drop.
//
// The script is what a fighting bot pressed (route::ChickenFighter: it sees
// what a player sees and answers a bomb a player's reaction time after it
// drops). After a change to the hall or to the chicken's or the hero's
// tuning, record it again by running the test with QM_RECORD_CHICKEN_SCRIPT
// set to a folder: the bot then plays the level and writes its script there.
#include "AI/Hero/CWorm.h"
#include "AI/Lab/CFlyChicken.h"
#include "BotScript.h"
#include "ChickenFighter.h"
#include "Common/Math.h"
#include "FightEnd.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

// Named: the route tests are built as one unit with the cat's.
namespace chicken_fight
{
constexpr int kMaxFrames = 12000;
// The crash after the last hit lasts two seconds.
constexpr int kAfterScript = 300;

std::filesystem::path ScriptPath()
{
	return std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "lab" / "lab_03.won.input";
}

// The level draws its actors in its list's order, the later over the earlier.
bool DrawnOver(GSLevel& level, const CActor* top, const CActor* below)
{
	const std::vector<CActor*>& all = level.GetAllActors();
	const auto t = std::find(all.begin(), all.end(), top);
	const auto b = std::find(all.begin(), all.end(), below);
	return t != all.end() && b != all.end() && t > b;
}

route::BotScript FightScript()
{
	return {ScriptPath(),
	        "QM_RECORD_CHICKEN_SCRIPT",
	        {"lab_03 won: the walk into the hall, the flying chicken whipped down, its bombs run",
	         "from; played on the fixed 16 ms step from the level's start (build/Classes/quillmoth",
	         "--headless --fixed-step --level lab_03 --input THIS); recorded by",
	         "FlyChickenPlayThroughTest's fighting bot."},
	        kMaxFrames,
	        kAfterScript};
}
} // namespace chicken_fight

// The chicken whipped down, its bombs run from: its death ends the level,
// won, with the hero alive.
TEST(LevelPlayThrough, Lab03)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_03");
	route::ChickenFighter bot;
	route::FightEnd end;
	// Whenever it touches him, he is drawn over it.
	bool pecked = false, drawnOver = true;
	chicken_fight::FightScript().Run(
	    game, [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
	    [&](int frame)
	    {
		    CFlyChicken* chicken = game.Level() ? route::ChickenFighter::Chicken(*game.Level()) : nullptr;
		    end.Observe(game, chicken, frame);
		    if (chicken && game.Hero() && chicken->IsCollisionWithHero(game.Hero()))
		    {
			    pecked = true;
			    drawnOver = drawnOver && chicken_fight::DrawnOver(*game.Level(), game.Hero(), chicken);
		    }
		    return end.ended;
	    },
	    end.failure);
	std::printf("lab_03: ended %d, won %d after %d frames, hero HP %d, chicken HP %d\n", end.ended, end.won,
	            end.frames, end.heroHp, end.foeHp);
	game.WriteEndScreenshot((std::filesystem::current_path() / "lab_03-script-end.png").string());
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	EXPECT_TRUE(pecked);
	EXPECT_TRUE(drawnOver) << "the chicken pecking him hides him";
	EXPECT_TRUE(end.ended);
	EXPECT_TRUE(end.won);
	EXPECT_LE(end.foeHp, 0);
	EXPECT_GT(end.heroHp, 0);
}

// Idle input never beats the chicken: the hero walks into the hall and
// stands still; it pecks and bombs him (or he dies), the level is not won.
TEST(LevelPlayThrough, Lab03IsNotWonByStandingStill)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_03");
	std::string why;
	bool touching = false;
	bool chickenAwake = false;
	for (int i = 0; i < 4000 && game.Running(why) && game.Level(); ++i)
	{
		GSLevel* level = game.Level();
		const float x = game.Hero() ? game.Hero()->GetX() : 0.f;
		const bool help = level->IsTutorialPictureShown() || level->IsHintDialogOpen();
		touching = help && !touching;
		if (!help && level->IsLoadingEnded() && x < 1700.f)
			game.Frame({route::GameKey("Right")});
		else
			game.Frame({}, touching);
		if (const CFlyChicken* chicken = route::ChickenFighter::Chicken(*game.Level()))
			chickenAwake = chickenAwake || chicken->IsActive();
		ASSERT_FALSE(game.Level()->IsEnded() && game.Level()->IsWon()) << "won at frame " << i;
	}
	EXPECT_TRUE(chickenAwake);
	ASSERT_NE(route::ChickenFighter::Chicken(*game.Level()), nullptr);
	EXPECT_GT(route::ChickenFighter::Chicken(*game.Level())->GetHP(), 0) << "standing still never kills it";
}
