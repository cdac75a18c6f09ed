// No level lets a hero walk off its left edge: held Left from his start,
// with the start pictures and hints tapped away, he stops at the map's wall.
#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "Route.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
struct EdgeCase
{
	const char* level;
	bool startsNearTheEdge; // false: he starts far right, or a wall stops him on the way
};

class LeftEdge : public testing::TestWithParam<EdgeCase>
{
};

TEST_P(LeftEdge, HoldingLeftFromTheStartStopsAtTheMapsWall)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), GetParam().level);
	std::string why;
	bool touching = false;
	float least = 1e9f;
	for (int i = 0; i < 900 && game.Running(why) && game.Level(); ++i)
	{
		GSLevel* level = game.Level();
		const bool help = level->IsTutorialPictureShown() || level->IsHintDialogOpen();
		touching = help && !touching;
		if (!help && level->IsLoadingEnded())
			game.Frame({route::GameKey("Left")});
		else
			game.Frame({}, touching);
		if (game.Hero() && level->IsLoadingEnded())
			least = std::min(least, game.Hero()->GetX());
	}
	ASSERT_TRUE(why.empty()) << why;
	if (GetParam().startsNearTheEdge)
		EXPECT_LT(least, 200.f) << "he ran up to the wall";
	EXPECT_GE(least, 0.f) << "and no further";
}

const EdgeCase kEdges[] = {
    {"newScrapton", true},    {"newScrapton2", true}, {"scrapton_heap", false}, {"scrapton_drop", false},
    {"scrapton_truck", true}, {"gorvane", true},      {"murk_1", true},         {"murk_2", false},
    {"grimtabBoss", true},    {"underWater_1", true}, {"underWater_2", false},  {"lab_01", true},
    {"lab_02", true},         {"lab_03", true},       {"organ", false},         {"puppy", true},
    {"elect_01", true},       {"elect_02", true},     {"thorn_01", true},       {"thorn_02", true},
};
INSTANTIATE_TEST_SUITE_P(Levels, LeftEdge, testing::ValuesIn(kEdges),
                         [](const testing::TestParamInfo<EdgeCase>& info)
                         { return std::string(info.param.level); });
} // namespace
