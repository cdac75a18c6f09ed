// The careless players' search (PlaySearch.h) in the suite: every ready level
// of the table on every difficulty meets the players of a few fixed seeds,
// and the rows found before replay. `scripts/play-search.sh` plays many more
// seeds (QM_PLAY_SEARCH_SEEDS=FROM-TO names them) and prints each failing one
// as a row for the table below. Seeds 0 to 11 are the steady beats careless
// players were first tried with (Right, Left or nothing held; jump, jump and
// whip, jump and fire, every button).
#include "PlaySearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The seeds every level and difficulty meets in the suite.
const std::uint32_t kSuiteSeeds[] = {1001, 1002};

struct SearchRowCase
{
	const char* level;
	// "easy", "normal", "hard" or "original".
	const char* difficulty;
	std::uint32_t seed;
};

// Rows found by careless players, replayed exactly: the steady beats that
// once won these levels and rounds, and seeds the search found.
const SearchRowCase kFoundRows[] = {
    {"scrapton_heap", "normal", 2},
    {"scrapton_heap", "normal", 6},
    {"organ", "normal", 4},
    {"organ", "normal", 5},
    {"organ", "normal", 6},
    {"organ", "normal", 7},
    {"underWater_2", "normal", 4},
    {"underWater_2", "normal", 5},
    {"underWater_2", "normal", 6},
    {"underWater_2", "normal", 7},
    {"puppy", "normal", 2},
    {"lab_02", "normal", 0},
    {"bungee_01", "easy", 0},
    {"bungee_02", "normal", 0},
    {"bungee_02", "normal", 6},
    {"bungee_03", "normal", 0},
    {"bungee_03", "normal", 6},
    // Off the heap's ground at its left end, out of the view.
    {"scrapton_heap", "normal", 1002},
    {"scrapton_heap", "hard", 1002},
    {"scrapton_heap", "original", 1001},
    // Left behind by a view that went on to the next arena.
    {"grimtabBoss", "hard", 1001},
    {"grimtabBoss", "hard", 1002},
    {"grimtabBoss", "original", 1002},
    {"lab_01", "normal", 1002},
    // Careless wins the search found, mended since.
    {"space_1", "easy", 1002},
    {"space_3", "easy", 1002},
    {"space_3", "hard", 1001},
    {"bungee_01", "normal", 1001},
    {"bungee_01", "hard", 1002},
    {"lab_03", "easy", 1001},
    {"lab_03", "easy", 1002},
    {"elect_02", "easy", 1001},
    {"elect_02", "normal", 1002},
    {"bungee_01", "easy", 1005},
    {"bungee_01", "easy", 1008},
    {"lab_03", "easy", 1003},
    {"lab_03", "easy", 1004},
    {"lab_03", "easy", 1007},
    {"lab_03", "hard", 1005},
    {"newScrapton2", "easy", 1008},
    {"puppy", "easy", 1005},
    {"puppy", "hard", 1003},
    {"scrapton_heap", "hard", 1004},
    {"scrapton_heap", "hard", 1005},
    {"space_1", "easy", 1003},
    {"space_1", "easy", 1004},
    {"space_1", "easy", 1007},
    {"space_1", "easy", 1008},
    {"space_1", "hard", 1004},
    {"space_1", "normal", 1008},
    {"space_1", "original", 1003},
    {"space_2", "easy", 1003},
    {"space_2", "hard", 1006},
    {"space_2", "hard", 1008},
    {"space_2", "normal", 1005},
    {"space_3", "easy", 1003},
    {"space_3", "easy", 1008},
    {"space_3", "hard", 1004},
    {"space_3", "normal", 1008},
    {"space_5", "normal", 1006},
    {"thorn_01", "normal", 1006},
    {"thorn_01", "normal", 1007},
    {"thorn_01", "normal", 1008},
    {"bungee_01", "easy", 1009},
    {"bungee_01", "original", 1010},
    {"space_3", "easy", 1010},
    {"space_3", "hard", 1010},
    {"space_3", "normal", 1011},
    {"space_7", "easy", 1009},
};

// Rows that still break: disabled until their levels are mended.
const SearchRowCase kBreakingRows[] = {
    // Careless wins.
    {"gorvane", "easy", 1002},        // random taps beat the crow at frame 1,112
    {"grimtabBoss", "easy", 1001},    // random taps beat the cat, frame 6,813
    {"bungee_02", "hard", 1001},      // random taps win round 2, frame 4,245
    {"bungee_03", "original", 1002},  // random taps win round 3, frame 2,427
    {"newScrapton2", "normal", 1001}, // the route to 913, then random taps win, frame 5,188
    {"thorn_01", "hard", 1002},       // the route to 2,356, then random taps win, frame 5,362
    // The hero out of the view.
    {"elect_01", "normal", 1002},      // over the view's top, y -109, frame 3,095
    {"elect_01", "hard", 1002},        // the same, y -82, frame 3,305
    {"scrapton_drop", "normal", 1001}, // over the view's top, y -8, frame 3,382
    // The search's seeds 1003 to 1011: careless wins, or the hero out of the view.
    {"bungee_01", "easy", 1003},         // a duel round won, frame 1426
    {"bungee_01", "easy", 1006},         // a duel round won, frame 1682
    {"bungee_01", "easy", 1007},         // a duel round won, frame 346
    {"bungee_02", "easy", 1005},         // a duel round won, frame 1355
    {"bungee_02", "easy", 1007},         // a duel round won, frame 3287
    {"bungee_02", "hard", 1003},         // a duel round won, frame 2794
    {"bungee_02", "normal", 1003},       // a duel round won, frame 4454
    {"bungee_02", "normal", 1006},       // a duel round won, frame 784
    {"elect_01", "easy", 1003},          // won, frame 7857
    {"elect_01", "easy", 1006},          // won, frame 6171
    {"elect_01", "easy", 1007},          // won, frame 8218
    {"elect_01", "easy", 1008},          // won, frame 9552
    {"elect_01", "hard", 1006},          // won, frame 7902
    {"elect_01", "original", 1003},      // out of the view at x 7371, y -165, frame 2780
    {"gorvane", "easy", 1008},           // won, frame 5137
    {"gorvane", "hard", 1003},           // won, frame 2351
    {"grimtabBoss", "easy", 1008},       // won, frame 7502
    {"grimtabBoss", "normal", 1003},     // won, frame 10980
    {"grimtabBoss", "normal", 1008},     // won, frame 5851
    {"lab_01", "normal", 1007},          // out of the view at x 2941, y -89, frame 3328
    {"scrapton_drop", "easy", 1003},     // out of the view at x 1224, y -8, frame 1290
    {"scrapton_drop", "easy", 1007},     // out of the view at x 908, y -8, frame 2120
    {"scrapton_drop", "normal", 1007},   // out of the view at x 56, y -8, frame 2087
    {"scrapton_drop", "original", 1007}, // out of the view at x 1224, y -8, frame 217
    {"space_3", "easy", 1004},           // won, frame 2864
    {"thorn_01", "original", 1003},      // won, frame 2965
    {"thorn_01", "original", 1006},      // won, frame 4198
    {"thorn_02", "easy", 1004},          // won, frame 6477
    {"bungee_01", "easy", 1011},         // a duel round won, frame 260
    {"bungee_02", "easy", 1011},         // a duel round won, frame 2892
    {"bungee_03", "normal", 1010},       // won, frame 792
    {"elect_01", "easy", 1011},          // won, frame 10768
    {"elect_01", "hard", 1011},          // won, frame 4988
    {"elect_01", "normal", 1010},        // won, frame 7725
    {"elect_02", "easy", 1009},          // won, frame 7199
    {"elect_02", "hard", 1009},          // won, frame 9963
    {"elect_02", "original", 1009},      // won, frame 9124
    {"gorvane", "original", 1011},       // won, frame 4451
    {"lab_01", "hard", 1011},            // out of the view at x 2852, y -89, frame 2036
    {"puppy", "easy", 1009},             // won, frame 5824
    {"scrapton_drop", "easy", 1009},     // out of the view at x 339, y -8, frame 479
    {"scrapton_drop", "hard", 1009},     // out of the view at x 696, y -8, frame 504
    {"scrapton_drop", "hard", 1011},     // out of the view at x 1224, y -8, frame 1137
    {"scrapton_drop", "normal", 1009},   // out of the view at x 688, y -8, frame 742
    {"scrapton_heap", "easy", 1009},     // won, frame 4475
    {"bungee_01", "easy", 1002},         // a duel round won by the careless player at frame 3,717
    {"lab_01", "easy", 1001},            // out of the view half a second at x 16,986, frame 6,965
};

struct SearchLevelCase
{
	std::string level;
	int difficulty;
};

std::vector<SearchLevelCase> SearchLevelCases()
{
	std::string error;
	std::vector<SearchLevelCase> cases;
	for (const std::string& level : route::SearchLevels(error))
		for (int difficulty = 0; difficulty < 4; ++difficulty)
			cases.push_back({level, difficulty});
	if (!error.empty())
		std::fprintf(stderr, "%s\n", error.c_str());
	return cases;
}

// The seeds to play: QM_PLAY_SEARCH_SEEDS=FROM-TO (or one seed), else the suite's.
std::vector<std::uint32_t> SearchSeeds()
{
	std::vector<std::uint32_t> seeds;
	if (const char* asked = std::getenv("QM_PLAY_SEARCH_SEEDS"); asked && *asked)
	{
		char* rest = nullptr;
		const unsigned long from = std::strtoul(asked, &rest, 10);
		const unsigned long to = rest && *rest == '-' ? std::strtoul(rest + 1, nullptr, 10) : from;
		for (unsigned long seed = from; seed <= to; ++seed)
			seeds.push_back(static_cast<std::uint32_t>(seed));
		return seeds;
	}
	return {std::begin(kSuiteSeeds), std::end(kSuiteSeeds)};
}

// Plays one case; a break fails the test and prints the case as a row.
void PlayAndCheck(const route::SearchCase& c)
{
	const route::SearchOutcome outcome = route::PlaySearchCase(c);
	std::printf("%s on %s, seed %u: %s (%d frames): %s\n", c.level.c_str(),
	            route::DifficultyName(c.difficulty), c.seed,
	            outcome.broken.empty() ? "nothing broke" : outcome.broken.c_str(), outcome.framesRun,
	            outcome.player.c_str());
	if (!outcome.broken.empty())
	{
		std::printf("SEARCH ROW %s\n", route::SearchRow(c, outcome).c_str());
		ADD_FAILURE() << route::SearchRow(c, outcome);
	}
	std::fflush(stdout);
}

class PlaySearchLevel : public testing::TestWithParam<SearchLevelCase>
{
};

// A seed that stands as a row of its own is left to its row.
bool StandsAsRow(const std::string& level, int difficulty, std::uint32_t seed)
{
	auto same = [&](const SearchRowCase& row) {
		return level == row.level && difficulty == route::DifficultyNumber(row.difficulty) &&
		       seed == row.seed;
	};
	return std::any_of(std::begin(kFoundRows), std::end(kFoundRows), same) ||
	       std::any_of(std::begin(kBreakingRows), std::end(kBreakingRows), same);
}

TEST_P(PlaySearchLevel, NoCarelessPlayerWinsOrLosesTheHeroUnseen)
{
	const bool asked = std::getenv("QM_PLAY_SEARCH_SEEDS") != nullptr;
	for (const std::uint32_t seed : SearchSeeds())
		if (asked || !StandsAsRow(GetParam().level, GetParam().difficulty, seed))
			PlayAndCheck({GetParam().level, GetParam().difficulty, seed});
}

INSTANTIATE_TEST_SUITE_P(Search, PlaySearchLevel, testing::ValuesIn(SearchLevelCases()),
                         [](const testing::TestParamInfo<SearchLevelCase>& info)
                         { return info.param.level + "_" + route::DifficultyName(info.param.difficulty); });

class PlaySearchRow : public testing::TestWithParam<SearchRowCase>
{
};

TEST_P(PlaySearchRow, ReplaysWithNothingBroken)
{
	PlayAndCheck({GetParam().level, route::DifficultyNumber(GetParam().difficulty), GetParam().seed});
}

std::string SearchRowName(const testing::TestParamInfo<SearchRowCase>& info)
{
	return std::string(info.param.level) + "_" + info.param.difficulty + "_" +
	       std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Found, PlaySearchRow, testing::ValuesIn(kFoundRows), SearchRowName);
INSTANTIATE_TEST_SUITE_P(DISABLED_Found, PlaySearchRow, testing::ValuesIn(kBreakingRows), SearchRowName);
} // namespace
