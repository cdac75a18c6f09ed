// A level begun at its right end keeps its hero in: held Right from his
// start, with the start pictures and hints tapped away, he runs up to the
// map's wall and stops there instead of walking off the map.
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
struct RightEdgeCase
{
	const char* level;
	float mapWidth; // px
};

class RightEdge : public testing::TestWithParam<RightEdgeCase>
{
};

TEST_P(RightEdge, HoldingRightFromTheStartStopsAtTheMapsWall)
{
	const RightEdgeCase& c = GetParam();
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), c.level);
	std::string why;
	bool touching = false;
	float most = -1e9f;
	for (int i = 0; i < 600 && game.Running(why) && game.Level(); ++i)
	{
		GSLevel* level = game.Level();
		const bool help = level->IsTutorialPictureShown() || level->IsHintDialogOpen();
		touching = help && !touching;
		if (!help && level->IsLoadingEnded())
			game.Frame({route::GameKey("Right")});
		else
			game.Frame({}, touching);
		if (game.Hero() && level->IsLoadingEnded())
			most = std::max(most, game.Hero()->GetX());
	}
	ASSERT_TRUE(why.empty()) << why;
	EXPECT_GT(most, c.mapWidth - 200.f) << "he ran up to the wall";
	EXPECT_LE(most, c.mapWidth) << "and no further";
}

const RightEdgeCase kRightEdges[] = {
    {"murk_2", 16896.f},
};
INSTANTIATE_TEST_SUITE_P(Levels, RightEdge, testing::ValuesIn(kRightEdges),
                         [](const testing::TestParamInfo<RightEdgeCase>& info)
                         { return std::string(info.param.level); });
} // namespace
