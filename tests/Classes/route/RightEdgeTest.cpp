// A level begun at its right end keeps its hero in: held Right from his
// start, with the start pictures and hints tapped away, he runs up to the
// map's wall and stops there instead of walking off the map.
#include "AI/Hero/CWorm.h"
#include "BotScript.h"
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

// A careless player holding Right (with or without a jump on a beat) from
// the start of any level never leaves the map by its right end nor sinks
// through ground out of view: when he loses a life, his body is on screen
// or has fallen below the map.
struct CarelessCase
{
	std::string level;
	bool jumping;
};

class RightEdgeCareless : public testing::TestWithParam<CarelessCase>
{
};

bool Overlaps(const zov::core::rect<int>& a, const zov::core::rect<float>& b)
{
	return float(a.UpperLeftCorner.X) < b.LowerRightCorner.X &&
	       b.UpperLeftCorner.X < float(a.LowerRightCorner.X) &&
	       float(a.UpperLeftCorner.Y) < b.LowerRightCorner.Y &&
	       b.UpperLeftCorner.Y < float(a.LowerRightCorner.Y);
}

TEST_P(RightEdgeCareless, HoldingRightNeverLosesHimOutOfView)
{
	const CarelessCase& c = GetParam();
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), c.level.c_str());
	std::string why;
	int hpBefore = 0;
	const route::BotScript::Bot bot = [&c](GSLevel&, const CWorm&, int frame)
	{
		std::set<SDL_Keycode> keys{route::GameKey("Right")};
		if (c.jumping && frame % 30 < 8)
			keys.insert(route::GameKey("Jump"));
		return keys;
	};
	for (int i = 0; i < 1500 && game.Running(why) && game.Level(); ++i)
	{
		route::BotScript::Frame(game, bot, i);
		GSLevel* level = game.Level();
		CWorm* hero = game.Hero();
		if (!level || !hero || !level->IsLoadingEnded())
			continue;
		const auto area = level->GetLevelArea();
		ASSERT_LE(hero->GetX(), area.LowerRightCorner.X) << "frame " << i << ": past the map's right end";
		// A fall into a pit, below the map, is a death the level shows too.
		const zov::core::rect<int> body = hero->GetActorColBoxInWorld();
		const bool pit = float(body.UpperLeftCorner.Y) > area.LowerRightCorner.Y;
		if (hpBefore > 0 && hero->GetHP() <= 0)
			EXPECT_TRUE(pit || Overlaps(body, level->GetCameraRect()))
			    << "frame " << i << ": he died out of view at " << hero->GetX() << ", " << hero->GetY();
		hpBefore = hero->GetHP();
	}
	ASSERT_TRUE(why.empty()) << why;
}

// Every platform level of the table, held and jumping.
std::vector<CarelessCase> RightEdgeCarelessCases()
{
	std::vector<CarelessCase> cases;
	for (const std::string& level : route::PlatformLevels())
		for (bool jumping : {false, true})
			cases.push_back({level, jumping});
	return cases;
}
INSTANTIATE_TEST_SUITE_P(Levels, RightEdgeCareless, testing::ValuesIn(RightEdgeCarelessCases()),
                         [](const testing::TestParamInfo<CarelessCase>& info)
                         { return info.param.level + (info.param.jumping ? "_Jumping" : "_Held"); });
} // namespace
