// No level lets a hero walk off its left edge: held Left from his start,
// with the start pictures and hints tapped away, he stops at the map's wall.
#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "Route.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "TableLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
struct EdgeCase
{
	std::string level;
	bool startsNearTheEdge; // false: he starts far right, or a wall stops him on the way
};

class LeftEdge : public testing::TestWithParam<EdgeCase>
{
};

TEST_P(LeftEdge, HoldingLeftFromTheStartStopsAtTheMapsWall)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), GetParam().level.c_str());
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

// Every platform level of the table; these start far from their left end,
// or a wall stops the hero on his way there.
std::vector<EdgeCase> LeftEdgeCases()
{
	const std::set<std::string> startsFar = {"scrapton_heap", "scrapton_drop", "murk_2", "underWater_2",
	                                         "organ"};
	std::vector<EdgeCase> cases;
	for (const std::string& level : route::PlatformLevels())
		cases.push_back({level, !startsFar.count(level)});
	return cases;
}
INSTANTIATE_TEST_SUITE_P(Levels, LeftEdge, testing::ValuesIn(LeftEdgeCases()),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.level; });
} // namespace
