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
class LeftEdge : public testing::TestWithParam<const char*>
{
};

TEST_P(LeftEdge, HoldingLeftFromTheStartStopsAtTheMapsWall)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), GetParam());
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
	EXPECT_GE(least, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Levels, LeftEdge,
                         testing::Values("newScrapton", "newScrapton2", "scrapton_heap", "scrapton_drop",
                                         "scrapton_truck", "gorvane", "murk_1", "murk_2", "grimtabBoss",
                                         "underWater_1", "underWater_2", "lab_01", "lab_02", "lab_03", "organ",
                                         "puppy", "elect_01", "elect_02", "thorn_01", "thorn_02"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
} // namespace
