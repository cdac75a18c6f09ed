// The junk heap's arena has no spot where the fight passes a hero by: one
// who stands still where he starts, or holds Right against the arena's
// right wall, is hurt within 20 s of getting there on every difficulty.
#include "AI/Hero/CWorm.h"
#include "BotScript.h"
#include "Common/Math.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace
{
struct StallCase
{
	const char* level;
	const char* what;
	const char* held; // null: nothing held
	// The 20 s count from when he is this far right (0: from the start).
	float fromX;
};

const StallCase kStalls[] = {
    {"scrapton_heap", "standing still at his start", nullptr, 0.f},
    {"scrapton_heap", "holding Right against the arena's right wall", "Right", 16950.f},
};

// 20 s on the fixed 16 ms step, and the longest walk to the wall.
constexpr int kFrames = 1250;
constexpr int kWalk = 1200;
} // namespace

TEST(HeapArena, NoHeroIsLeftUnhurtAtHisStartOrAgainstTheRightWall)
{
	for (const StallCase& c : kStalls)
		for (int difficulty : {0, 1, 2})
		{
			SCOPED_TRACE(std::string(c.level) + ": " + c.what + ", difficulty " + std::to_string(difficulty));
			route::RouteLevel files;
			Math::SetSeed(0);
			route::RouteGame game(files.GameDir(), c.level, difficulty);
			std::string why;
			const route::BotScript::Bot bot = [&](GSLevel&, const CWorm&, int)
			{ return c.held ? route::Hold(c.held) : std::set<SDL_Keycode>{}; };
			int frames = 0, played = -1, hurtAt = -1, hp = 0;
			for (int frame = 0;
			     hurtAt < 0 && played < kFrames && frames < kWalk + kFrames && game.Running(why); ++frame)
			{
				route::BotScript::Frame(game, bot, frame);
				GSLevel* level = game.Level();
				CWorm* hero = game.Hero();
				if (!level || !hero || !level->IsLoadingEnded())
					continue;
				++frames;
				const int now = hero->GetHP() - hero->GetHurtPending();
				if (played < 0 && hero->GetX() >= c.fromX)
				{
					played = 0;
					hp = now;
				}
				if (played < 0)
					continue;
				++played;
				if (now < hp)
					hurtAt = played;
			}
			ASSERT_TRUE(why.empty()) << why;
			std::printf("%s, %s, difficulty %d: hurt at frame %d\n", c.level, c.what, difficulty, hurtAt);
			ASSERT_GE(played, 0) << "he never got there";
			EXPECT_GE(hurtAt, 0) << "not hurt in " << kFrames << " frames";
		}
}
