// The built levels played by their routes, as CI plays them: each must end at
// its level end, won, with the hero alive, within half as long again as its
// route expects. A level waits here, disabled, until everything its route
// needs plays (see the project's levels README); a ready level's must run.
// Where the hero starts and where he stands in the level end, no button of
// the on-screen pad covers him.
#include "AI/Hero/CWorm.h"
#include "Common/IPhonePad.h"
#include "GameState/GSLevel.h"
#include "RouteDriver.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace
{
// The first point of the hero's box (on the 480 x 320 touch screen) under a
// pad button, if any: its corners, edge middles and centre.
std::optional<zov::core::vector2df> UnderPad(const route::RouteGame& game)
{
	CWorm* hero = game.Hero();
	GSLevel* level = game.Level();
	if (!hero || !level)
		return std::nullopt;
	const zov::core::rect<int> box = hero->GetActorColBoxInWorld();
	const float xs[] = {float(box.UpperLeftCorner.X), float(box.getCenter().X),
	                    float(box.LowerRightCorner.X)};
	const float ys[] = {float(box.UpperLeftCorner.Y), float(box.getCenter().Y),
	                    float(box.LowerRightCorner.Y)};
	for (float x : xs)
		for (float y : ys)
		{
			// The camera's 1080 x 720 view fills the touch screen at 1 / 2.25.
			const zov::core::vector2df view = level->GetCamera().GetScreenPosition({x, y});
			const zov::core::vector2df touch{view.X / 2.25f, view.Y / 2.25f};
			if (IPhonePad::Covers(touch.X, touch.Y))
				return touch;
		}
	return std::nullopt;
}

void PlayThrough(const std::string& level)
{
	route::RouteLevel files;
	route::RouteDriver driver(route::ReadRoute(
	    (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "junkyard" / (level + ".tmx")).string()));
	route::RouteGame game(files.GameDir(), level);
	// Looked at on every frame the level runs: where the hero still stands
	// at his start, and where he stands when the level last ran.
	std::optional<float> startX;
	std::optional<zov::core::vector2df> underAtStart, underLast;
	game.AfterEachFrame(
	    [&]
	    {
		    if (!game.Hero() || !game.Level())
			    return;
		    if (!startX)
			    startX = game.Hero()->GetX();
		    underLast = UnderPad(game);
		    if (game.Hero()->GetX() == *startX)
			    underAtStart = underLast;
	    });
	const route::RouteResult result = driver.Play(game);
	game.AfterEachFrame({});
	if (underAtStart)
		ADD_FAILURE() << "a pad button covers the hero's start at " << underAtStart->X << ", "
		              << underAtStart->Y;
	if (underLast && result.reachedEnd)
		ADD_FAILURE() << "a pad button covers the hero in the level end at " << underLast->X << ", "
		              << underLast->Y;
	std::printf("%s: %s\n", level.c_str(), result.Summary().c_str());
	game.WriteScreenshot((std::filesystem::current_path() / (level + "-route-end.png")).string());
	EXPECT_TRUE(result.failure.empty()) << result.Summary();
	EXPECT_TRUE(result.reachedEnd) << result.Summary();
	EXPECT_TRUE(result.levelWon) << result.Summary();
	EXPECT_GT(result.hp, 0);
	EXPECT_LE(result.frames, result.limitFrames);
}
} // namespace

// The pulley ride, then two swings over the pits: the first swing's release
// lands on the island, the second carries over the last pit.
TEST(LevelPlayThrough, NewScrapton)
{
	PlayThrough("newScrapton");
}

// The pulley ride with shots at the raven, then two swings chained in the
// air: a whip press while letting go of the first catches the second.
TEST(LevelPlayThrough, NewScrapton2)
{
	PlayThrough("newScrapton2");
}

// The box fight: the hero waits for each box to stand, steps up and whips it
// toward the spring, four whips a box, stepping from under the horn; he
// jumps the health pickup on the way in and fetches it after six boxes.
TEST(LevelPlayThrough, ScraptonHeap)
{
	PlayThrough("scrapton_heap");
}

// Shot taps at the truck from the arena's left end, one after another, take
// it through its stamp, jump and drive to its death before it reaches him.
TEST(LevelPlayThrough, ScraptonTruck)
{
	PlayThrough("scrapton_truck");
}
