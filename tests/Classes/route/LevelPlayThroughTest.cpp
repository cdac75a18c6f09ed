// The built levels played by their routes, as CI plays them: each must end at
// its level end, won, with the hero alive, within half as long again as its
// route expects. A level waits here, disabled, until everything its route
// needs plays (see the project's levels README); a ready level's must run.
// Where the hero starts and where he stands in the level end, no button of
// the on-screen pad covers him.
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateBaxFall.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateInit.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "AI/Junkyard/CDog.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Junkyard/CGarbageTruckBossStates.h"
#include "AI/Junkyard/CSupercow.h"
#include "Common/IPhonePad.h"
#include "GameState/GSLevel.h"
#include "RouteDriver.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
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

// `watch` runs after every frame of the play; the map is in the world's folder.
void PlayThrough(const std::string& level, const std::function<void(route::RouteGame&)>& watch = {},
                 const std::string& world = "junkyard")
{
	route::RouteLevel files;
	route::RouteDriver driver(route::ReadRoute(
	    (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / world / (level + ".tmx")).string()));
	route::RouteGame game(files.GameDir(), level);
	// Looked at on every frame the level runs: where the hero still stands
	// at his start, and where he stands when the level last ran.
	std::optional<float> startX;
	std::optional<zov::core::vector2df> underAtStart, underLast;
	game.AfterEachFrame(
	    [&]
	    {
		    if (watch)
			    watch(game);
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

// Dogs in pairs on terraces, a plateau and the floor, whipped where they
// come, with the ravens that follow him pecking on the way; an air whip at
// the hanging fridge drops it on the cow, which takes off; at the end he runs
// under the belt through its falling junk, the rolled-up fan throws him onto
// the block, he slides down past the roller and the electric fan's air lifts
// him onto the last ledge.
TEST(LevelPlayThrough, NewScrapton2)
{
	bool cowLaunched = false, blown = false, thrownUp = false;
	std::size_t junkOverHim = 0;
	PlayThrough("newScrapton2",
	            [&](route::RouteGame& game)
	            {
		            const CWorm* hero = game.Hero();
		            GSLevel* level = game.Level();
		            if (!hero || !level)
			            return;
		            for (CActor* a : level->GetAllActors())
		            {
			            if (const auto* cow = dynamic_cast<CSupercow*>(a))
				            cowLaunched = cowLaunched || cow->IsLaunched();
			            const auto* belt = dynamic_cast<CConveyBelt*>(a);
			            if (belt && hero->GetX() >= belt->GetAABBBox().UpperLeftCorner.X &&
			                hero->GetX() <= belt->GetAABBBox().LowerRightCorner.X)
				            junkOverHim = std::max(junkOverHim, belt->GetActiveStuff().size());
		            }
		            blown = blown || hero->m_pCurrentState == CWormStateBlown::GetSingletonPtr();
		            // Nothing but the fan's roll-up throws him this high above it.
		            thrownUp =
		                thrownUp || (hero->GetX() > 8650.f && hero->GetX() < 8900.f && hero->GetY() < 200.f);
	            });
	EXPECT_TRUE(cowLaunched);
	EXPECT_GT(junkOverHim, 0u);
	EXPECT_TRUE(thrownUp);
	EXPECT_TRUE(blown);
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
// Its body's circle ends 8 px below its place, where its wheels are drawn:
// it stands with them on the floor (y 512) from the start, and its body
// meeting the floor when the fight wakes it moves it no more. Dying, it
// shakes under its explosions until the last one ends the fight: its death
// animation lasts that long, so it is never gone before then.
TEST(LevelPlayThrough, ScraptonTruck)
{
	float startY = -1.f, lowest = 1e9f, highest = -1e9f;
	int dyingFrames = 0, hiddenWhileDying = 0;
	PlayThrough("scrapton_truck",
	            [&](route::RouteGame& game)
	            {
		            if (GSLevel* level = game.Level())
			            for (CActor* a : level->GetAllActors())
			            {
				            const bool truck = dynamic_cast<CGarbageTruckBoss*>(a) != nullptr;
				            if (truck && a->m_pCurrentState == CGarbageTruckDie::GetSingletonPtr() &&
				                !a->m_bFinished)
				            {
					            ++dyingFrames;
					            hiddenWhileDying += a->m_bVisible ? 0 : 1;
				            }
				            if (truck && a->GetV().Y == 0.f && a->m_bVisible)
				            {
					            startY = startY < 0.f ? a->GetY() : startY;
					            lowest = std::min(lowest, a->GetY());
					            highest = std::max(highest, a->GetY());
				            }
			            }
	            });
	EXPECT_NEAR(startY + 8.f, 512.f, 0.5f) << "its wheels on the floor";
	EXPECT_GT(dyingFrames, 50) << "about a second of death on the 16 ms clock";
	EXPECT_EQ(hiddenWhileDying, 0) << "the wreck stays drawn until the end of its death";
	EXPECT_NEAR(lowest, startY, 1.f) << "standing, it keeps its height";
	EXPECT_NEAR(highest, startY, 1.f);
}

// The drop into the truck's arena, in free fall from its first frame: he
// steers down the shaft past the ravens, shoots and whips the dogs on the
// shelves, and the level end at the bottom hands over to the truck.
TEST(LevelPlayThrough, ScraptonDrop)
{
	const CState* firstState = nullptr;
	bool leftTheFall = false;
	int dogsDown = 0;
	PlayThrough("scrapton_drop",
	            [&](route::RouteGame& game)
	            {
		            const CWorm* hero = game.Hero();
		            GSLevel* level = game.Level();
		            if (!hero || !level || !level->IsLoadingEnded())
			            return;
		            const CState* state = hero->m_pCurrentState;
		            // Flying off at the level end ends the fall.
		            const bool falling = state == CBaxFallStateFly::GetSingletonPtr() ||
		                                 state == CBaxFallStateShoot::GetSingletonPtr() ||
		                                 state == CBaxFallStateWhip::GetSingletonPtr() ||
		                                 state == CWormStateExit::GetSingletonPtr();
		            // The first state after his start.
		            if (!firstState && state != CWormStateInit::GetSingletonPtr())
			            firstState = state;
		            leftTheFall = leftTheFall || (firstState && !falling);
		            dogsDown = 0;
		            for (CActor* a : level->GetAllActors())
			            dogsDown += dynamic_cast<CDog*>(a) && a->GetHP() <= 0;
	            });
	EXPECT_EQ(firstState, CBaxFallStateFly::GetSingletonPtr());
	EXPECT_FALSE(leftTheFall);
	EXPECT_EQ(dogsDown, 3) << "the dogs on the shelves, shot and whipped on the way down";
}

// Under the hive's ledges: the centipedes and the long tongues up there never
// reach him, the combs' swarms sting him on the way.
TEST(LevelPlayThrough, Thorn01)
{
	PlayThrough("thorn_01", {}, "thorn");
}
