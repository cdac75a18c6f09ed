// The built levels played by their routes, as CI plays them: each must end at
// its level end, won, with the hero alive, within half as long again as its
// route expects. A level waits here, disabled, until everything its route
// needs plays (see the project's levels README); a ready level's must run.
// Where the hero starts and where he stands in the level end, no button of
// the on-screen pad covers him.
#include "../gamerun/RunFiles.h"
#include "AI/Common/CBalloon.h"
#include "AI/Common/CElectFan.h"
#include "AI/Electronics/CBaxFinal.h"
#include "AI/Electronics/CBaxFinalStates.h"
#include "AI/Electronics/CBeauty.h"
#include "AI/Electronics/CBeautyStates.h"
#include "AI/Electronics/CDvdDisc.h"
#include "AI/Electronics/CDvdTower.h"
#include "AI/Electronics/CElectBee.h"
#include "AI/Electronics/CElectBeeStates.h"
#include "AI/Electronics/CLaserCamera.h"
#include "AI/Electronics/CRock.h"
#include "AI/Electronics/CSpider.h"
#include "AI/Electronics/CUsbSnake.h"
#include "AI/Electronics/CUsbSnakeStates.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateBaxFall.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateInit.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateSpin.h"
#include "AI/Hero/WormHand.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "AI/Junkyard/CDog.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Junkyard/CGarbageTruckBossStates.h"
#include "AI/Junkyard/CSupercow.h"
#include "AI/Lab/CLevinBall.h"
#include "AI/Lava/CBombCat.h"
#include "AI/Lava/CGate.h"
#include "AI/Lava/CGemTransfer.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/COfficeWork.h"
#include "AI/Lava/CSnowMan.h"
#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CDovoStates.h"
#include "AI/Puppy/CMachine.h"
#include "AI/Puppy/CMeteor.h"
#include "AI/Puppy/CMoveHook.h"
#include "AI/Thorn/CMaggot.h"
#include "AI/Thorn/CMaggotPlatform.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "AI/Trigger/Trigger.h"
#include "AI/Underwater/CBigMouse.h"
#include "AI/Underwater/CBlueDoor.h"
#include "AI/Underwater/CGoldFishTank.h"
#include "AI/Underwater/CHercules.h"
#include "AI/Underwater/CSquirrel.h"
#include "AI/Underwater/CSubmarine.h"
#include "AI/Underwater/CSwitch.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/CCurrentLevel.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "GameState/GSSummary.h"
#include "GameState/Hud/HudShared.h"
#include "GameState/Hud/UInterface.h"
#include "PadCover.h"
#include "RouteDriver.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The level's map, in whichever world's folder it lies.
std::string LevelSource(const std::string& level)
{
	for (const auto& entry :
	     std::filesystem::recursive_directory_iterator(std::filesystem::path(QM_DATA_SRC_DIR) / "levels"))
		if (entry.path().filename() == level + ".tmx")
			return entry.path().string();
	return level + ".tmx";
}

// `watch` runs after every frame of the play.
void PlayThrough(const std::string& level, const std::function<void(route::RouteGame&)>& watch = {})
{
	route::RouteLevel files;
	route::RouteDriver driver(route::ReadRoute(LevelSource(level)));
	route::RouteGame game(files.GameDir(), level);
	route::PadCover pad;
	game.AfterEachFrame(
	    [&]
	    {
		    if (watch)
			    watch(game);
		    pad.Observe(game);
	    });
	const route::RouteResult result = driver.Play(game);
	game.AfterEachFrame({});
	if (pad.atStart)
		ADD_FAILURE() << "a pad button covers the hero's start at " << pad.atStart->X << ", "
		              << pad.atStart->Y;
	if (pad.last && result.reachedEnd)
		ADD_FAILURE() << "a pad button covers the hero in the level end at " << pad.last->X << ", "
		              << pad.last->Y;
	std::printf("%s: %s\n", level.c_str(), result.Summary().c_str());
	game.WriteEndScreenshot((std::filesystem::current_path() / (level + "-route-end.png")).string());
	EXPECT_TRUE(result.failure.empty()) << result.Summary();
	EXPECT_TRUE(result.reachedEnd) << result.Summary();
	EXPECT_TRUE(result.levelWon) << result.Summary();
	EXPECT_GT(result.hp, 0);
	EXPECT_LE(result.frames, result.limitFrames);
}
} // namespace

// The pulley ride, left by a jump off it over the far side, then two swings
// over the pits: the first swing's release lands on the island, the second
// carries over the last pit.
TEST(LevelPlayThrough, NewScrapton)
{
	bool onPulley = false, jumpedOffPulley = false;
	PlayThrough("newScrapton",
	            [&](route::RouteGame& game)
	            {
		            CWorm* hero = game.Hero();
		            if (!hero)
			            return;
		            // Hanging on the pulley one frame, rising in the air the next.
		            jumpedOffPulley =
		                jumpedOffPulley ||
		                (onPulley && !hero->IsHanging() &&
		                 hero->m_pCurrentState == CWormStateJump::GetSingletonPtr() && hero->GetV().Y < 0.f);
		            onPulley = hero->IsHanging() && CWormHand::IsOnPulley(hero);
	            });
	EXPECT_TRUE(jumpedOffPulley);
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

// Shot taps at the truck from inside the arena's tyre wall (hopped on the way
// in; there the hero stands clear of the pad's stick), one after another, take
// it through its stamp, jump and drive to its death before it reaches him.
// Its body's circle ends 8 px below its place, where its wheels are drawn:
// it stands with them on the floor (y 512) from the start, and its body
// meeting the floor when the fight wakes it moves it no more. Dying, it
// shakes under its explosions until the last one ends the fight: its death
// animation lasts that long, so it is never gone before then. While it is
// drawn, neither it nor the hero in its arena stands under a pad button, the
// camera's shakes included. From his start, through the walk into the arena
// and the whole fight, his box lies inside the view on every frame until
// he leaves the level.
TEST(LevelPlayThrough, ScraptonTruck)
{
	float startY = -1.f, lowest = 1e9f, highest = -1e9f;
	int dyingFrames = 0, hiddenWhileDying = 0;
	std::optional<zov::core::vector2df> truckUnderPad, heroUnderPad, heroOutOfView;
	// The arena's side of its left tyre wall.
	constexpr float kArenaLeft = 1824.f;
	PlayThrough("scrapton_truck",
	            [&](route::RouteGame& game)
	            {
		            GSLevel* level = game.Level();
		            CWorm* hero = game.Hero();
		            if (level && hero && level->IsLoadingEnded() && !heroOutOfView &&
		                hero->m_pCurrentState != CWormStateExit::GetSingletonPtr())
		            {
			            const zov::core::rect<int> box = hero->GetActorColBoxInWorld();
			            const zov::core::rect<float> view = level->GetCamera().GetCameraRect();
			            if (box.UpperLeftCorner.X < view.UpperLeftCorner.X ||
			                box.LowerRightCorner.X > view.LowerRightCorner.X ||
			                box.UpperLeftCorner.Y < view.UpperLeftCorner.Y ||
			                box.LowerRightCorner.Y > view.LowerRightCorner.Y)
				            heroOutOfView = zov::core::vector2df{hero->GetX(), hero->GetY()};
		            }
		            if (level)
			            for (CActor* a : level->GetAllActors())
			            {
				            const bool truck = dynamic_cast<CGarbageTruckBoss*>(a) != nullptr;
				            if (truck && a->m_bVisible && !a->m_bFinished && level->IsLoadingEnded())
				            {
					            if (!truckUnderPad)
						            truckUnderPad = route::UnderPad(*level, a->GetActorColBoxInWorld());
					            if (!heroUnderPad && game.Hero() && game.Hero()->GetX() > kArenaLeft)
						            heroUnderPad = route::UnderPad(game);
				            }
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
	EXPECT_FALSE(truckUnderPad) << "a pad button covers the truck at " << truckUnderPad->X << ", "
	                            << truckUnderPad->Y;
	EXPECT_FALSE(heroUnderPad) << "a pad button covers the hero in the arena at " << heroUnderPad->X << ", "
	                           << heroUnderPad->Y;
	EXPECT_FALSE(heroOutOfView) << "the hero is out of the view at " << heroOutOfView->X << ", "
	                            << heroOutOfView->Y;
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

// He jumps into the submarine and steers it under the hanging rock, docks at
// the first valve until its air is full, crosses the mound and leaves it on
// the shelf; he whips the switch that drops the door, fells the muscle cat
// with the plasma shot he picked up and breaks into the fish tank.
TEST(LevelPlayThrough, UnderWater1)
{
	bool rode = false, switched = false, doorStands = true, catStands = true, tankBroken = false;
	float mostAir = 0.f, leastAir = 1e9f;
	PlayThrough("underWater_1",
	            [&](route::RouteGame& game)
	            {
		            GSLevel* level = game.Level();
		            if (!level)
			            return;
		            doorStands = catStands = false;
		            for (CActor* a : level->GetAllActors())
		            {
			            if (const auto* sub = dynamic_cast<CSubmarine*>(a); sub && sub->GetRider(0))
			            {
				            rode = true;
				            mostAir = std::max(mostAir, sub->GetAirMs());
				            leastAir = std::min(leastAir, sub->GetAirMs());
			            }
			            if (const auto* s = dynamic_cast<CSwitch*>(a))
				            switched = switched || s->IsSwitched();
			            if (const auto* door = dynamic_cast<CBlueDoor*>(a); door && !door->IsRemoved())
				            doorStands = true;
			            if (const auto* cat = dynamic_cast<CHercules*>(a); cat && !cat->IsRemoved())
				            catStands = true;
			            if (const auto* tank = dynamic_cast<CGoldFishTank*>(a))
				            tankBroken = tankBroken || tank->IsBroken();
		            }
	            });
	EXPECT_TRUE(rode);
	EXPECT_GT(mostAir, 60000.f) << "a valve filled the air past its start";
	EXPECT_GT(leastAir, 20000.f) << "the ride leaves air to spare";
	EXPECT_TRUE(switched);
	EXPECT_FALSE(doorStands);
	EXPECT_FALSE(catStands);
	EXPECT_TRUE(tankBroken);
}

// From the wreck's deck he fells the muscle cat with a plasma shot, walks
// onto the ledge that wakes the rat and drops onto its back at its stop; it
// carries him along the trench floor and bites the red monster in its way at
// his command; dropped at the end of its run, he shoots the two balloons and
// breaks into the fish tank.
TEST(LevelPlayThrough, UnderWater2)
{
	bool rode = false, monsterStands = true, catStands = true, balloonFloats = true, tankBroken = false;
	PlayThrough(
	    "underWater_2",
	    [&](route::RouteGame& game)
	    {
		    GSLevel* level = game.Level();
		    if (!level)
			    return;
		    monsterStands = catStands = balloonFloats = false;
		    for (CActor* a : level->GetAllActors())
		    {
			    if (const auto* rat = dynamic_cast<CBigMouse*>(a); rat && rat->GetRider())
				    rode = true;
			    if (const auto* monster = dynamic_cast<CSquirrel*>(a); monster && !monster->IsRemoved())
				    monsterStands = true;
			    if (const auto* cat = dynamic_cast<CHercules*>(a); cat && !cat->IsRemoved())
				    catStands = true;
			    if (const auto* tank = dynamic_cast<CGoldFishTank*>(a))
				    tankBroken = tankBroken || tank->IsBroken();
			    if (const auto* balloon = dynamic_cast<CBalloon*>(a); balloon && !balloon->IsRemoved())
				    balloonFloats = true;
		    }
	    });
	EXPECT_TRUE(rode);
	EXPECT_FALSE(balloonFloats) << "both balloons shot down";
	EXPECT_FALSE(monsterStands) << "the rat's bite killed the red monster";
	EXPECT_FALSE(catStands);
	EXPECT_TRUE(tankBroken);
}

// The first lava level: a long jump over the spout's pit, the office worker
// whipped and shot, the wheel whipped to raise the gate, the shadow whipped
// off, the lava lake crossed on two gem platforms, the bomb cat's rain run
// through, the lift ridden up the cliff and the pad's teleporter to the cold
// cave.
TEST(LevelPlayThrough, Murk1)
{
	bool workerDown = false, gateUp = false, catBombed = false, lifted = false;
	int sinkersDropped = 0;
	PlayThrough("murk_1",
	            [&](route::RouteGame& game)
	            {
		            const CWorm* hero = game.Hero();
		            GSLevel* level = game.Level();
		            if (!hero || !level)
			            return;
		            for (CActor* a : level->GetAllActors())
		            {
			            if (dynamic_cast<COfficeWork*>(a))
				            workerDown = workerDown || a->GetHP() <= 0;
			            if (const auto* gate = dynamic_cast<CGate*>(a))
				            gateUp = gateUp || gate->GetY() < gate->GetRestY() - 100.f;
			            if (const auto* cat = dynamic_cast<CBombCat*>(a))
			            {
				            catBombed = catBombed || cat->IsBombed();
				            sinkersDropped = std::max(sinkersDropped, cat->GetDropped());
			            }
		            }
		            // Only the lift carries him this high beside the cliff.
		            lifted =
		                lifted || (hero->GetX() < 5632.f && hero->GetY() < 300.f && hero->GetX() > 5400.f);
	            });
	EXPECT_TRUE(workerDown) << "whipped, then shot while he reels";
	EXPECT_TRUE(gateUp);
	EXPECT_TRUE(catBombed);
	EXPECT_GT(sinkersDropped, 0);
	EXPECT_TRUE(lifted);
}

// The cold cave, right to left: past the burst in the passage, over the
// crevasse on the two shared elevators, then the snowman whipped wherever it
// pops up until it melts; the pad it leaves takes him to the cat.
TEST(LevelPlayThrough, Murk2)
{
	bool melted = false;
	float elevatorTop = 1e9f;
	PlayThrough("murk_2",
	            [&](route::RouteGame& game)
	            {
		            if (GSLevel* level = game.Level())
			            for (CActor* a : level->GetAllActors())
			            {
				            if (dynamic_cast<CSnowMan*>(a))
					            melted = melted || a->GetHP() <= 0;
				            if (const auto* gem = dynamic_cast<CGemTransfer*>(a);
				                gem && gem->GetKind() == CGemTransfer::ELEVATOR)
					            elevatorTop = std::min(elevatorTop, gem->GetY());
			            }
	            });
	EXPECT_TRUE(melted);
	EXPECT_LT(elevatorTop, 483.f - 48.f) << "stood on, the elevators shuttle";
}

// Idle input never beats the cat: the hero walks to the pillar, whips it down,
// walks into arena B past its boss trigger and stands still; the hunt goes on
// (or he dies), the level is not won.
TEST(LevelPlayThrough, GrimtabBossIsNotWonByStandingStill)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "grimtabBoss");
	std::string why;
	bool touching = false;
	for (int i = 0; i < 600 && game.Running(why) && !(game.Level() && game.Level()->IsLoadingEnded()); ++i)
	{
		touching = game.Level() && game.Level()->IsTutorialPictureShown() && !touching;
		game.Frame({}, touching);
	}
	ASSERT_NE(game.Hero(), nullptr);
	bool catHunting = false, pillarDown = false;
	for (int i = 0; i < 4000 && game.Running(why) && game.Level(); ++i)
	{
		const float x = game.Hero() ? game.Hero()->GetX() : 0.f;
		touching = game.Level()->IsHintDialogOpen() && !touching;
		if (!pillarDown && x > 1300.f)
			game.Frame({route::GameKey(i % 20 < 10 ? "Whip" : "Right")});
		else if (x < 2700.f)
			game.Frame({route::GameKey("Right")});
		else
			game.Frame({}, touching);
		pillarDown = true;
		for (CActor* a : game.Level() ? game.Level()->GetAllActors() : std::vector<CActor*>{})
			if (dynamic_cast<CGrimtabPillar*>(a))
				pillarDown = pillarDown && a->GetHP() <= 0;
		for (CActor* a : game.Level() ? game.Level()->GetAllActors() : std::vector<CActor*>{})
			if (auto* cat = dynamic_cast<CGrimtab*>(a); cat && cat->GetX() > 2560.f)
				catHunting = catHunting || cat->IsActive();
		ASSERT_FALSE(game.Level() && game.Level()->IsEnded() && game.Level()->IsWon())
		    << "won at frame " << i;
	}
	EXPECT_TRUE(pillarDown);
	EXPECT_TRUE(catHunting) << "the boss trigger starts the cat of arena B";
}

// Under the hive's ledges: the centipedes and the long tongues up there never
// reach him, the combs' swarms sting him on the way.
TEST(LevelPlayThrough, Thorn01)
{
	PlayThrough("thorn_01");
}

// The closing scene plays by itself: the final hero runs to the girl, she
// kisses him, the cow drops on her; he walks off, the credits scroll, the
// rock falls, he takes the crown, and the level ends, not won: the game is
// complete, its picture shown alone, then the main menu. No input at all.
TEST(LevelPlayThrough, End)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "end");
	bool kissed = false, cowDropped = false, credits = false, rockFell = false, girlSank = false;
	bool crownTaken = false, ended = false, won = false, shot = false;
	bool groovy = false, complete = false;
	int frame = 0;
	std::string why;
	for (; frame < 12000 && game.Running(why); ++frame)
	{
		game.Frame({});
		GameState* state = GSManager::GetSingletonPtr()->GetCurrentState();
		if (state && state->GetStateId() == GS_MAIN_MENU)
			break;
		if (auto* summary = dynamic_cast<GSSummary*>(state))
		{
			groovy = groovy || summary->GetSubState() == SUMMARY_GROOVY;
			complete = complete || (summary->IsGameComplete() && summary->GetSubState() == SUMMARY_COMPLETE);
		}
		GSLevel* level = game.Level();
		if (!level)
			continue;
		for (CActor* a : level->GetAllActors())
		{
			if (auto* girl = dynamic_cast<CBeauty*>(a))
			{
				kissed = kissed || girl->m_pCurrentState == CBeautyKiss::GetSingletonPtr();
				cowDropped = cowDropped || girl->m_pCurrentState == CBeautyHurt::GetSingletonPtr();
				girlSank = girlSank ||
				           (girl->m_pCurrentState == CBeautyFallDown::GetSingletonPtr() && !girl->m_bVisible);
				if (!shot && girl->m_pCurrentState == CBeautyKiss::GetSingletonPtr() &&
				    girl->GetKissCount() == 2)
				{
					shot = game.WriteScreenshot((std::filesystem::current_path() / "end-kiss.png").string());
					// A frame run without its picture is shot in the next one.
					game.DrawPictures(!shot);
				}
			}
			if (auto* rock = dynamic_cast<CRock*>(a))
				rockFell = rockFell || rock->IsInWater();
			if (auto* bax = dynamic_cast<CBaxFinal*>(a))
				crownTaken = crownTaken || bax->HasGotCrown();
		}
		credits = credits || level->GetHud(0)->Shared().IsShowingCredits();
		ended = ended || level->IsEnded();
		won = won || level->IsWon();
	}
	std::printf("end: %d frames\n", frame);
	EXPECT_TRUE(kissed);
	EXPECT_TRUE(cowDropped);
	EXPECT_TRUE(credits) << "he walks off and starts the credits";
	EXPECT_TRUE(rockFell);
	EXPECT_TRUE(girlSank);
	EXPECT_TRUE(crownTaken);
	EXPECT_TRUE(ended) << "after " << frame << " frames";
	EXPECT_FALSE(won);
	EXPECT_TRUE(complete) << "the game is complete after its closing scene";
	EXPECT_FALSE(groovy) << "the closing scene won no fight";
	GameState* state = GSManager::GetSingletonPtr()->GetCurrentState();
	EXPECT_TRUE(state && state->GetStateId() == GS_MAIN_MENU) << "the main menu follows";
}

// The closing level's flying cow, seen: it tumbles across the sky over the
// level's own sky picture, behind the cliffs. The hero stands in its trigger
// from the start, so it flies once as the level fades in; flown again in the
// full light, its white shows in the upper band of the view, where only sky
// lies (the actors and the credits stay lower or come later).
TEST(LevelPlayThrough, EndFlyingCowIsSeenCrossingTheSky)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "end");
	std::string why;
	bool flew = false;
	int frame = 0;
	for (int sinceLoaded = 0; frame < 1200 && sinceLoaded < 240 && game.Running(why); ++frame)
	{
		game.Frame({});
		GSLevel* level = game.Level();
		if (!level || !level->IsLoadingEnded())
			continue;
		++sinceLoaded;
		flew = flew || level->IsFlyingCowShown();
	}
	ASSERT_TRUE(flew) << "the hero stands in the trigger: the cow flies at once " << why;
	GSLevel* level = game.Level();
	ASSERT_NE(level, nullptr);
	ASSERT_FALSE(level->IsFlyingCowShown()) << "its first flight is over";

	level->StartFlyingCow();
	game.DrawPictures(true);
	const std::filesystem::path dir = std::filesystem::current_path();
	int shots = 0, shotsWithTheCow = 0;
	for (int i = 0; i < 600 && level->IsFlyingCowShown() && game.Running(why); ++i)
	{
		game.Frame({});
		if (i % 4 != 0)
			continue;
		const std::filesystem::path path = dir / ("end-cow-" + std::to_string(i) + ".png");
		ASSERT_TRUE(game.WriteScreenshot(path.string()));
		gamerun::RunImage shot;
		ASSERT_TRUE(gamerun::ReadRunImage(path, shot));
		++shots;
		// The cow's white: bright and without a tint (the sky is pink and
		// purple, the sun yellow).
		int white = 0;
		for (int y = 0; y < shot.height * 42 / 100; ++y)
			for (int x = shot.width / 8; x < shot.width * 7 / 8; ++x)
			{
				const png_byte* p = shot.at(x, y);
				const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
				white += lo > 190 && hi - lo < 30 ? 1 : 0;
			}
		shotsWithTheCow += white > 40 ? 1 : 0;
	}
	EXPECT_GE(shotsWithTheCow, 3) << "of " << shots << " pictures of the flight";
	EXPECT_FALSE(level->IsFlyingCowShown()) << "the flight ends";
}

namespace
{
// What the queen's level shows on one frame.
struct ThornHall
{
	bool chainCrawled = false;
	bool lockHeldWhileCrawling = true;
	bool maggotDead = false;
	// Actors draw in the level's order: no segment after the maggot.
	bool maggotDrawnOverSegments = true;
	int queenHp = -1;

	void Look(GSLevel& level)
	{
		bool crawling = false, maggotListed = false;
		for (CActor* a : level.GetAllActors())
		{
			if (dynamic_cast<CMaggot*>(a))
				maggotListed = true;
			if (maggotListed && dynamic_cast<CMaggotPlatform*>(a))
				maggotDrawnOverSegments = false;
			if (auto* s = dynamic_cast<CMaggotPlatform*>(a); s && s->IsActive() && !s->IsDead())
			{
				crawling = true;
				chainCrawled = chainCrawled || s->GetX() < s->m_vStartPos.X - 100.f;
			}
			if (dynamic_cast<CMaggot*>(a))
				maggotDead = maggotDead || a->GetHP() <= 0;
			if (dynamic_cast<CQueen*>(a))
				queenHp = a->GetHP();
		}
		for (const CTrigger* t : level.GetTriggers())
			if (t->GetId() == kHallLock && crawling)
				lockHeldWhileCrawling = lockHeldWhileCrawling && t->IsActive();
	}
	// The camera lock the running segments hold on.
	static constexpr int kHallLock = 5;
};

// Runs the game with no key held until the level has loaded, tapping away
// its tutorial picture.
void ToTheLevelStart(route::RouteGame& game)
{
	std::string why;
	bool touching = false;
	for (int i = 0; i < 600 && game.Running(why) && !(game.Level() && game.Level()->IsLoadingEnded()); ++i)
	{
		touching = game.Level() && game.Level()->IsTutorialPictureShown() && !touching;
		game.Frame({}, touching);
	}
}
} // namespace

// Over the thorn pit on the maggot's crawling body, the maggot whipped dead
// (its body falls away, the hall's lock lets go), then the queen woken by
// its death and whipped until her death scene ends the level.
TEST(LevelPlayThrough, Thorn02)
{
	ThornHall hall;
	// The lowest his feet came over the thorn pit (x 1280 to 2176, thorns at y 560).
	float lowestOverPit = 0.f;
	PlayThrough("thorn_02",
	            [&](route::RouteGame& game)
	            {
		            if (GSLevel* level = game.Level())
			            hall.Look(*level);
		            if (const CWorm* hero = game.Hero();
		                hero && hero->GetX() > 1280.f && hero->GetX() < 2176.f)
			            lowestOverPit = std::max(lowestOverPit, hero->GetY());
	            });
	EXPECT_GT(lowestOverPit, 0.f);
	EXPECT_LT(lowestOverPit, 530.f) << "carried over the thorns on the segments";
	EXPECT_TRUE(hall.chainCrawled);
	EXPECT_TRUE(hall.lockHeldWhileCrawling);
	EXPECT_TRUE(hall.maggotDead);
	EXPECT_TRUE(hall.maggotDrawnOverSegments);
	EXPECT_EQ(hall.queenHp, 0);
}

// Idle input never beats the queen: the hero crosses the pit, whips the
// maggot dead, walks into her hall and stands still; her swarms go on (or he
// dies), the level is not won.
TEST(LevelPlayThrough, Thorn02IsNotWonByStandingStill)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "thorn_02");
	ToTheLevelStart(game);
	ASSERT_NE(game.Hero(), nullptr);
	std::string why;
	bool touching = false;
	ThornHall hall;
	int idleFrames = 0;
	for (int i = 0; i < 3000 && game.Running(why) && game.Level(); ++i)
	{
		const float x = game.Hero() ? game.Hero()->GetX() : 0.f;
		if (game.Level()->IsHintDialogOpen())
		{
			touching = !touching;
			game.Frame({}, touching);
			continue;
		}
		if (!hall.maggotDead && x > 2200.f)
			game.Frame({route::GameKey(i % 20 < 10 ? "Whip" : "Right")});
		else if (x < 3700.f)
			game.Frame({route::GameKey("Right")});
		else
		{
			game.Frame({});
			++idleFrames;
		}
		hall.Look(*game.Level());
		ASSERT_FALSE(game.Level()->IsEnded() && game.Level()->IsWon()) << "won at frame " << i;
	}
	EXPECT_TRUE(hall.maggotDead);
	EXPECT_GT(idleFrames, 2000);
	EXPECT_GT(hall.queenHp, 0) << "the maggot's death wakes her, standing still does not hurt her";
}

// Circuit City: past the camera while its beam sweeps the floor (the shelf
// under it takes the beam), the switch whipped so the fan lifts him onto the
// ledge, the capacitor whipped so its blast kills the spider on its thread,
// and the pit crossed on the circling disc.
TEST(LevelPlayThrough, Elect01)
{
	bool beamLit = false, fanRan = false, blown = false, spiderKilledByBlast = false, rodeDisc = false;
	PlayThrough("elect_01",
	            [&](route::RouteGame& game)
	            {
		            CWorm* hero = game.Hero();
		            GSLevel* level = game.Level();
		            if (!hero || !level)
			            return;
		            blown = blown || hero->m_pCurrentState == CWormStateBlown::GetSingletonPtr();
		            for (CActor* a : level->GetAllActors())
		            {
			            if (const auto* camera = dynamic_cast<CLaserCamera*>(a))
				            beamLit = beamLit || camera->IsLaserOn();
			            else if (const auto* fan = dynamic_cast<CElectFan*>(a))
				            fanRan = fanRan || fan->IsRunning();
			            else if (auto* spider = dynamic_cast<CSpider*>(a))
				            // Dead while he stands beyond his whip's reach of it.
				            spiderKilledByBlast =
				                spiderKilledByBlast ||
				                (spider->GetHP() < 1 && spider->GetX() - hero->GetX() > 200.f);
			            else if (auto* disc = dynamic_cast<CQueenPlatform*>(a))
				            rodeDisc = rodeDisc || (hero->GetX() > 3800.f && hero->GetX() < 4240.f &&
				                                    std::fabs(hero->GetY() - disc->GetY()) < 40.f);
		            }
	            });
	EXPECT_TRUE(beamLit);
	EXPECT_TRUE(fanRan);
	EXPECT_TRUE(blown);
	EXPECT_TRUE(spiderKilledByBlast);
	EXPECT_TRUE(rodeDisc);
}

namespace
{
// What the escort shows over its play: each of the puppy's moments, seen once.
struct EscortWatch
{
	bool wasThrown = false, hooked = false, rescued = false, saidGoodBye = false, machineDown = false;
	std::vector<zov::core::vector2df> throws;
	int stonesAtOnce = 0;
	int passTimeMs = 0;
	float carriedFromX = 0.f, spatAtX = 0.f;

	void Look(route::RouteGame& game)
	{
		GSLevel* level = game.Level();
		const CWorm* hero = game.Hero();
		CDovo* puppy = CDovo::OfLevel(level);
		if (!level || !hero || !puppy)
			return;
		passTimeMs = CCurrentLevel::m_curLevelPassTimeThres;
		const CState* state = puppy->m_pCurrentState;
		// Each throw's speed, seen in its first update.
		const bool throwing = state == CDovoJump::GetSingletonPtr() && puppy->IsSpringJump();
		if (throwing && !wasThrown)
			throws.push_back(puppy->GetV());
		wasThrown = throwing;
		hooked = hooked || dynamic_cast<const CMoveHook*>(puppy->GetHolder()) != nullptr;
		// The monster holds the hero hidden while it carries him back.
		if (state == CDovoGrab::GetSingletonPtr() && !hero->m_bVisible)
		{
			carriedFromX = carriedFromX == 0.f ? hero->GetX() : carriedFromX;
			// Once, high in the carry: what a player sees of the rescue.
			if (!rescued && hero->GetY() < 300.f)
				rescued =
				    game.WriteScreenshot((std::filesystem::current_path() / "puppy-carried.png").string());
			// The carry's frames are drawn until that shot.
			game.DrawPictures(!rescued);
		}
		if (rescued && spatAtX == 0.f && hero->m_bVisible)
			spatAtX = hero->GetX();
		saidGoodBye = saidGoodBye || state == CDovoBye::GetSingletonPtr();
		for (CActor* a : level->GetAllActors())
		{
			if (const auto* shower = dynamic_cast<CMeteor*>(a); shower && shower->IsActive())
			{
				int flying = 0;
				for (int i = 0; i < CMeteor::MAX_STONE; ++i)
					flying += shower->IsInFlight(i);
				stonesAtOnce = std::max(stonesAtOnce, flying);
			}
			if (dynamic_cast<CMachine*>(a))
				machineDown = machineDown || a->GetHP() <= 0;
		}
	}
};
} // namespace

// The escort: the puppy whipped over the first pit; the first plant swallows
// it and the monster carries the hero back; the springboard throws it onto the
// high ground, where the hero shoots the saw machine, a kill that scores; the
// hook carries it over the wide pit; the sway seesaw throws it onto the ledge;
// under the UFOs' beams and the meteor rain it walks to the door, and its
// good-bye ends the level.
TEST(LevelPlayThrough, Puppy)
{
	EscortWatch escort;
	PlayThrough("puppy", [&](route::RouteGame& game) { escort.Look(game); });
	// The springboard throws straight up, with the puppy's walk; the sway
	// board, turned from +15 by the hero on its raised end with the puppy on
	// the end that rises, at 105 degrees: (150 cos 105 + 100, -1500 sin 105).
	// Gravity has had one update.
	ASSERT_EQ(escort.throws.size(), 2u);
	EXPECT_NEAR(escort.throws[0].X, 100.f, 0.01f);
	EXPECT_NEAR(escort.throws[0].Y, -1500.f + 32.f, 1.f);
	EXPECT_NEAR(escort.throws[1].X, 61.18f, 0.1f);
	EXPECT_NEAR(escort.throws[1].Y, -1448.9f + 32.f, 1.f);
	EXPECT_TRUE(escort.hooked);
	EXPECT_TRUE(escort.rescued);
	EXPECT_LT(escort.spatAtX, escort.carriedFromX) << "carried back to a drop-off point";
	EXPECT_TRUE(escort.machineDown);
	EXPECT_GT(escort.stonesAtOnce, 0) << "the boss trigger starts the rain";
	EXPECT_TRUE(escort.saidGoodBye);
	// The race after it takes the main level past its time bonus: the escort's
	// own kills must score.
	CAchievements::SetEvaluatedCurScores_Achievement(0, escort.passTimeMs, escort.passTimeMs + 10000);
	EXPECT_GT(CAchievements::GetEvaluatedCurScores_Achievement(0), 0);
}

// Standing still never wins the escort: the puppy walks into the first pit,
// the monster carries the hero back, and it walks into the pit again.
TEST(LevelPlayThrough, PuppyIsNotWonByStandingStill)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "puppy");
	ToTheLevelStart(game);
	ASSERT_NE(game.Hero(), nullptr);
	std::string why;
	int carries = 0;
	bool carried = false;
	for (int i = 0; i < 3000 && game.Running(why) && game.Level(); ++i)
	{
		game.Frame({});
		ASSERT_FALSE(game.Level()->IsEnded() && game.Level()->IsWon()) << "won at frame " << i;
		const bool now = game.Hero() && !game.Hero()->m_bVisible;
		carries += now && !carried;
		carried = now;
	}
	EXPECT_GE(carries, 2) << "the monster brings him back to the pit again and again";
}

// The laboratory's test wing: the hero jumps the live volts of the start,
// rides the iron cage's fifteen points over the pit while the volts are off,
// jumps the landing's volt and runs on over the levin balls he sets off, leaps
// the three humming towers the pump monkeys work and whips the last monkey
// off its pump, and the fan at the last pit's edge dashes him over it to the
// level end.
TEST(LevelPlayThrough, Lab02)
{
	bool spun = false, discharged = false;
	PlayThrough("lab_02",
	            [&](route::RouteGame& game)
	            {
		            if (!game.Hero() || !game.Level())
			            return;
		            spun = spun || game.Hero()->m_pCurrentState == CWormStateSpin::GetSingletonPtr();
		            for (CActor* a : game.Level()->GetAllActors())
			            discharged = discharged || (dynamic_cast<CLevinBall*>(a) && a->m_bVisible);
	            });
	EXPECT_TRUE(spun) << "the fan blew him over the last pit";
	EXPECT_TRUE(discharged) << "a levin ball he ran over went off behind him";
}

namespace
{
// What the mainboard's foes did while it ran.
struct MainboardWatch
{
	bool beeChased = false, discFlew = false, snakeDropped = false;

	void Look(GSLevel& level)
	{
		for (CActor* a : level.GetAllActors())
		{
			if (auto* bee = dynamic_cast<CElectBee*>(a))
				beeChased = beeChased || bee->m_pCurrentState == CElectBeeStateChase::GetSingletonPtr();
			if (auto* tower = dynamic_cast<CDvdTower*>(a))
				discFlew = discFlew || (tower->GetDisc() && !tower->GetDisc()->IsFree());
			if (auto* snake = dynamic_cast<CUsbSnake*>(a))
				snakeDropped =
				    snakeDropped || snake->m_pCurrentState == CUsbSnakeFall_Group::GetSingletonPtr();
		}
	}
};
} // namespace

// Over the mainboard under the electric bees, past the USB snakes' sockets
// and through the two disc columns' fire to the level end.
TEST(LevelPlayThrough, Elect02)
{
	MainboardWatch watch;
	PlayThrough("elect_02",
	            [&](route::RouteGame& game)
	            {
		            if (GSLevel* level = game.Level())
			            watch.Look(*level);
	            });
	EXPECT_TRUE(watch.beeChased);
	EXPECT_TRUE(watch.discFlew);
	EXPECT_TRUE(watch.snakeDropped);
}

// Standing still at the start never ends the mainboard: the bees come for
// him, and the level is not won.
TEST(LevelPlayThrough, Elect02IsNotWonByStandingStill)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "elect_02");
	ToTheLevelStart(game);
	ASSERT_NE(game.Hero(), nullptr);
	std::string why;
	MainboardWatch watch;
	for (int i = 0; i < 2000 && game.Running(why) && game.Level(); ++i)
	{
		game.Frame({});
		watch.Look(*game.Level());
		ASSERT_FALSE(game.Level()->IsEnded() && game.Level()->IsWon()) << "won at frame " << i;
	}
	EXPECT_TRUE(watch.beeChased) << "the first bee comes for him";
}
