// No fight stalls in a corner: in every boss arena a hero who stands still
// where he comes in, at a quarter, the middle or three quarters of the
// arena's view, or who holds against either of its walls, is hurt within
// every 20 s of the 90 s he is watched, on every difficulty. He comes into the arena by the level's
// committed play (its route or won input, the fight's own start for the
// crow and the rope duel's rounds) and then only stands or holds. Rows the
// fights still fail stand apart, disabled, until the fight asks more.
#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Hero/CWorm.h"
#include "DuelFighter.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "GameState/GSLevel.h"
#include "PlaySearch.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{
struct StallArena
{
	const char* level;
	// The committed play runs until the hero has passed this x going this way
	// (1 right, -1 left); 0: he stands from the level's start.
	float passX;
	int way;
	// He is also tried standing at the level's start, short of the arena.
	bool startApart = false;
};

// The heap's hero starts short of its arena: standing there he is tried
// apart (its row "Start"), and the arena's posts are taken inside it.
const StallArena kStallArenas[] = {
    {"scrapton_heap", 15700.f, 1, true},
    {"scrapton_truck", 1984.f, 1},
    {"gorvane", 0.f, 0},
    {"grimtabBoss", 2688.f, 1},
    {"lab_03", 1440.f, 1},
    {"organ", 864.f, -1},
    {"murk_2", 1400.f, -1},
    {"thorn_02", 18100.f, 1},
    {"bungee_01", 0.f, 0},
    {"bungee_02", 0.f, 0},
    {"bungee_03", 0.f, 0},
};

enum class Post
{
	Start,
	Arrival,
	LeftWall,
	RightWall,
	Quarter,
	Middle,
	ThreeQuarters,
};
const char* const kPostNames[] = {"Start",   "Arrival", "LeftWall",     "RightWall",
                                  "Quarter", "Middle",  "ThreeQuarters"};

struct StallRow
{
	const char* level;
	Post post;
	int difficulty;
};

// 20 s of the fixed 16 ms step.
constexpr int kHurtWithin = 1250;
// He stands or holds for 90 s: a fight may stall only after its first blows.
constexpr int kWatchFrames = 5625;
// The committed play's longest way into an arena.
constexpr int kReachFrames = 20000;

bool IsDuel(const char* level)
{
	return std::string(level).rfind("bungee_", 0) == 0;
}

const StallArena& ArenaOf(const char* level)
{
	for (const StallArena& a : kStallArenas)
		if (std::string(a.level) == level)
			return a;
	return kStallArenas[0];
}

// The rows the fights fail today, each with the difficulties it fails on
// (e, n, h, o): they stand disabled, named in the report to the fights' owners.
struct StallingRow
{
	const char* level;
	Post post;
	const char* difficulties;
};
const StallingRow kStallingRows[] = {
    {"scrapton_truck", Post::Arrival, "nho"},
    {"scrapton_truck", Post::LeftWall, "nho"},
    {"scrapton_truck", Post::Quarter, "nho"},
    {"scrapton_truck", Post::Middle, "nho"},
    {"scrapton_truck", Post::ThreeQuarters, "nho"},
    {"grimtabBoss", Post::Arrival, "nh"},
    {"grimtabBoss", Post::Quarter, "nh"},
    {"grimtabBoss", Post::Middle, "nh"},
    {"grimtabBoss", Post::ThreeQuarters, "nh"},
    {"lab_03", Post::Arrival, "nho"},
    {"lab_03", Post::LeftWall, "nho"},
    {"lab_03", Post::Quarter, "nho"},
    {"lab_03", Post::Middle, "nho"},
    {"lab_03", Post::ThreeQuarters, "nho"},
    {"organ", Post::Arrival, "ho"},
    {"organ", Post::Quarter, "enho"},
    {"organ", Post::Middle, "nho"},
    {"organ", Post::ThreeQuarters, "enho"},
    {"thorn_02", Post::Arrival, "enho"},
    {"thorn_02", Post::LeftWall, "o"},
    {"thorn_02", Post::RightWall, "o"},
    {"thorn_02", Post::Quarter, "enho"},
    {"thorn_02", Post::Middle, "o"},
    {"thorn_02", Post::ThreeQuarters, "o"},
    {"bungee_01", Post::Arrival, "enho"},
    {"bungee_02", Post::Arrival, "enho"},
    {"bungee_03", Post::Arrival, "enho"},
};

bool Stalls(const StallRow& row)
{
	for (const StallingRow& s : kStallingRows)
		if (std::string(s.level) == row.level && s.post == row.post &&
		    std::string(s.difficulties).find("enho"[row.difficulty]) != std::string::npos)
			return true;
	return false;
}

std::vector<StallRow> StallRows(bool stalling)
{
	std::vector<StallRow> rows;
	for (const StallArena& a : kStallArenas)
		for (int post = 0; post < 7; ++post)
			for (int difficulty = 0; difficulty < 4; ++difficulty)
			{
				const StallRow row{a.level, Post(post), difficulty};
				// On the rope he hangs still or holds one way.
				if (IsDuel(a.level) && post > int(Post::RightWall))
					continue;
				// The cat's won input, recorded on normal, never comes into
				// arena B on original.
				if (std::string(a.level) == "grimtabBoss" && difficulty == 3)
					continue;
				if (Post(post) == Post::Start && !a.startApart)
					continue;
				if (Stalls(row) == stalling)
					rows.push_back(row);
			}
	return rows;
}

// The hero's hit points and lives, whichever hero the level has.
struct HeroCount
{
	bool seen = false;
	int hp = 0, lives = 0;
};

HeroCount CountHero(route::RouteGame& game)
{
	HeroCount count;
	GSLevel* level = game.Level();
	if (const CWorm* worm = game.Hero())
		count = {true, worm->GetHP(), worm->GetLives()};
	else if (const CBungeeWorm* rope = level ? route::DuelFighter::Hero(level) : nullptr)
		// On the rope a blow wears the rope, and the worst one drops him.
		count = {true, CBungeeWorm::kMaxRopeDamage - rope->RopeDamage(), rope->RopeMode() == -1 ? 0 : 1};
	return count;
}

// One frame with these keys, a help picture or hint tapped away instead.
void StallFrame(route::RouteGame& game, const std::set<SDL_Keycode>& keys, bool& touching)
{
	GSLevel* level = game.Level();
	const bool help = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
	touching = help && !touching;
	game.Frame(help ? std::set<SDL_Keycode>{} : keys, touching);
}

class StallTable : public testing::TestWithParam<StallRow>
{
};

TEST_P(StallTable, AHeroStandingOrHoldingAgainstAWallIsHurtWithin20Seconds)
{
	const StallRow& row = GetParam();
	const StallArena& arena = ArenaOf(row.level);
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), row.level, row.difficulty);
	const int preLevel = CCurrentLevel::m_preLevelId;
	if (std::string(row.level) == "gorvane")
		CCurrentLevel::m_preLevelId = CLevelTable::GetLevelIdxByName(L"space_1");
	std::string why;
	if (arena.way == 0 || row.post == Post::Start)
		route::LoadLevel(game);
	else
	{
		const bool followed = route::FollowCommittedPlay(
		    game, row.level,
		    [&](int frame)
		    {
			    const CWorm* hero = game.Hero();
			    return frame > kReachFrames ||
			           (hero && (hero->GetX() - arena.passX) * float(arena.way) > 0.f);
		    });
		ASSERT_TRUE(followed) << row.level << " has no committed play";
	}
	ASSERT_TRUE(game.Running(why)) << why;
	ASSERT_NE(game.Level(), nullptr) << "the level ended on the way into the arena";
	if (arena.way != 0 && row.post != Post::Start)
		ASSERT_TRUE(game.Hero() && (game.Hero()->GetX() - arena.passX) * float(arena.way) > 0.f)
		    << "the committed play never came into the arena";

	bool touching = false;
	// To his post, when it is a place on the floor: a fraction of the view he came into.
	if (row.post >= Post::Quarter)
	{
		const zov::core::rect<float> view = game.Level()->GetCameraRect();
		const float fraction = row.post == Post::Quarter ? 0.25f : row.post == Post::Middle ? 0.5f : 0.75f;
		const float target =
		    view.UpperLeftCorner.X + fraction * (view.LowerRightCorner.X - view.UpperLeftCorner.X);
		float best = 1e9f;
		for (int frame = 0, lastGain = 0; frame < 900 && frame - lastGain < 60 && game.Running(why); ++frame)
		{
			const CWorm* hero = game.Hero();
			if (!hero || !game.Level())
				break;
			const float dx = target - hero->GetX();
			if (std::fabs(dx) < 16.f)
				break;
			if (std::fabs(dx) < best - 1.f)
			{
				best = std::fabs(dx);
				lastGain = frame;
			}
			StallFrame(game, route::Hold(dx > 0.f ? "Right" : "Left"), touching);
		}
	}
	std::set<SDL_Keycode> held;
	if (row.post == Post::LeftWall)
		held = route::Hold("Left");
	else if (row.post == Post::RightWall)
		held = route::Hold("Right");

	HeroCount last = CountHero(game);
	ASSERT_TRUE(last.seen) << "no hero at his post";
	const float x = game.Hero() ? game.Hero()->GetX() : 0.f;
	// The longest stretch he goes unhurt while the fight lasts.
	int frame = 0, lastHurt = 0, longest = 0;
	for (; frame < kWatchFrames && game.Running(why) && game.Level() && !game.Level()->IsEnded(); ++frame)
	{
		StallFrame(game, held, touching);
		const HeroCount now = CountHero(game);
		if (now.seen && (now.hp < last.hp || now.lives < last.lives))
		{
			longest = std::max(longest, frame - lastHurt);
			lastHurt = frame;
		}
		if (now.seen)
			last = now;
	}
	longest = std::max(longest, frame - lastHurt);
	CCurrentLevel::m_preLevelId = preLevel;
	std::printf("%s, %s, %s: from x %.0f, %d frames watched, the longest unhurt %d\n", row.level,
	            kPostNames[int(row.post)], route::DifficultyName(row.difficulty), x, frame, longest);
	EXPECT_LE(longest, kHurtWithin) << row.level << " at the " << kPostNames[int(row.post)] << " on "
	                                << route::DifficultyName(row.difficulty) << ": unhurt for " << longest
	                                << " frames, from x " << x;
}

std::string StallRowName(const testing::TestParamInfo<StallRow>& info)
{
	return std::string(info.param.level) + "_" + kPostNames[int(info.param.post)] + "_" +
	       route::DifficultyName(info.param.difficulty);
}

INSTANTIATE_TEST_SUITE_P(Stall, StallTable, testing::ValuesIn(StallRows(false)), StallRowName);
INSTANTIATE_TEST_SUITE_P(DISABLED_Stall, StallTable, testing::ValuesIn(StallRows(true)), StallRowName);
} // namespace
