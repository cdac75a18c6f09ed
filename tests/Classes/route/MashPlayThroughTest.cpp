// A level must be played: a careless player who holds one way (or stands
// still) and presses buttons at a steady beat, never looking at the screen,
// wins no boss level and no main level after the first. Each level is a row of
// the table below and is mashed in every pattern: holding Right, holding Left
// or nothing, each with a jump beat alone, a jump-and-whip beat, a
// jump-and-fire beat and every button on a beat. A level that falls to a
// pattern needs more of the player (a turn back, a wait, a target that must be
// faced) until its row passes. Pictures and hints are tapped away as a player
// would; the beat goes on under them.
#include "AI/Hero/CWorm.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "GameState/GSLevel.h"
#include "MashBeat.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

using route::Beat;
using route::BeatName;

namespace
{
struct MashCase
{
	const char* level;
	// Longer than the level's clean route takes, with every life the hero has.
	int frames;
	// The level a player comes from, where the level reads it: the crow's
	// fight follows a lost race and is as hard as that race.
	const wchar_t* after = nullptr;
};

const MashCase kMashLevels[] = {
    // The boss fights.
    {"scrapton_heap", 9000},
    {"scrapton_truck", 7200},
    {"gorvane", 7200, L"space_1"},
    {"grimtabBoss", 7500},
    {"lab_03", 7500},
    {"organ", 7500},
    // The main levels after the first.
    {"newScrapton2", 9000},
    {"scrapton_drop", 3600},
    {"puppy", 9000},
    {"murk_1", 9000},
    {"murk_2", 9000},
    {"underWater_1", 10000},
    {"underWater_2", 10000},
    {"lab_01", 12000},
    {"lab_02", 9000},
    {"elect_01", 12000},
    {"elect_02", 12000},
    {"thorn_01", 9000},
    {"thorn_02", 12000},
};

struct MashPattern
{
	MashCase level;
	// The way held, or none: standing still.
	const char* hold;
};

std::vector<MashPattern> AllPatterns()
{
	std::vector<MashPattern> patterns;
	for (const MashCase& c : kMashLevels)
		for (const char* hold : {"Right", "Left", static_cast<const char*>(nullptr)})
			patterns.push_back({c, hold});
	return patterns;
}

std::string PatternName(const MashPattern& p)
{
	return std::string(p.level.level) + "_" + (p.hold ? p.hold : "Standing");
}

class MashPlay : public testing::TestWithParam<MashPattern>
{
};
} // namespace

TEST_P(MashPlay, HoldingOneWayOrNoneWithAButtonBeatWinsNothing)
{
	const MashPattern& p = GetParam();
	const MashCase& c = p.level;
	for (Beat beat : route::kBeats)
	{
		SCOPED_TRACE(BeatName(beat));
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), c.level);
		// Set once the game has read its level table, before the level loads.
		const int preLevel = CCurrentLevel::m_preLevelId;
		if (c.after)
			CCurrentLevel::m_preLevelId = CLevelTable::GetLevelIdxByName(c.after);
		std::string why;
		bool touching = false, everInLevel = false;
		// No key held until the level has loaded, its picture tapped away.
		for (int i = 0; i < 600 && game.Running(why) && !(game.Level() && game.Level()->IsLoadingEnded());
		     ++i)
		{
			touching = game.Level() && game.Level()->IsTutorialPictureShown() && !touching;
			game.Frame({}, touching);
		}
		touching = false;
		float furthest = 0.f, nearest = 1e9f;
		for (int frame = 0; frame < c.frames && game.Running(why); ++frame)
		{
			const GSLevel* level = game.Level();
			if (level)
			{
				everInLevel = true;
				ASSERT_FALSE(level->IsEnded() && level->IsWon())
				    << c.level << " won by the " << BeatName(beat) << " beat at frame " << frame;
			}
			if (const CWorm* hero = game.Hero())
			{
				furthest = std::max(furthest, hero->GetX());
				nearest = std::min(nearest, hero->GetX());
			}
			const bool tap = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
			touching = tap && !touching;
			game.Frame(route::MashKeys(p.hold, beat, frame), touching);
		}
		std::printf("%s, %s held, %s beat: x from %.0f to %.0f\n", c.level, p.hold ? p.hold : "nothing",
		            BeatName(beat), nearest, furthest);
		EXPECT_TRUE(everInLevel);
		CCurrentLevel::m_preLevelId = preLevel;
	}
}

INSTANTIATE_TEST_SUITE_P(Levels, MashPlay, testing::ValuesIn(AllPatterns()),
                         [](const testing::TestParamInfo<MashPattern>& info)
                         { return PatternName(info.param); });
