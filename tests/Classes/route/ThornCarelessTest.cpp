// The thorn hive as a careless player meets it. Walking off a bank into a
// thorn bed with Right held, he is thrown back to the bank he came from
// however often he tries: the bed is crossed by a jump. And a hop beat
// never takes him out of the maggot's arena while it lives: the wall at its
// far side stands from the floor up past the top, so the queen's hall is
// reached only after the maggot.
#include "AI/Hero/CWorm.h"
#include "AI/Thorn/CMaggot.h"
#include "FirstActor.h"
#include "GameState/GSLevel.h"
#include "Route.h"
#include "RouteDriver.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace
{
std::string ThornSource(const std::string& level)
{
	return (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "thorn" / (level + ".tmx")).string();
}

// Runs frames with the keys `held(i)` gives, tapping away the hints and
// pictures that stop the play, and calls `look` after each.
void PlayCareless(route::RouteGame& game, int frames, const std::function<std::set<SDL_Keycode>(int)>& held,
                  const std::function<void()>& look)
{
	std::string why;
	bool touching = false;
	for (int i = 0; i < frames && game.Running(why) && game.Level(); ++i)
	{
		GSLevel* level = game.Level();
		if (level->IsTutorialPictureShown() || level->IsHintDialogOpen() || !level->IsLoadingEnded())
		{
			touching = !touching;
			game.Frame({}, touching);
			continue;
		}
		game.Frame(held(i));
		look();
	}
	ASSERT_TRUE(why.empty()) << why;
}

struct BedCase
{
	float nearBank; // where the bed begins
	float farBank;  // where the bank beyond it begins
};

class ThornBeds : public testing::TestWithParam<BedCase>
{
};
} // namespace

TEST_P(ThornBeds, WalkingIntoABedThrowsHimBackEveryTime)
{
	const BedCase bed = GetParam();
	// The route up to its last point short of the bed, then Right held.
	route::Route way = route::ReadRoute(ThornSource("thorn_01"));
	const auto past = std::find_if(way.points.begin(), way.points.end(),
	                               [&](const route::RoutePoint& p) { return p.x >= bed.nearBank - 50.f; });
	ASSERT_NE(past, way.points.begin());
	ASSERT_NE(past, way.points.end());
	way.points.erase(past, way.points.end());
	route::ParseAction("run to", way.points.back());
	way.frames = way.points.back().frame;
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "thorn_01");
	const route::RouteResult walk = route::RouteDriver(way).Play(game);
	ASSERT_GE(walk.pointReached, int(way.points.size()) - 2) << walk.Summary();
	float furthest = 0.f;
	int throws = 0;
	bool wasInBed = false;
	PlayCareless(
	    game, 900, [](int) { return route::Hold("Right"); },
	    [&]
	    {
		    const CWorm* hero = game.Hero();
		    if (!hero)
			    return;
		    furthest = std::max(furthest, hero->GetX());
		    const bool inBed = hero->GetX() > bed.nearBank;
		    throws += wasInBed && !inBed;
		    wasInBed = inBed;
	    });
	EXPECT_GE(throws, 2) << "he walked into it and was thrown back";
	EXPECT_LT(furthest, bed.farBank) << "and never onto the far bank";
}

// The first and the third bed, the narrowest when a walk crossed them.
INSTANTIATE_TEST_SUITE_P(Thorn01, ThornBeds,
                         testing::Values(BedCase{2720.f, 2912.f}, BedCase{8864.f, 8992.f}),
                         [](const testing::TestParamInfo<BedCase>& info)
                         { return "bed_at_" + std::to_string(int(info.param.nearBank)); });

TEST(MaggotArena, AHopBeatDoesNotLeaveItWhileTheMaggotLives)
{
	// The arena's camera lock: the view's right edge while the maggot lives.
	constexpr float kLockX = 17912.f;
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "thorn_02");
	float furthest = 0.f;
	bool maggotLives = true;
	PlayCareless(
	    game, 4800,
	    [](int i)
	    {
		    return i % 30 < 6 ? std::set<SDL_Keycode>{route::GameKey("Right"), route::GameKey("Jump")}
		                      : route::Hold("Right");
	    },
	    [&]
	    {
		    const CMaggot* maggot = route::FirstActor<CMaggot>(*game.Level(), false);
		    maggotLives = maggotLives && maggot && maggot->GetHP() > 0;
		    if (maggotLives && game.Hero())
			    furthest = std::max(furthest, game.Hero()->GetX());
	    });
	EXPECT_GT(furthest, 17000.f) << "he came to the arena";
	EXPECT_LT(furthest, kLockX) << "and stayed in it";
}
