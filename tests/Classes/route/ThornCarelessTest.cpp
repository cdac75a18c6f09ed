// The thorn hive as a careless player meets it. Walking off a bank into a
// thorn bed with Right held, he is thrown back to the bank he came from
// however often he tries: the bed is crossed by a jump. And a hop beat
// never takes him out of the maggot's arena while it lives: the wall at its
// far side stands from the floor up past the top, so the queen's hall is
// reached only after the maggot. In the queen's hall, past the maggot, no
// spot is safe: wherever he stands, or holding against a wall, something
// hurts him within 20 s on every difficulty.
#include "AI/Hero/CWorm.h"
#include "AI/Thorn/CMaggot.h"
#include "AI/Thorn/CQueen.h"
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
#include <ostream>
#include <set>
#include <string>
#include <vector>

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

namespace
{
struct HallSpot
{
	float x;          // where he stops, on the hall's floor
	const char* held; // then held 20 s ("" stands still)
	int difficulty;
};

void PrintTo(const HallSpot& s, std::ostream* os)
{
	*os << (*s.held ? s.held : "stand") << " at " << s.x << ", difficulty " << s.difficulty;
}

class QueenHall : public testing::TestWithParam<HallSpot>
{
};
} // namespace

TEST_P(QueenHall, NoSpotIsSafe)
{
	const HallSpot spot = GetParam();
	// The route until the hall is cleared up to the queen, then on to the spot.
	route::Route way = route::ReadRoute(ThornSource("thorn_02"));
	const auto past = std::find_if(way.points.begin(), way.points.end(),
	                               [](const route::RoutePoint& p) { return p.x > 18800.f; });
	ASSERT_NE(past, way.points.end());
	way.points.erase(past, way.points.end());
	route::RoutePoint to = way.points.back();
	to.x = spot.x;
	to.frame += 240;
	route::ParseAction("run to", to);
	way.points.push_back(to);
	way.frames = to.frame;
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "thorn_02", spot.difficulty);
	const route::RouteResult walk = route::RouteDriver(way).Play(game);
	ASSERT_GE(walk.pointReached, int(way.points.size()) - 2) << walk.Summary();
	ASSERT_TRUE(game.Hero());
	ASSERT_NEAR(game.Hero()->GetX(), spot.x, 48.f) << walk.Summary();
	const CQueen* queen = route::FirstActor<CQueen>(*game.Level(), false);
	ASSERT_TRUE(queen && queen->GetHP() > 0) << "she is awake";
	const int hp = game.Hero()->GetHP(), lives = game.Hero()->GetLives();
	int hurtAt = -1, frame = 0;
	const std::set<SDL_Keycode> keys = *spot.held ? route::Hold(spot.held) : std::set<SDL_Keycode>{};
	PlayCareless(
	    game, 1250, [&](int) { return keys; },
	    [&]
	    {
		    ++frame;
		    const CWorm* hero = game.Hero();
		    if (hurtAt < 0 && hero && (hero->GetHP() < hp || hero->GetLives() < lives))
			    hurtAt = frame;
	    });
	EXPECT_GE(hurtAt, 0) << "20 s at " << spot.x << " unhurt, ending at " << game.Hero()->GetX();
}

INSTANTIATE_TEST_SUITE_P(Thorn02, QueenHall,
                         testing::ValuesIn(
                             []
                             {
	                             std::vector<HallSpot> spots;
	                             for (const int d : {0, 1, 2})
		                             for (const HallSpot s :
		                                  {HallSpot{17950.f, "", d}, HallSpot{18300.f, "", d},
		                                   HallSpot{18700.f, "", d}, HallSpot{19100.f, "", d},
		                                   HallSpot{19460.f, "", d}, HallSpot{19460.f, "Right", d},
		                                   HallSpot{18300.f, "Left", d}})
			                             spots.push_back(s);
	                             return spots;
                             }()),
                         [](const testing::TestParamInfo<HallSpot>& info)
                         {
	                         const HallSpot& s = info.param;
	                         return std::string(*s.held ? s.held : "stand") + "_" + std::to_string(int(s.x)) +
	                                "_" +
	                                (s.difficulty == 0   ? "easy"
	                                 : s.difficulty == 1 ? "normal"
	                                                     : "hard");
                         });
