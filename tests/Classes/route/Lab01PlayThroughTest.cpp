// The laboratory's first level played as CI plays it: headless on the fixed
// step, by its committed input script (lab/lab_01.won.input beside its map):
// the bottle monkey whipped off its stretch, the moving stair started by
// its wall switch and ridden up to the catwalk, the launcher's corridor run
// under its balls, the hall crossed (the live wires jumped, the hidden mines
// run over, the jumping brains and the eye windows whipped with the eyes
// they let out), the gallery's bottle monkeys whipped off, first one at a
// time and then two together, the egg cock beaten by the balls its wall switch drops
// until its death opens the way to the test wing. The route driver cannot
// fight the cock: the switch must be whipped as the cock comes under the
// drop, which a route cannot wait for.
//
// The script is what a fighting bot pressed (route::LabFighter: it sees what a
// player sees and answers at once). After a change to the level or to the
// monkey's, the stair's, the cock's or the hero's tuning, record it again by running the
// test with QM_RECORD_LAB_SCRIPT set to a folder: the bot then plays the
// level and writes its script there.
#include "AI/Common/CTransferBelt.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lab/CBottleMonkey.h"
#include "AI/Lab/CEggCock.h"
#include "AI/Lab/CEyeWindow.h"
#include "AI/Lab/CJumpBrain.h"
#include "AI/Lab/CLauncher.h"
#include "AI/Lab/CStairSwitch.h"
#include "AI/Lab/CVolt.h"
#include "BotScript.h"
#include "Common/Math.h"
#include "FightEnd.h"
#include "FirstActor.h"
#include "GameState/GSLevel.h"
#include "LabFighter.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "generated/Lv05CockAnim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Named: the route tests build as one unit.
namespace lab01_play
{
constexpr int kMaxFrames = 12000;
// After the script the transfer takes the heroes on.
constexpr int kAfterScript = 600;
using namespace route::lab01_layout;

std::filesystem::path ScriptPath()
{
	return std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "lab" / "lab_01.won.input";
}

// What the level showed while it was played.
struct LabSeen
{
	bool monkeyGone = false;
	bool stairRunning = false;
	bool onCatwalk = false;
	bool launcherWoke = false;
	bool cockWoke = false;
	bool cockDead = false;
	// The hall: wires jumped, brains and windows he came up to and beat,
	// eyes that flew at him, and the frames he lost hit points there.
	int wiresJumped = 0;
	std::set<const CActor*> brainsMet, brainsDown, windowsMet, windowsDown;
	bool eyesFlew = false;
	int hurtInHall = 0;
	// The gallery: its monkeys he came up to and drove off, and the frames he
	// lost hit points in each of its stretches.
	std::set<const CActor*> galleryMonkeysMet, galleryMonkeysGone;
	int hurtInGallerySingles = 0, hurtInGalleryPairs = 0;
	// The arena's end: the cock and the hero in view to the last frame, the
	// cock lying beaten in view that long before.
	route::FightEnd fight;
	int beatenInView = 0;
	// The wall's switches and hatches near him are drawn under him.
	bool heroOnTop = true;
	int besideWallParts = 0;
	bool ended = false;
	bool won = false;
	int frames = 0;
	int heroHp = 0;
	std::string failure;

	void Look(GSLevel& level, const CWorm* hero, int frame)
	{
		for (CActor* a : level.GetAllActors())
		{
			if (hero)
				LookInHall(a, *hero);
			if (const auto* monkey = dynamic_cast<CBottleMonkey*>(a))
			{
				monkeyGone = monkeyGone || monkey->m_bFinished;
				if (hero)
					LookInGallery(*monkey, *hero);
			}
			if (const auto* launcher = dynamic_cast<CLauncher*>(a);
			    launcher && launcher->GetMode() == CLauncher::EIGHT_SPOTS)
				launcherWoke = launcherWoke || launcher->IsActive();
			if (auto* cock = dynamic_cast<CEggCock*>(a))
			{
				cockWoke = cockWoke || cock->IsActive();
				cockDead = cockDead || cock->IsDead();
			}
		}
		if (hero)
			LookAtDrawOrder(level, *hero);
		if (const CTransferBelt* stair = route::LabFighter::Stair(level))
			stairRunning = stairRunning || stair->GetStairState() == CTransferBelt::STAIR_RUNNING;
		if (hero)
		{
			if (hero->GetHP() < heroHp && hero->GetX() > kHallLeft && hero->GetX() < kHallRight)
				++hurtInHall;
			if (hero->GetHP() < heroHp && hero->GetX() > kGalleryLeft && hero->GetX() < kGalleryRight)
				++(hero->GetX() < kGalleryPairs ? hurtInGallerySingles : hurtInGalleryPairs);
			heroHp = hero->GetHP();
			onCatwalk = onCatwalk || (hero->IsOnGround() && hero->GetY() < kCatwalkY + 10.f &&
			                          hero->GetX() > kCatwalkLeft && hero->GetX() < kCatwalkRight);
		}
		if (level.IsEnded() && !ended)
		{
			ended = true;
			won = level.IsWon();
			frames = frame + 1;
		}
	}

	// After Look: the cock's end as a player sees it.
	void LookAtEnd(route::RouteGame& game, int frame)
	{
		GSLevel* level = game.Level();
		CEggCock* cock = level ? route::FirstActor<CEggCock>(*level, false) : nullptr;
		fight.Observe(game, cock, frame);
		if (cock && cock->IsDead() && cock->m_nAnim == Lv05CockAnim::beaten && fight.bothInView > 0)
			++beatenInView;
	}

	// The level draws its actors in its list's order, the later over the
	// earlier.
	void LookAtDrawOrder(GSLevel& level, const CWorm& hero)
	{
		const std::vector<CActor*>& all = level.GetAllActors();
		const auto me = std::find(all.begin(), all.end(), &hero);
		for (auto it = all.begin(); it != all.end(); ++it)
			if ((dynamic_cast<CStairSwitch*>(*it) || dynamic_cast<CEyeWindow*>(*it)) &&
			    std::fabs((*it)->GetX() - hero.GetX()) < 100.f)
			{
				++besideWallParts;
				heroOnTop = heroOnTop && me != all.end() && me > it;
			}
	}

	void LookInHall(CActor* a, const CWorm& hero)
	{
		const float dx = std::fabs(a->GetX() - hero.GetX());
		if (dynamic_cast<CJumpBrain*>(a))
		{
			if (dx < 200.f && a->GetHP() > 0)
				brainsMet.insert(a);
			if (brainsMet.count(a) && a->GetHP() <= 0)
				brainsDown.insert(a);
		}
		else if (auto* window = dynamic_cast<CEyeWindow*>(a))
		{
			if (dx < 300.f && a->GetHP() > 0)
				windowsMet.insert(a);
			if (windowsMet.count(a) && a->GetHP() <= 0)
				windowsDown.insert(a);
			for (const CAttachActor* eye : window->Eyes())
				eyesFlew = eyesFlew || (eye && eye->m_bActive);
		}
		else if (dynamic_cast<CVolt*>(a) && dx < 30.f && !hero.IsOnGround() && hero.GetY() < a->GetY() - 40.f)
		{
			if (a != m_lastWire)
				++wiresJumped;
			m_lastWire = a;
		}
	}

	void LookInGallery(const CBottleMonkey& monkey, const CWorm& hero)
	{
		// Once met it may flee out of the gallery; it stays counted.
		if (galleryMonkeysMet.count(&monkey))
		{
			if (monkey.m_bFinished)
				galleryMonkeysGone.insert(&monkey);
		}
		else if (monkey.GetX() > kGalleryLeft && monkey.GetX() < kGalleryRight && !monkey.m_bFinished &&
		         std::fabs(monkey.GetX() - hero.GetX()) < 300.f)
			galleryMonkeysMet.insert(&monkey);
	}

private:
	const CActor* m_lastWire = nullptr;
};

route::BotScript LabScript()
{
	return {ScriptPath(),
	        "QM_RECORD_LAB_SCRIPT",
	        {"lab_01 won: the bottle monkey whipped off, the launcher's corridor run, the hall's wires,",
	         "brains and eye windows passed, the gallery's monkeys whipped off, the wall switch whipped",
	         "to drop balls on the egg cock until it lies beaten; played on the fixed 16 ms step from",
	         "the level's start (build/Classes/quillmoth --headless --fixed-step --level lab_01 --input",
	         "THIS);", "recorded by Lab01PlayThroughTest's fighting bot."},
	        kMaxFrames,
	        kAfterScript};
}

// Looks at the level after each frame; true once it has ended.
route::BotScript::Watch LookAfterFrames(route::RouteGame& game, LabSeen& seen)
{
	return [&game, &seen](int frame)
	{
		if (game.Level())
		{
			seen.Look(*game.Level(), game.Hero(), frame);
			seen.LookAtEnd(game, frame);
		}
		return seen.ended;
	};
}

// Plays `bot` from the level's start for up to `frames` frames or until the
// level ends, looking at the level after each frame; `after` sees the hero.
void PlayFor(route::RouteGame& game, LabSeen& seen, const route::BotScript::Bot& bot, int frames,
             const std::function<void(const CWorm&)>& after = {})
{
	std::string why;
	const route::BotScript::Watch watch = LookAfterFrames(game, seen);
	for (int frame = 0; frame < frames && game.Running(why) && !seen.ended; ++frame)
	{
		route::BotScript::Frame(game, bot, frame);
		watch(frame);
		if (after && game.Hero())
			after(*game.Hero());
	}
}
} // namespace lab01_play

using namespace lab01_play;

TEST(LevelPlayThrough, Lab01)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_01");
	route::LabFighter bot;
	LabSeen seen;
	LabScript().Run(
	    game, [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
	    LookAfterFrames(game, seen), seen.failure);
	std::printf("lab_01: ended %d, won %d after %d frames, hero HP %d, hurt %d times in the hall, %d and %d "
	            "in the gallery\n",
	            seen.ended, seen.won, seen.frames, seen.heroHp, seen.hurtInHall, seen.hurtInGallerySingles,
	            seen.hurtInGalleryPairs);
	game.WriteEndScreenshot((std::filesystem::current_path() / "lab_01-script-end.png").string());
	ASSERT_TRUE(seen.failure.empty()) << seen.failure;
	EXPECT_TRUE(seen.monkeyGone);
	EXPECT_TRUE(seen.stairRunning);
	EXPECT_TRUE(seen.onCatwalk);
	EXPECT_TRUE(seen.launcherWoke);
	EXPECT_EQ(seen.wiresJumped, 5) << "every live wire is jumped";
	EXPECT_EQ(seen.brainsMet.size(), 3u);
	EXPECT_EQ(seen.brainsDown.size(), 3u);
	EXPECT_EQ(seen.windowsMet.size(), 3u);
	EXPECT_EQ(seen.windowsDown.size(), 3u);
	EXPECT_TRUE(seen.eyesFlew) << "the windows let out their eyes before they break";
	EXPECT_GE(seen.hurtInHall, 1) << "the hall hurts him somewhere";
	// The lone monkeys teach the whip's timing; two together are the test.
	EXPECT_EQ(seen.galleryMonkeysMet.size(), 10u) << "every monkey of the gallery comes at him";
	EXPECT_EQ(seen.galleryMonkeysGone.size(), 10u) << "and is driven off";
	EXPECT_GE(seen.hurtInGalleryPairs, 1) << "two monkeys at once hit him";
	EXPECT_TRUE(seen.cockWoke);
	EXPECT_TRUE(seen.cockDead);
	EXPECT_TRUE(seen.ended);
	EXPECT_TRUE(seen.won);
	EXPECT_GT(seen.heroHp, 0);
	// The beaten cock lies in view with the hero before the level ends.
	EXPECT_GE(seen.fight.bothInView, 60) << "the cock and the hero in view up to the end";
	EXPECT_GE(seen.beatenInView, 60) << "the cock seen lying beaten";
	EXPECT_GT(seen.besideWallParts, 100);
	EXPECT_TRUE(seen.heroOnTop) << "a switch or a hatch drawn over the hero";
}

// Idle input never beats the cock: the hero walks into the arena past its
// boss triggers and stands still; the cock fights on (or he dies), the level
// is not won.
TEST(LevelPlayThrough, Lab01IsNotWonByStandingStill)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_01");
	LabSeen seen;
	int idleFrames = 0;
	route::LabFighter bot;
	const route::BotScript::Bot walk = [&](GSLevel& level, const CWorm& hero, int frame)
	{
		if (hero.GetX() < kArena)
			return bot.Keys(level, hero, frame);
		++idleFrames;
		return std::set<SDL_Keycode>{};
	};
	PlayFor(game, seen, walk, 11000);
	EXPECT_TRUE(seen.cockWoke);
	EXPECT_FALSE(seen.cockDead);
	EXPECT_FALSE(seen.ended && seen.won);
	EXPECT_GT(idleFrames, 2000);
}

// The stair is the only way on: a hero who never whips its switch, whether
// he walks onto the stopped stair (it slides him back down) or hops at the
// column beside its foot holding Right, never reaches the catwalk nor gets
// past the column.
TEST(LevelPlayThrough, Lab01StairNeedsItsSwitch)
{
	route::LabFighter walker(false);
	const struct
	{
		const char* who;
		route::BotScript::Bot keys;
		bool reachesStep;
	} players[] = {
	    {"walks on without the switch",
	     [&](GSLevel& level, const CWorm& hero, int frame) { return walker.Keys(level, hero, frame); }, true},
	    {"holds Right and jumps on a beat",
	     [](GSLevel&, const CWorm&, int frame)
	     {
		     std::set<SDL_Keycode> keys = route::Hold("Right");
		     if (frame % 30 < 8)
			     keys.insert(route::GameKey("Jump"));
		     return keys;
	     },
	     false},
	};
	for (const auto& p : players)
	{
		SCOPED_TRACE(p.who);
		route::RouteLevel files;
		Math::SetSeed(0);
		route::RouteGame game(files.GameDir(), "lab_01");
		LabSeen seen;
		float farthest = 0.f;
		bool onStep = false;
		PlayFor(game, seen, p.keys, 2400,
		        [&](const CWorm& hero)
		        {
			        farthest = std::max(farthest, hero.GetX());
			        onStep = onStep || (hero.GetX() > kStepLeft && std::fabs(hero.GetY() - kStepY) < 12.f);
		        });
		if (p.reachesStep)
			EXPECT_TRUE(onStep) << "he reached the stair's foot";
		EXPECT_FALSE(seen.stairRunning);
		EXPECT_FALSE(seen.onCatwalk);
		EXPECT_LT(farthest, kStepRight + 40.f);
	}
}

// The fighting bot, playing as it sees, wins the level on easy and on hard
// too, without losing a life.
TEST(LevelPlayThrough, Lab01FightingBotWinsOnEasyAndHard)
{
	for (const int difficulty : {0, 2})
	{
		SCOPED_TRACE(difficulty == 0 ? "easy" : "hard");
		route::RouteLevel files;
		Math::SetSeed(0);
		route::RouteGame game(files.GameDir(), "lab_01", difficulty);
		route::LabFighter bot;
		LabSeen seen;
		int lives = -1, livesLost = 0;
		PlayFor(
		    game, seen,
		    [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
		    lab01_play::kMaxFrames,
		    [&](const CWorm& hero)
		    {
			    livesLost += lives >= 0 && hero.GetLives() < lives;
			    lives = hero.GetLives();
		    });
		std::printf("lab_01 on difficulty %d: won %d after %d frames, HP %d, lives lost %d\n", difficulty,
		            seen.won, seen.frames, seen.heroHp, livesLost);
		EXPECT_TRUE(seen.won);
		EXPECT_EQ(livesLost, 0);
	}
}
