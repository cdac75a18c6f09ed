// The cat boss's level played as CI plays it: headless on the fixed step, by
// its committed input script (lava/grimtabBoss.won.input beside its map),
// from the walk to the pillar to the cat's last life in arena B. The route
// driver cannot play this fight: the cat shows itself only when it leaps, and
// is struck only where it lands and slides at him.
//
// The script is what a fighting bot pressed (CatFighter below: it sees the
// cat only as a player does, once it leaps out of hiding, and answers a
// player's reaction time later). After a change to the arena or to the cat's
// or the hero's tuning, record it again by running the test with
// QM_RECORD_CAT_SCRIPT set to a folder: the bot then plays the level and
// writes its script there.
#include "AI/Hero/CWorm.h"
#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/CGrimtabStates.h"
#include "BotScript.h"
#include "Common/Math.h"
#include "FightEnd.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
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

// Arena B's cat once it hunts (arena A's sits on its platform, then runs off).
CGrimtab* HuntingCat(GSLevel& level)
{
	for (CActor* a : level.GetAllActors())
		if (auto* cat = dynamic_cast<CGrimtab*>(a);
		    cat && cat->IsActive() && cat->m_pCurrentState != CGrimtabAiming::GetSingletonPtr() &&
		    cat->m_pCurrentState != CGrimtabShooting::GetSingletonPtr() &&
		    cat->m_pCurrentState != CGrimtabEscape::GetSingletonPtr())
			return cat;
	return nullptr;
}

bool PillarDown(GSLevel& level)
{
	for (CActor* a : level.GetAllActors())
		if (dynamic_cast<CGrimtabPillar*>(a) && a->GetHP() > 0)
			return false;
	return true;
}

// Fights as a player who watches the screen: walks right, whips the pillar
// down, jumps the gap into arena B; there, a moment after the cat leaps, he
// runs out from under it (toward the arena's middle when the leap is steep or
// a wall is near), turns and whips it as it lands and slides at him, and
// jumps the fires that roll at him.
class CatFighter
{
public:
	std::set<SDL_Keycode> Keys(GSLevel& level, const CWorm& hero, int frame)
	{
		const float x = hero.GetX();
		if (!PillarDown(level))
			return x > 1300.f ? Hold(frame % 20 < 10 ? "Whip" : "Right") : Hold("Right");
		if (x > kGapFrom && x < kGapTo)
			return {route::GameKey("Right"), route::GameKey("Jump")};
		const CGrimtab* cat = HuntingCat(level);
		if (!cat)
			return x < kArenaMiddle ? Hold("Right") : std::set<SDL_Keycode>{};
		return Fight(hero, *cat, frame);
	}

private:
	static constexpr float kGapFrom = 1840.f, kGapTo = 2060.f;
	static constexpr float kArenaLeft = 2600.f, kArenaRight = 3800.f;
	static constexpr float kArenaMiddle = (kArenaLeft + kArenaRight) / 2.f;
	// Frames before he answers a leap he sees.
	static constexpr int kReactionFrames = 8;
	// A leap this near overhead is steep; he wants this much room to run.
	static constexpr float kSteep = 60.f;
	static constexpr float kRoom = 250.f;
	// He turns and whips at a landed cat this near (centre to centre): the
	// wind-up takes as long as its slide over the rest of the way.
	static constexpr float kWhipFrom = 340.f;
	// A fire rolling at him this near is jumped.
	static constexpr float kFireJump = 120.f;

	static std::set<SDL_Keycode> Hold(const char* key) { return {route::GameKey(key)}; }

	std::set<SDL_Keycode> Fight(const CWorm& hero, const CGrimtab& cat, int frame)
	{
		const CState* state = cat.m_pCurrentState;
		const float x = hero.GetX(), dx = cat.GetX() - x;
		if (state == CGrimtabThrowItself::GetSingletonPtr())
		{
			if (++m_seen <= kReactionFrames)
				return {};
			if (m_dodge == 0)
			{
				m_dodge = dx > 0.f ? -1 : 1;
				if (std::fabs(dx) < kSteep || x + m_dodge * kRoom < kArenaLeft ||
				    x + m_dodge * kRoom > kArenaRight)
					m_dodge = x < kArenaMiddle ? 1 : -1;
			}
			return Hold(m_dodge < 0 ? "Left" : "Right");
		}
		m_dodge = 0;
		m_seen = 0;
		if (state == CGrimtabBounce::GetSingletonPtr() && std::fabs(dx) < kWhipFrom)
		{
			std::set<SDL_Keycode> keys{route::GameKey(dx < 0.f ? "Left" : "Right")};
			if (frame % 2 == 0)
				keys.insert(route::GameKey("Whip"));
			return keys;
		}
		for (const CFireActor* fire : cat.GetFiredFires())
			if (fire && fire->IsActive() && std::fabs(fire->GetX() - x) < kFireJump &&
			    (fire->GetX() - x) * fire->GetRollSpeed() < 0.f && hero.IsOnGround())
				return Hold("Jump");
		return {};
	}

	int m_dodge = 0;
	int m_seen = 0;
};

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
	CatFighter bot;
	route::FightEnd end;
	FightScript().Run(
	    game, [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
	    [&](int frame)
	    {
		    end.Observe(game, game.Level() ? HuntingCat(*game.Level()) : nullptr, frame);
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
