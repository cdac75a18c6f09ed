// The thorn hive's levels are not won by mashing: a hero who holds Right and
// presses jump and fire at a steady beat, on the fixed step from each level's
// start, never ends either level won (its creatures cut him down, or he
// stands in front of what only a fight opens). Hint pictures are tapped away
// as a player would.
#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

// Named apart: the route tests build as one unit.
namespace thorn_mash
{
struct MashCase
{
	const char* level;
	// Long enough for every life the hero has.
	int frames;
};

// Jump every 40 frames (held 8), fire every 20 (held 4), Right always.
std::set<SDL_Keycode> MashKeys(int frame)
{
	std::set<SDL_Keycode> keys{route::GameKey("Right")};
	if (frame % 40 < 8)
		keys.insert(route::GameKey("Jump"));
	if (frame % 20 < 4)
		keys.insert(route::GameKey("Shoot"));
	return keys;
}

class ThornMash : public ::testing::TestWithParam<MashCase>
{
};

TEST_P(ThornMash, HoldingRightAndMashingWinsNothing)
{
	const MashCase c = GetParam();
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), c.level);
	std::string why;
	bool touching = false, everInLevel = false;
	float furthest = 0.f;
	int frame = 0;
	for (; frame < c.frames && game.Running(why); ++frame)
	{
		GSLevel* level = game.Level();
		if (level)
		{
			everInLevel = true;
			ASSERT_FALSE(level->IsEnded() && level->IsWon())
			    << c.level << " won by mashing at frame " << frame;
		}
		if (game.Hero())
			furthest = std::max(furthest, game.Hero()->GetX());
		// Pictures and hints are tapped away; the mash goes on under them.
		const bool tap = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
		touching = tap && !touching;
		game.Frame(MashKeys(frame), touching);
	}
	std::printf("%s mashed: %d frames, furthest x %.0f\n", c.level, frame, furthest);
	EXPECT_TRUE(everInLevel);
}

INSTANTIATE_TEST_SUITE_P(Levels, ThornMash,
                         ::testing::Values(MashCase{"thorn_01", 9000}, MashCase{"thorn_02", 9000}),
                         [](const ::testing::TestParamInfo<MashCase>& info)
                         { return std::string(info.param.level); });
} // namespace thorn_mash
