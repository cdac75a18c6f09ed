// The laboratory's first level played as CI plays it: headless on the fixed
// step, by its committed input script (lab/lab_01.won.input beside its map):
// the bottle monkey whipped off its stretch, the launcher's corridor run
// under its balls, the egg cock beaten by the balls its wall switch drops
// until its death opens the way to the test wing. The route driver cannot
// fight the cock: the switch must be whipped as the cock comes under the
// drop, which a route cannot wait for.
//
// The script is what a fighting bot pressed (LabFighter below: it sees what a
// player sees and answers at once). After a change to the level or to the
// monkey's, the cock's or the hero's tuning, record it again by running the
// test with QM_RECORD_LAB_SCRIPT set to a folder: the bot then plays the
// level and writes its script there.
#include "AI/Hero/CWorm.h"
#include "AI/Lab/CBottleMonkey.h"
#include "AI/Lab/CBottleMonkeyStates.h"
#include "AI/Lab/CEggCock.h"
#include "AI/Lab/CEggCockStates.h"
#include "AI/Lab/CLauncher.h"
#include "BotScript.h"
#include "Common/Math.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

// Named: the route tests build as one unit.
namespace lab01_play
{
constexpr int kMaxFrames = 9000;
// After the script the transfer takes the heroes on.
constexpr int kAfterScript = 600;
// The arena's entrance, past its boss triggers.
constexpr float kArena = 3650.f;

std::filesystem::path ScriptPath()
{
	return std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "lab" / "lab_01.won.input";
}

template <typename T>
T* First(GSLevel& level)
{
	for (CActor* a : level.GetAllActors())
		if (auto* t = dynamic_cast<T*>(a))
			return t;
	return nullptr;
}

std::set<SDL_Keycode> Hold(const char* key)
{
	return {route::GameKey(key)};
}

// What the level showed while it was played.
struct LabSeen
{
	bool monkeyGone = false;
	bool launcherWoke = false;
	bool cockWoke = false;
	bool cockDead = false;
	bool ended = false;
	bool won = false;
	int frames = 0;
	int heroHp = 0;
	std::string failure;

	void Look(GSLevel& level, const CWorm* hero, int frame)
	{
		for (CActor* a : level.GetAllActors())
		{
			if (const auto* monkey = dynamic_cast<CBottleMonkey*>(a))
				monkeyGone = monkeyGone || monkey->m_bFinished;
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
			heroHp = hero->GetHP();
		if (level.IsEnded() && !ended)
		{
			ended = true;
			won = level.IsWon();
			frames = frame + 1;
		}
	}
};

// Plays as a player who watches the screen: walks right, whips the monkey
// where it stands throwing, runs the corridor, and in the arena stands by
// the wall switch and whips it as the cock comes under the ball drop; once
// the cock is dead he stands still while the way on opens.
class LabFighter
{
public:
	std::set<SDL_Keycode> Keys(GSLevel& level, const CWorm& hero, int frame)
	{
		const float x = hero.GetX();
		if (CBottleMonkey* monkey = First<CBottleMonkey>(level);
		    monkey && monkey->IsActive() && !monkey->IsDead() &&
		    monkey->m_pCurrentState != CBottleMonkeyRunAwayState::GetSingletonPtr() &&
		    std::fabs(monkey->GetX() - x) < 600.f)
			return Strike(monkey->GetX() - x, frame);
		CEggCock* cock = First<CEggCock>(level);
		if (x < kArena)
			return Hold("Right");
		if (std::fabs(x - kPost) > 12.f)
			return Hold(x < kPost ? "Right" : "Left");
		if (!cock || !cock->IsActive() || cock->IsDead())
			return {};
		if (!hero.IsFace2Right())
			return Hold("Right");
		// The ball takes about half a second from the whip to the cock's back.
		const float ahead = cock->GetX() + cock->m_V.X * 0.5f - kDrop;
		if (std::fabs(ahead) < 40.f && cock->GetY() > 480.f && frame % 12 < 6)
			return Hold("Whip");
		return {};
	}

private:
	// Within this he whips the monkey, facing it; farther he walks up to it.
	static constexpr float kReach = 110.f;
	// Where he stands, left of the switch, and where the ball drops.
	static constexpr float kPost = 3690.f;
	static constexpr float kDrop = 3920.f;

	static std::set<SDL_Keycode> Strike(float dx, int frame)
	{
		const char* toward = dx < 0.f ? "Left" : "Right";
		if (std::fabs(dx) > kReach)
			return Hold(toward);
		std::set<SDL_Keycode> keys;
		if (frame % 20 < 2)
			keys.insert(route::GameKey(toward));
		else if (frame % 20 < 12)
			keys.insert(route::GameKey("Whip"));
		return keys;
	}
};

route::BotScript LabScript()
{
	return {ScriptPath(),
	        "QM_RECORD_LAB_SCRIPT",
	        {"lab_01 won: the bottle monkey whipped off, the launcher's corridor run, the wall",
	         "switch whipped to drop balls on the egg cock until it dies; played on the fixed 16 ms "
	         "step from the level's start",
	         "(build/Classes/quillmoth --headless --fixed-step --level lab_01 --input THIS);",
	         "recorded by Lab01PlayThroughTest's fighting bot."},
	        kMaxFrames,
	        kAfterScript};
}

// Looks at the level after each frame; true once it has ended.
route::BotScript::Watch LookAfterFrames(route::RouteGame& game, LabSeen& seen)
{
	return [&game, &seen](int frame)
	{
		if (game.Level())
			seen.Look(*game.Level(), game.Hero(), frame);
		return seen.ended;
	};
}
} // namespace lab01_play

using namespace lab01_play;

TEST(LevelPlayThrough, Lab01)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_01");
	LabFighter bot;
	LabSeen seen;
	LabScript().Run(
	    game, [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
	    LookAfterFrames(game, seen), seen.failure);
	std::printf("lab_01: ended %d, won %d after %d frames, hero HP %d\n", seen.ended, seen.won, seen.frames,
	            seen.heroHp);
	game.WriteEndScreenshot((std::filesystem::current_path() / "lab_01-script-end.png").string());
	ASSERT_TRUE(seen.failure.empty()) << seen.failure;
	EXPECT_TRUE(seen.monkeyGone);
	EXPECT_TRUE(seen.launcherWoke);
	EXPECT_TRUE(seen.cockWoke);
	EXPECT_TRUE(seen.cockDead);
	EXPECT_TRUE(seen.ended);
	EXPECT_TRUE(seen.won);
	EXPECT_GT(seen.heroHp, 0);
}

// Idle input never beats the cock: the hero walks into the arena past its
// boss triggers and stands still; the cock fights on (or he dies), the level
// is not won.
TEST(LevelPlayThrough, Lab01IsNotWonByStandingStill)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_01");
	std::string why;
	LabSeen seen;
	int idleFrames = 0;
	const route::BotScript::Bot walk = [&](GSLevel&, const CWorm& hero, int)
	{
		if (hero.GetX() < kArena)
			return Hold("Right");
		++idleFrames;
		return std::set<SDL_Keycode>{};
	};
	const route::BotScript::Watch watch = LookAfterFrames(game, seen);
	for (int frame = 0; frame < 4000 && game.Running(why) && !seen.ended; ++frame)
	{
		route::BotScript::Frame(game, walk, frame);
		watch(frame);
	}
	EXPECT_TRUE(seen.cockWoke);
	EXPECT_FALSE(seen.cockDead);
	EXPECT_FALSE(seen.ended && seen.won);
	EXPECT_GT(idleFrames, 2000);
}
