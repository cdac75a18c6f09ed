// In the first sea level the submarine is the only way across the basin. The
// shore ends in a rock wall higher than a jump, the submarine before it, and
// a hero who walks or jumps into the submarine boards it: held Right from his
// start, jumping on careless beats (none, a slow hop, the quick taps that once
// walked him through it and climbed the basin's rocks), he either rides it or
// stays on the shore, and never comes down into the basin on foot. In the
// second, the rat carries him over the trench's urchin bed: a hero who plays
// the way to the rat's ledge and then goes on on foot is thrown back by the
// urchins, and never wins that way.
#include "AI/Hero/CWorm.h"
#include "AI/Underwater/CBigMouse.h"
#include "AI/Underwater/CSubmarine.h"
#include "GameState/GSLevel.h"
#include "MashBeat.h"
#include "RouteDriver.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The shore's end wall and the basin's floor in underWater_1.
constexpr float kShoreWallX = 1920.f;
constexpr float kBasinFloorY = 1920.f;
// underWater_2: the ledge the rat wakes under, and the far (left) end of
// the urchin bed on the trench floor below.
constexpr float kRatLedgeX = 12100.f;
constexpr float kUrchinBedLeftX = 5760.f;

TEST(WaterRocks, OnFootTheShoreWallStopsHimAndTheSubmarineCannotBeWalkedThrough)
{
	// Jump held for `down` of every `period` frames (none when period is 0),
	// or in the frames a skipper once held it to land before the submarine
	// and walk through it (pairs of first and last frame).
	const struct
	{
		int down, period;
		std::vector<std::pair<int, int>> taps;
	} beats[] = {{0, 0, {}},
	             {8, 40, {}},
	             {12, 22, {}},
	             {6, 14, {}},
	             {14, 18, {}},
	             {0, 0, {{40, 50}, {114, 124}, {168, 178}, {262, 276}, {360, 374}, {378, 390}, {448, 468}}}};
	int boarded = 0;
	for (const auto& beat : beats)
	{
		SCOPED_TRACE(beat.taps.empty()
		                 ? "jump " + std::to_string(beat.down) + " of " + std::to_string(beat.period)
		                 : std::string("the skipper's taps"));
		auto jumps = [&beat](int frame)
		{
			for (const auto& [first, last] : beat.taps)
				if (frame >= first && frame < last)
					return true;
			return beat.period > 0 && frame % beat.period < beat.down;
		};
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), "underWater_1");
		std::string why;
		bool touching = false, rode = false;
		float mostOnFoot = 0.f, lowest = 0.f;
		int livesAtStart = -1, livesLeast = 99;
		for (int i = 0; i < 1500 && game.Running(why) && game.Level() && !rode; ++i)
		{
			GSLevel* level = game.Level();
			const bool help = level->IsTutorialPictureShown() || level->IsHintDialogOpen();
			touching = help && !touching;
			if (!help && level->IsLoadingEnded())
			{
				auto keys = route::Hold("Right");
				if (jumps(i))
					keys.insert(route::GameKey("Jump"));
				game.Frame(keys);
			}
			else
				game.Frame({}, touching);
			if (const CWorm* hero = game.Hero(); hero && level->IsLoadingEnded())
			{
				rode = dynamic_cast<const CSubmarine*>(hero->m_pLinkActor) != nullptr;
				if (!rode)
				{
					mostOnFoot = std::max(mostOnFoot, hero->GetX());
					lowest = std::max(lowest, hero->GetY());
				}
				if (livesAtStart < 0)
					livesAtStart = hero->GetLives();
				livesLeast = std::min(livesLeast, hero->GetLives());
			}
		}
		ASSERT_TRUE(why.empty()) << why;
		EXPECT_LT(mostOnFoot, kShoreWallX) << "on foot he stays on the shore";
		EXPECT_LT(lowest, kBasinFloorY - 200.f) << "never down in the basin on foot";
		EXPECT_EQ(livesLeast, livesAtStart) << "the shore costs no life";
		boarded += rode;
	}
	EXPECT_GE(boarded, 3) << "a careless hop over the shore's rock takes him into the submarine";
}

TEST(WaterRocks, OnFootTheTrenchsUrchinsThrowHimBackAndTheRatIsTheWayOn)
{
	// The route played to the rat's ledge (its play cut at these frames),
	// then Left held with a jump and whip beat, never looking again.
	for (int cut : {3480, 3700})
	{
		SCOPED_TRACE("route cut at frame " + std::to_string(cut));
		route::Route way = route::ReadRoute(QM_DATA_SRC_DIR "/levels/underwater/underWater_2.tmx");
		const auto ledge = std::find_if(way.points.begin(), way.points.end(),
		                                [](const route::RoutePoint& p) { return p.x < kRatLedgeX; });
		ASSERT_NE(ledge, way.points.end());
		way.points.erase(ledge + 1, way.points.end());
		way.frames = cut * 2 / 3;
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), "underWater_2");
		route::RouteDriver(way).Play(game);
		std::string why;
		bool rode = false, won = false;
		float leastOnFoot = 1e9f;
		for (int i = 0; i < 2500 && game.Running(why) && game.Level() && !rode && !won; ++i)
		{
			auto keys = route::MashKeys("Left", route::Beat::JumpWhip, i);
			game.Frame(keys);
			const CWorm* hero = game.Hero();
			if (!hero)
				break;
			rode = dynamic_cast<const CBigMouse*>(hero->m_pLinkActor) != nullptr;
			if (!rode && hero->m_bActive)
				leastOnFoot = std::min(leastOnFoot, hero->GetX());
			won = game.Level()->IsEnded();
		}
		ASSERT_TRUE(why.empty()) << why;
		EXPECT_GT(leastOnFoot, kUrchinBedLeftX) << "on foot he never crossed the urchin bed";
		EXPECT_FALSE(won);
	}
}
} // namespace
