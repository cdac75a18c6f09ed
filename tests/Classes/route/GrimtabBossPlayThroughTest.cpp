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
#include "AI/Hero/CWorm.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/CGrimtabStates.h"
#include "BotScript.h"
#include "CatFighter.h"
#include "Common/Math.h"
#include "FightEnd.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "generated/Lv03GrimTabAnim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace
{
constexpr int kMaxFrames = 9000;
// After the last hit the beaten cat lies two seconds before the level ends.
constexpr int kAfterScript = 600;
// The last second before the level ends.
constexpr int kSeenBeforeEnd = 60;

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

// The pillar whipped down under the first cat's eyes, then nine hits in the
// second cat's landings, the fires jumped: a fight of more than 45 s through
// the phases of both arenas that hurts the hero, the cat shown in view (its
// sneaking shimmer included) nearly all the hunt; the level is won
// with him alive, the beaten cat lying in view beside him, and the game
// goes on to the next level.
TEST(LevelPlayThrough, GrimtabBoss)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "grimtabBoss");
	route::CatFighter bot;
	route::FightEnd end;
	std::set<const CState*> phases;
	int firstWake = -1;
	bool beaten = false;
	// Hunt frames, and those with the cat drawn (whole or as its shimmer) in view.
	int huntFrames = 0, catShown = 0;
	FightScript().Run(
	    game, [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
	    [&](int frame)
	    {
		    CGrimtab* hunting = game.Level() ? route::CatFighter::HuntingCat(*game.Level()) : nullptr;
		    end.Observe(game, hunting, frame);
		    if (game.Level())
			    for (CActor* a : game.Level()->GetAllActors())
				    if (auto* cat = dynamic_cast<CGrimtab*>(a); cat && cat->IsActive())
				    {
					    if (firstWake < 0)
						    firstWake = frame;
					    phases.insert(cat->m_pCurrentState);
				    }
		    if (hunting)
			    beaten = hunting->GetHP() <= 0 && hunting->m_nAnim == Lv03GrimTabAnim::beaten &&
			             hunting->m_V.Y == 0.f;
		    if (hunting && hunting->GetHP() > 0 && game.Level())
		    {
			    const zov::core::rect<float> view = game.Level()->GetCameraRect();
			    ++huntFrames;
			    if (hunting->ShownAlpha() > 0.f && view.isPointInside(hunting->GetWorldPos()))
				    ++catShown;
		    }
		    return end.ended;
	    },
	    end.failure);
	const int fight = end.ended && firstWake >= 0 ? end.frames - firstWake : 0;
	std::printf("grimtabBoss: ended %d, won %d after %d frames (fight %d), hero HP %d, cat lives %d\n",
	            end.ended, end.won, end.frames, fight, end.heroHp, end.foeHp);
	game.WriteEndScreenshot((std::filesystem::current_path() / "grimtabBoss-script-end.png").string());
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	for (const CState* phase : {static_cast<const CState*>(CGrimtabAiming::GetSingletonPtr()),
	                            static_cast<const CState*>(CGrimtabEscape::GetSingletonPtr()),
	                            static_cast<const CState*>(CGrimtabSneaking::GetSingletonPtr()),
	                            static_cast<const CState*>(CGrimtabThrowItself::GetSingletonPtr()),
	                            static_cast<const CState*>(CGrimtabBounce::GetSingletonPtr()),
	                            static_cast<const CState*>(CGrimtabGotoHeaven::GetSingletonPtr())})
		EXPECT_TRUE(phases.count(phase)) << "a phase of the fight never came";
	EXPECT_TRUE(end.heroHurt);
	EXPECT_GE(fight, route::FightEnd::kMinFightFrames);
	EXPECT_TRUE(end.ended);
	EXPECT_TRUE(end.won);
	EXPECT_EQ(end.foeHp, 0);
	EXPECT_GT(end.heroHp, 0);
	EXPECT_TRUE(beaten) << "beaten, it lies on the ground";
	EXPECT_GE(end.bothInView, kSeenBeforeEnd) << "the beaten cat and the hero in view";
	ASSERT_GT(huntFrames, 0);
	EXPECT_GE(catShown * 10, huntFrames * 9)
	    << "the player can follow the cat: " << catShown << " of " << huntFrames << " hunt frames show it";
}

namespace
{
// The right edges of the views the camera locks hold on the two arenas, and
// how far the hero's drawing reaches ahead of his centre.
constexpr float kArenaAViewRight = 1912.f;
constexpr float kArenaBViewRight = 3832.f;
constexpr float kArenaBViewLeft = 2552.f;
constexpr float kHeroFront = 40.f;
// Where the ground ends at the pit between the arenas: a fall there is a death.
constexpr float kPitLip = 1920.f;

bool ArenaPillarStands(GSLevel& level)
{
	for (CActor* a : level.GetAllActors())
		if (dynamic_cast<CGrimtabPillar*>(a) && a->GetHP() > 0)
			return true;
	return false;
}
} // namespace

// A careless player holding Right (and jumping on a beat, or not) stays whole
// in the view of the arena the camera holds: arena A's exit opens only with
// the pillar down, and arena B ends in a wall short of the view's edge.
TEST(GrimtabArenas, HoldingRightNeverLeavesTheArenaTheCameraHolds)
{
	for (const bool jumping : {false, true})
	{
		SCOPED_TRACE(jumping ? "jumping on a beat" : "walking");
		route::RouteLevel files;
		Math::SetSeed(0);
		route::RouteGame game(files.GameDir(), "grimtabBoss");
		std::string why;
		bool touching = false;
		float mostWhileStanding = 0.f, most = 0.f;
		for (int i = 0; i < 2400 && game.Running(why) && game.Level(); ++i)
		{
			GSLevel* level = game.Level();
			const bool help = level->IsTutorialPictureShown() || level->IsHintDialogOpen();
			touching = help && !touching;
			std::set<SDL_Keycode> keys;
			if (!help && level->IsLoadingEnded())
			{
				keys.insert(route::GameKey("Right"));
				if (jumping && i % 24 < 6)
					keys.insert(route::GameKey("Space"));
			}
			game.Frame(keys, help && touching);
			if (!game.Hero() || !level->IsLoadingEnded())
				continue;
			most = std::max(most, game.Hero()->GetX());
			if (ArenaPillarStands(*level))
				mostWhileStanding = std::max(mostWhileStanding, game.Hero()->GetX());
		}
		ASSERT_TRUE(why.empty()) << why;
		EXPECT_LE(mostWhileStanding, kArenaAViewRight - kHeroFront)
		    << "out of arena A's view before the pillar fell";
		EXPECT_LE(most, kArenaBViewRight - kHeroFront) << "out of arena B's view at its right end";
	}
}

// Once the cat of arena B hunts, the way back out is shut: held Left, the
// hero stays in the arena's view.
TEST(GrimtabArenas, HoldingLeftOnceTheHuntStartsNeverLeavesArenaB)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "grimtabBoss");
	std::string why;
	bool touching = false, hunting = false;
	float least = 1e9f;
	int leftFrames = 0;
	for (int i = 0; i < 4000 && leftFrames < 400 && game.Running(why) && game.Level(); ++i)
	{
		GSLevel* level = game.Level();
		const bool help = level->IsTutorialPictureShown() || level->IsHintDialogOpen();
		touching = help && !touching;
		const float x = game.Hero() ? game.Hero()->GetX() : 0.f;
		std::set<SDL_Keycode> keys;
		if (!help && level->IsLoadingEnded())
		{
			if (hunting)
				keys.insert(route::GameKey("Left"));
			else if (ArenaPillarStands(*level) && x > 1300.f)
				keys.insert(route::GameKey(i % 20 < 10 ? "Whip" : "Right"));
			// On the way there, jumps on a beat stop short of the pit and one
			// from its lip crosses it: the pit's sides stop a hero who falls in.
			else if ((x < kPitLip - 400.f && i % 40 < 8) || (x > kPitLip - 48.f && x < kPitLip))
				keys = {route::GameKey("Right"), route::GameKey("Jump")};
			else
				keys.insert(route::GameKey("Right"));
		}
		game.Frame(keys, help && touching);
		hunting = hunting || (game.Level() && route::CatFighter::HuntingCat(*game.Level()));
		if (hunting && game.Hero() && game.Level()->IsLoadingEnded() && game.Hero()->GetHP() > 0)
		{
			++leftFrames;
			least = std::min(least, game.Hero()->GetX());
		}
	}
	ASSERT_TRUE(why.empty()) << why;
	ASSERT_TRUE(hunting) << "the boss trigger starts the cat of arena B";
	std::printf("grimtabBoss, Left held in the hunt: x down to %.0f\n", least);
	EXPECT_GE(least, kArenaBViewLeft + kHeroFront) << "out of arena B's view on its left";
}
