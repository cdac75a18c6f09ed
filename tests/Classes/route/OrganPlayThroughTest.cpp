// The gut played as CI plays it: headless on the fixed step, by its committed
// input script (organ/organ.won.input beside its map), from the descent past
// the wheels, the fish and the gold balls to the boss's death in its arena.
// The wheels' course is the level's own (its rules in level_config.lua).
// The route driver cannot play the fight: the boss leaps at the hero, and is
// whipped only as it lands.
//
// The script is what a fighting bot pressed (route::GutFighter: it sees the
// boss as a player does and answers a player's reaction time later). After a
// change to the map or to the boss's or the hero's tuning, record it again
// by running the test with QM_RECORD_ORGAN_SCRIPT set to a folder.
#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lab/COrganBoss.h"
#include "AI/Lab/COrganBossStates.h"
#include "AI/Lab/CShitBall2.h"
#include "BotScript.h"
#include "Common/Math.h"
#include "FightEnd.h"
#include "GameState/GSLevel.h"
#include "GutFighter.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

// Named apart: the route tests build as one unit.
namespace organ_play
{
constexpr int kMaxFrames = 9000;
// The boss bursts and the heroes fly off before the level ends.
constexpr int kAfterScript = 600;

std::filesystem::path ScriptPath()
{
	return std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "organ" / "organ.won.input";
}

// What the organ wheels do on the level's course, counted over the play.
struct WheelWatch
{
	int thrown = 0, lifted = 0, removed = 0;

	void Observe(GSLevel& level)
	{
		const CShitBall2* spawner = route::FirstActor<CShitBall2>(level, false);
		if (!spawner)
			return;
		const CShitBall2::Course& course = spawner->GetCourse();
		for (std::size_t i = 0; i < spawner->Pieces().size(); ++i)
		{
			const CAttachActor* w = spawner->Pieces()[i];
			if (!w)
				continue;
			Seen& was = m_seen[i];
			if (w->m_bVisible && was.visible)
			{
				if (!w->RespondsToGround() && was.grounded && w->m_V.X == course.throwSpeed.X)
					++thrown;
				if (was.y - w->GetY() > CShitBall2::LIFT * 0.9f)
					++lifted;
			}
			if (!w->m_bVisible && was.visible && was.y > course.bottomY - 100.f)
				++removed;
			was = {w->m_bVisible, w->RespondsToGround(), w->GetY()};
		}
	}

private:
	struct Seen
	{
		bool visible = false, grounded = true;
		float y = 0.f;
	};
	Seen m_seen[CShitBallSpawner::PIECE_COUNT];
};

route::BotScript FightScript()
{
	return {ScriptPath(),
	        "QM_RECORD_ORGAN_SCRIPT",
	        {"organ won: down the gut past its wheels, fish and gold balls, over the shaft, and the",
	         "boss whipped as it lands until it bursts; played on the fixed 16 ms step from the level's",
	         "start (build/Classes/quillmoth --headless --fixed-step --level organ --input THIS);",
	         "recorded by OrganPlayThroughTest's fighting bot."},
	        kMaxFrames,
	        kAfterScript};
}
} // namespace organ_play

// Down the gut past wheels lifted at the slope's bump, thrown off its middle
// and gone in the shaft, and the boss whipped in its landings through its
// drop and its leaps (he backs out of its squeeze's reach to draw the next
// leap) to its burst: a fight of more than 45 s that hurts the hero, won
// with him alive.
TEST(LevelPlayThrough, Organ)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "organ");
	route::GutFighter bot;
	route::FightEnd end;
	organ_play::WheelWatch wheels;
	std::set<const CState*> phases;
	organ_play::FightScript().Run(
	    game, [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
	    [&](int frame)
	    {
		    const COrganBoss* boss =
		        game.Level() ? route::FirstActor<COrganBoss>(*game.Level(), false) : nullptr;
		    end.Observe(game, boss, frame);
		    if (boss && boss->IsActive())
			    phases.insert(boss->m_pCurrentState);
		    if (game.Level())
			    wheels.Observe(*game.Level());
		    return end.ended;
	    },
	    end.failure);
	std::printf(
	    "organ: ended %d, won %d after %d frames (fight %d), hero HP %d, boss HP %d; wheels thrown %d, "
	    "lifted %d, removed %d\n",
	    end.ended, end.won, end.frames, end.FightFrames(), end.heroHp, end.foeHp, wheels.thrown,
	    wheels.lifted, wheels.removed);
	game.WriteEndScreenshot((std::filesystem::current_path() / "organ-script-end.png").string());
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	EXPECT_GT(wheels.thrown, 0) << "a wheel thrown off at the slope's middle";
	EXPECT_GT(wheels.lifted, 0) << "a wheel lifted at the slope's bump";
	EXPECT_GT(wheels.removed, 0) << "a wheel removed in the shaft";
	for (const CState* phase : {static_cast<const CState*>(COrganBossShow::GetSingletonPtr()),
	                            static_cast<const CState*>(COrganBossJump::GetSingletonPtr()),
	                            static_cast<const CState*>(COrganBossSqueeze::GetSingletonPtr()),
	                            static_cast<const CState*>(COrganBossHurt::GetSingletonPtr()),
	                            static_cast<const CState*>(COrganBossDead::GetSingletonPtr())})
		EXPECT_TRUE(phases.count(phase)) << "a phase of the fight never came";
	EXPECT_TRUE(end.heroHurt);
	EXPECT_GE(end.FightFrames(), route::FightEnd::kMinFightFrames);
	EXPECT_TRUE(end.ended);
	EXPECT_TRUE(end.won);
	EXPECT_LE(end.foeHp, 0);
	EXPECT_GT(end.heroHp, 0);
}

// The fighting bot, playing as it sees, wins on hard too, where each of the
// beast's blows takes half again as much: whipped as it lands and kept out of
// its squeeze, the beast is beaten within the hero's first life, and with a
// margin, so a careful player on hard does not lose to one stray squirt.
TEST(LevelPlayThrough, OrganFightingBotWinsOnHard)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "organ", 2);
	route::GutFighter bot;
	const route::BotScript::Bot keys = [&](GSLevel& level, const CWorm& hero, int frame)
	{ return bot.Keys(level, hero, frame); };
	std::string why;
	bool won = false;
	int frames = 0, hp = 0, maxHp = 0, lives = -1, livesLost = 0, bossHp = -1;
	for (int frame = 0; frame < organ_play::kMaxFrames + organ_play::kAfterScript && game.Running(why);
	     ++frame)
	{
		route::BotScript::Frame(game, keys, frame);
		GSLevel* level = game.Level();
		if (level && level->IsEnded())
		{
			won = level->IsWon();
			frames = frame + 1;
			break;
		}
		if (const COrganBoss* boss = level ? route::FirstActor<COrganBoss>(*level, false) : nullptr)
			bossHp = boss->GetHP();
		if (const CWorm* hero = game.Hero())
		{
			hp = hero->GetHP();
			maxHp = hero->Tuning().maxHitPoints;
			livesLost += lives >= 0 && hero->GetLives() < lives;
			lives = hero->GetLives();
		}
	}
	std::printf("organ on hard: won %d after %d frames, HP %d, lives lost %d, boss HP %d\n", won, frames, hp,
	            livesLost, bossHp);
	ASSERT_TRUE(why.empty()) << why;
	EXPECT_TRUE(won);
	EXPECT_EQ(livesLost, 0) << "a life lost on the way";
	EXPECT_GE(hp * 20, maxHp * 3) << "won with " << hp << " of " << maxHp << " left";
}

// Idle input never beats the boss: the hero walks down into the arena past
// its trigger and stands still; the boss fights on (or he dies), the level
// is not won.
TEST(LevelPlayThrough, OrganIsNotWonByStandingStill)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "organ");
	route::GutFighter walker;
	std::string why;
	bool awake = false;
	const route::BotScript::Bot walk = [&](GSLevel& level, const CWorm& hero, int frame)
	{ return awake ? std::set<SDL_Keycode>{} : walker.Keys(level, hero, frame); };
	for (int i = 0; i < 6000 && game.Running(why) && game.Level() && !game.Level()->IsEnded(); ++i)
	{
		awake = awake || route::FirstActor<COrganBoss>(*game.Level(), true) != nullptr;
		route::BotScript::Frame(game, walk, i);
	}
	ASSERT_TRUE(why.empty()) << why;
	EXPECT_TRUE(awake) << "he walked past the boss trigger";
	EXPECT_FALSE(game.Level() && game.Level()->IsWon());
}

// A careless player at the arena's left wall, Left held, jump and whip on a
// beat, never wins: the beast lands on him and squeezes, and its body weighs
// on him more than his lashes on it, each read only once it is over the last.
// On easy too, where his blows count for more.
TEST(LevelPlayThrough, OrganIsNotWonFromTheLeftWallByABeat)
{
	for (int difficulty : {0, 1})
	{
		SCOPED_TRACE(difficulty);
		route::RouteLevel files;
		Math::SetSeed(0);
		route::RouteGame game(files.GameDir(), "organ", difficulty);
		route::GutFighter walker;
		std::string why;
		bool awake = false;
		const route::BotScript::Bot mash = [&](GSLevel& level, const CWorm& hero, int frame)
		{
			if (!awake)
				return walker.Keys(level, hero, frame);
			std::set<SDL_Keycode> keys = route::Hold("Left");
			if (frame % 40 < 8)
				keys.insert(route::GameKey("Jump"));
			if (frame % 20 < 4)
				keys.insert(route::GameKey("Whip"));
			return keys;
		};
		for (int i = 0; i < 6000 && game.Running(why) && game.Level() && !game.Level()->IsEnded(); ++i)
		{
			awake = awake || route::FirstActor<COrganBoss>(*game.Level(), true) != nullptr;
			route::BotScript::Frame(game, mash, i);
		}
		ASSERT_TRUE(why.empty()) << why;
		EXPECT_TRUE(awake) << "he walked past the boss trigger";
		EXPECT_FALSE(game.Level() && game.Level()->IsWon());
	}
}

// Left held from the start, he walks off into the shaft before the arena. Its
// walls hold him there: below the floor's top he never moves on under the
// arena's floor, inside the ground, before the shaft's bottom kills him.
TEST(LevelPlayThrough, OrganShaftWallsHoldAHeroWhoFallsInHoldingLeft)
{
	// The shaft between the arena's floor and the gut's slope, and the floor's top.
	constexpr float kShaftLeft = 1024.f, kShaftRight = 1152.f, kFloorTop = 1216.f;
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "organ");
	std::string why;
	bool fellIn = false;
	float leftmostBelow = 1e9f;
	const route::BotScript::Bot holdLeft = [](GSLevel&, const CWorm&, int) { return route::Hold("Left"); };
	for (int i = 0; i < 900 && game.Running(why); ++i)
	{
		route::BotScript::Frame(game, holdLeft, i);
		const CWorm* hero = game.Hero();
		if (!hero || hero->GetHP() <= 0)
			continue;
		if (hero->GetY() > kFloorTop + 40.f && hero->GetX() < kShaftRight + 40.f)
		{
			fellIn = true;
			leftmostBelow = std::min(leftmostBelow, hero->GetX());
		}
	}
	ASSERT_TRUE(why.empty()) << why;
	ASSERT_TRUE(fellIn) << "he walked off into the shaft";
	EXPECT_GE(leftmostBelow, kShaftLeft) << "he moved on under the arena's floor";
}
