// The sea floor's rocks are walls to a hero on foot: in the first sea level
// the submarine is the only way across the basin. Held Right from his start,
// jumping on a beat over the shore's rock, he walks past the submarine
// (jumping there would board it) and drops into the basin; jumping on the
// beat again, he stays before its first rock, inside the map, and never
// reaches the reef beyond it.
#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// The submarine's place, the basin's first standing rock and its floor in
// underWater_1.
constexpr float kSubmarineX = 1760.f;
constexpr float kBasinLeftX = 2100.f;
constexpr float kFirstRockX = 3264.f;
constexpr float kBasinFloorY = 1920.f;

TEST(WaterRocks, OnFootTheBasinsFirstRockStopsHimAndTheRideCannotBeSkipped)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "underWater_1");
	std::string why;
	bool touching = false;
	float most = 0.f, lowest = 0.f;
	int livesAtStart = -1, livesLeast = 99;
	for (int i = 0; i < 2400 && game.Running(why) && game.Level(); ++i)
	{
		GSLevel* level = game.Level();
		const bool help = level->IsTutorialPictureShown() || level->IsHintDialogOpen();
		touching = help && !touching;
		if (!help && level->IsLoadingEnded())
		{
			auto keys = route::Hold("Right");
			if ((most < kSubmarineX - 200.f || most > kBasinLeftX) && i % 40 < 8)
				keys.insert(route::GameKey("Jump"));
			game.Frame(keys);
		}
		else
			game.Frame({}, touching);
		if (const CWorm* hero = game.Hero(); hero && level->IsLoadingEnded())
		{
			most = std::max(most, hero->GetX());
			lowest = std::max(lowest, hero->GetY());
			if (livesAtStart < 0)
				livesAtStart = hero->GetLives();
			livesLeast = std::min(livesLeast, hero->GetLives());
		}
	}
	ASSERT_TRUE(why.empty()) << why;
	EXPECT_GT(most, kBasinLeftX) << "he went down into the basin";
	EXPECT_LT(most, kFirstRockX) << "the rock's face stopped him";
	EXPECT_LE(lowest, kBasinFloorY + 8.f) << "he never sank into the ground";
	EXPECT_EQ(livesLeast, livesAtStart) << "walking into a rock costs no life";
}
} // namespace
