// In the first sea level the submarine is the only way across the basin. The
// shore ends in a rock wall higher than a jump, the submarine before it, and
// a hero who walks or jumps into the submarine boards it: held Right from his
// start, jumping on careless beats (none, a slow hop, the quick taps that once
// walked him through it and climbed the basin's rocks), he either rides it or
// stays on the shore, and never comes down into the basin on foot. In the second, the rat carries
// him over the trench's urchin bed: on foot the urchins throw him back.
#include "AI/Hero/CWorm.h"
#include "AI/Underwater/CBigMouse.h"
#include "AI/Underwater/CSubmarine.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// The shore's end wall and the basin's floor in underWater_1.
constexpr float kShoreWallX = 1920.f;
constexpr float kBasinFloorY = 1920.f;
// underWater_2: the trench floor below the rat's ledge, right of the urchin
// bed, and the bed's far (left) end.
constexpr float kTrenchX = 11500.f, kTrenchY = 1920.f;
constexpr float kUrchinBedLeftX = 5760.f;

// Tutorial pictures and hints tapped away; true once the level plays.
bool PlayingAfterHelp(route::RouteGame& game, bool& touching)
{
	GSLevel* level = game.Level();
	const bool help = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
	touching = help && !touching;
	if (help || !level || !level->IsLoadingEnded())
	{
		game.Frame({}, touching);
		return false;
	}
	return true;
}

TEST(WaterRocks, OnFootTheShoreWallStopsHimAndTheSubmarineCannotBeWalkedThrough)
{
	// Jump held for `down` of every `period` frames; no jump when period is 0.
	const struct
	{
		int down, period;
	} beats[] = {{0, 0}, {8, 40}, {12, 22}, {6, 14}, {14, 18}};
	int boarded = 0;
	for (const auto& beat : beats)
	{
		SCOPED_TRACE("jump " + std::to_string(beat.down) + " of " + std::to_string(beat.period));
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
				if (beat.period > 0 && i % beat.period < beat.down)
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
	// Left held from the trench floor before the bed, with a jump beat (held
	// `jump` of every 40 frames) and a whip every 20 frames or none.
	const struct
	{
		int jump;
		bool whip;
	} beats[] = {{8, true}, {8, false}, {20, true}, {0, false}};
	for (const auto& beat : beats)
	{
		SCOPED_TRACE("jump " + std::to_string(beat.jump) + " of 40" + (beat.whip ? ", whip" : ""));
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), "underWater_2");
		std::string why;
		bool touching = false, placed = false, rode = false, won = false;
		float leastOnFoot = kTrenchX;
		for (int i = 0; i < 3000 && game.Running(why) && game.Level() && !rode; ++i)
		{
			if (!PlayingAfterHelp(game, touching))
				continue;
			CWorm* hero = game.Hero();
			ASSERT_NE(hero, nullptr);
			if (!placed)
			{
				hero->SetPosition(kTrenchX, kTrenchY);
				placed = true;
			}
			auto keys = route::Hold("Left");
			if (i % 40 < beat.jump)
				keys.insert(route::GameKey("Jump"));
			if (beat.whip && i % 20 < 4)
				keys.insert(route::GameKey("Whip"));
			game.Frame(keys);
			if ((hero = game.Hero()) == nullptr)
				break;
			rode = dynamic_cast<const CBigMouse*>(hero->m_pLinkActor) != nullptr;
			if (!rode && hero->m_bActive)
				leastOnFoot = std::min(leastOnFoot, hero->GetX());
			won = won || game.Level()->IsEnded();
		}
		ASSERT_TRUE(why.empty()) << why;
		EXPECT_GT(leastOnFoot, kUrchinBedLeftX) << "on foot he never crossed the urchin bed";
		EXPECT_FALSE(won);
	}
}
} // namespace
