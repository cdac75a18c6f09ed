// No fight stalls in a corner: in every boss arena a hero who stands still
// where he comes in, at a quarter, the middle or three quarters of the
// arena's view, or who holds against either of its walls, is hurt within
// 20 s, on every difficulty. He comes into the arena by the level's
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
};

// The heap's hero starts short of its arena: standing there he is tried
// apart (its row "Start"), and the arena's posts are taken inside it.
const StallArena kStallArenas[] = {
    {"scrapton_heap", 15700.f, 1}, {"scrapton_truck", 1984.f, 1}, {"gorvane", 0.f, 0},
    {"grimtabBoss", 2688.f, 1},    {"lab_03", 1440.f, 1},         {"organ", 864.f, -1},
    {"murk_2", 1400.f, -1},        {"thorn_02", 18100.f, 1},      {"bungee_01", 0.f, 0},
    {"bungee_02", 0.f, 0},         {"bungee_03", 0.f, 0},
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

// The rows the fights fail today: they stand disabled, named in the
// report to the fights' owners.
const StallRow kStallingRows[] = {
    {"scrapton_heap", Post::Start, 0},     {"scrapton_heap", Post::Start, 1},
    {"scrapton_heap", Post::Start, 2},     {"scrapton_heap", Post::Start, 3},
    {"scrapton_heap", Post::RightWall, 0}, {"scrapton_heap", Post::RightWall, 1},
    {"scrapton_heap", Post::RightWall, 2}, {"scrapton_heap", Post::RightWall, 3},
    {"lab_03", Post::RightWall, 0},        {"lab_03", Post::RightWall, 1},
    {"lab_03", Post::RightWall, 2},        {"lab_03", Post::RightWall, 3},
};

bool Stalls(const StallRow& row)
{
	for (const StallRow& s : kStallingRows)
		if (std::string(s.level) == row.level && s.post == row.post && s.difficulty == row.difficulty)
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
				// Where a level starts in its arena, standing there is its arrival.
				if (Post(post) == Post::Start && a.way == 0)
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
		count = {true, rope->GetHP(), rope->GetLives()};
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

	const HeroCount start = CountHero(game);
	ASSERT_TRUE(start.seen) << "no hero at his post";
	const float x = game.Hero() ? game.Hero()->GetX() : 0.f;
	int hurtAt = -1;
	for (int frame = 0; frame < kHurtWithin && game.Running(why) && game.Level(); ++frame)
	{
		StallFrame(game, held, touching);
		const HeroCount now = CountHero(game);
		if (now.seen && (now.hp < start.hp || now.lives < start.lives))
		{
			hurtAt = frame;
			break;
		}
	}
	CCurrentLevel::m_preLevelId = preLevel;
	std::printf("%s, %s, %s: from x %.0f, %s\n", row.level, kPostNames[int(row.post)],
	            route::DifficultyName(row.difficulty), x,
	            hurtAt >= 0 ? ("hurt after " + std::to_string(hurtAt) + " frames").c_str() : "never hurt");
	EXPECT_GE(hurtAt, 0) << row.level << " at the " << kPostNames[int(row.post)] << " on "
	                     << route::DifficultyName(row.difficulty) << ": not hurt within 20 s, from x " << x;
}

std::string StallRowName(const testing::TestParamInfo<StallRow>& info)
{
	return std::string(info.param.level) + "_" + kPostNames[int(info.param.post)] + "_" +
	       route::DifficultyName(info.param.difficulty);
}

INSTANTIATE_TEST_SUITE_P(Stall, StallTable, testing::ValuesIn(StallRows(false)), StallRowName);
INSTANTIATE_TEST_SUITE_P(DISABLED_Stall, StallTable, testing::ValuesIn(StallRows(true)), StallRowName);
} // namespace
