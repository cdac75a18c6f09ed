// The built levels played by their routes, as CI plays them: each must end at
// its level end, won, with the hero alive, within half as long again as its
// route expects. A level waits here, disabled, until everything its route
// needs plays (see the project's levels README); a ready level's must run.
// Where the hero starts and where he stands in the level end, no button of
// the on-screen pad covers him.
#include "../gamerun/RunFiles.h"
#include "AI/Common/CBalloon.h"
#include "AI/Common/CCheckPoint.h"
#include "AI/Common/CElectFan.h"
#include "AI/Electronics/CBaxFinal.h"
#include "AI/Electronics/CBaxFinalStates.h"
#include "AI/Electronics/CBeauty.h"
#include "AI/Electronics/CBeautyStates.h"
#include "AI/Electronics/CBombCapacitor.h"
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
#include "AI/Hero/CWormSpringJump.h"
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
#include "AI/Lab/CBottleMonkey.h"
#include "AI/Lab/CBottleMonkeyStates.h"
#include "AI/Lab/CGreenOrganWorm.h"
#include "AI/Lab/CGreenOrganWormStates.h"
#include "AI/Lab/CLabIronCage.h"
#include "AI/Lab/CLauncher.h"
#include "AI/Lab/CLevinBall.h"
#include "AI/Lava/CBombCat.h"
#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CGate.h"
#include "AI/Lava/CGemTransfer.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/COfficeWork.h"
#include "AI/Lava/CShadow.h"
#include "AI/Lava/CSnowMan.h"
#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CDovoStates.h"
#include "AI/Puppy/CMachine.h"
#include "AI/Puppy/CMeteor.h"
#include "AI/Puppy/CMoveHook.h"
#include "AI/Thorn/CCentipede.h"
#include "AI/Thorn/CCentipedeStates.h"
#include "AI/Thorn/CHoneycomb.h"
#include "AI/Thorn/CHoneycombStates.h"
#include "AI/Thorn/CLongTongue.h"
#include "AI/Thorn/CLongTongueStates.h"
#include "AI/Thorn/CMaggot.h"
#include "AI/Thorn/CMaggotPlatform.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "AI/Thorn/CQueenStates.h"
#include "AI/Trigger/Trigger.h"
#include "AI/Underwater/CBigMouse.h"
#include "AI/Underwater/CBlueDoor.h"
#include "AI/Underwater/CGoldFishTank.h"
#include "AI/Underwater/CHercules.h"
#include "AI/Underwater/CSquirrel.h"
#include "AI/Underwater/CSubmarine.h"
#include "AI/Underwater/CSwitch.h"
#include "Common/Math.h"
#include "FirstActor.h"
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
#include <set>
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

// `watch` runs after every frame of the play. difficulty 0 easy .. 3 original.
route::RouteResult PlayThrough(const std::string& level,
                               const std::function<void(route::RouteGame&)>& watch = {}, int difficulty = 1)
{
	route::RouteLevel files;
	route::RouteDriver driver(route::ReadRoute(LevelSource(level)));
	route::RouteGame game(files.GameDir(), level, difficulty);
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
	return result;
}

// The hero's most hit points, seen while a level plays.
struct MaxHpWatch
{
	int maxHp = 0;
	void Look(route::RouteGame& game)
	{
		if (CWorm* hero = game.Hero())
			maxHp = std::max(maxHp, hero->GetMaxHP());
	}
	// At least `percent` of them left in `result`.
	bool Keeps(const route::RouteResult& result, int percent) const
	{
		return result.hp * 100 >= maxHp * percent;
	}
};

// The hero's hit points at the end of a level's route, and his tuned most.
struct EndHealth
{
	int hp = 0, maxHp = 0;
};

EndHealth PlayForHealth(const std::string& level, int difficulty)
{
	EndHealth health;
	PlayThrough(
	    level,
	    [&](route::RouteGame& game)
	    {
		    if (const CWorm* hero = game.Hero())
		    {
			    health.hp = hero->GetHP();
			    health.maxHp = hero->Tuning().maxHitPoints;
		    }
	    },
	    difficulty);
	return health;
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
// jumps the health pickup on the way in and fetches it once the heap has
// begun to spit fish without pause.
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
	constexpr float kArenaLeft = 1864.f;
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

// The truck's route, up on the high ledge and shooting the driver under the
// horns, is won on easy, normal and hard, and leaves him a third of his
// health on normal.
TEST(LevelPlayThrough, ScraptonTruckRouteOnEachDifficulty)
{
	for (int difficulty : {0, 1, 2})
	{
		SCOPED_TRACE("difficulty " + std::to_string(difficulty));
		const auto [hp, maxHp] = PlayForHealth("scrapton_truck", difficulty);
		std::printf("scrapton_truck on difficulty %d: HP %d of %d\n", difficulty, hp, maxHp);
		if (difficulty == 1)
			EXPECT_GE(hp * 10, maxHp * 3) << hp << " of " << maxHp;
	}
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

namespace
{
// What makes an underwater level a contest, seen on the way: the hits he
// takes, the frames he plays and what stands or falls of the world's foes.
struct WaterWatch
{
	// Ninety seconds on the fixed step.
	static constexpr int kFullLevelFrames = 5625;
	int frames = 0;
	int hits = 0;
	int lastHp = -1;
	int balloons = 0, balloonsFloating = 0;
	// Balloons still floating between these x: ones he steers past, not whips.
	float dodgeLeft = 0.f, dodgeRight = 0.f;
	int monsters = 0, monstersStanding = 0;
	int cats = 0, catsStanding = 0;
	bool doorStands = true, tankBroken = false, switched = false;

	void Look(route::RouteGame& game)
	{
		GSLevel* level = game.Level();
		const CWorm* hero = game.Hero();
		if (!level || !hero)
			return;
		++frames;
		if (lastHp >= 0 && hero->GetHP() < lastHp)
			++hits;
		lastHp = hero->GetHP();
		balloons = balloonsFloating = monsters = monstersStanding = cats = catsStanding = 0;
		doorStands = false;
		for (CActor* a : level->GetAllActors())
		{
			if (const auto* balloon = dynamic_cast<CBalloon*>(a))
			{
				++balloons;
				const bool dodged = balloon->GetX() > dodgeLeft && balloon->GetX() < dodgeRight;
				balloonsFloating += !balloon->IsRemoved() && !dodged;
			}
			if (const auto* monster = dynamic_cast<CSquirrel*>(a))
			{
				++monsters;
				monstersStanding += !monster->IsRemoved();
			}
			if (const auto* cat = dynamic_cast<CHercules*>(a))
			{
				++cats;
				catsStanding += !cat->IsRemoved();
			}
			if (const auto* door = dynamic_cast<CBlueDoor*>(a); door && !door->IsRemoved())
				doorStands = true;
			if (const auto* s = dynamic_cast<CSwitch*>(a))
				switched = switched || s->IsSwitched();
			if (const auto* tank = dynamic_cast<CGoldFishTank*>(a))
				tankBroken = tankBroken || tank->IsBroken();
		}
	}

	void ExpectFullLevel() const
	{
		EXPECT_GE(frames, kFullLevelFrames) << "a full level's length of play";
		EXPECT_GE(hits, 1) << "the level's foes reach him somewhere";
		EXPECT_TRUE(switched);
		EXPECT_FALSE(doorStands) << "the switch dropped the door";
		EXPECT_EQ(monstersStanding, 0) << "every red monster felled";
		EXPECT_EQ(catsStanding, 0) << "every muscle cat felled";
		EXPECT_TRUE(tankBroken);
	}
};
} // namespace

// He whips the balloons on the shore, jumps into the submarine and steers it
// under and over the basin's rocks past the balloons that circle in its
// gaps, docks at a valve until its air is full, threads the narrows and
// leaves it on the reef; there he fells the muscle cat by the landing with
// the plasma he picked up, whips the balloons over the steps (one reaches
// him), fells the red monster with the next plasma, whips the switch that
// drops the door, fells the second muscle cat with another plasma shot and
// breaks into the fish tank.
TEST(LevelPlayThrough, UnderWater1)
{
	WaterWatch watch;
	watch.dodgeLeft = 2048.f;
	watch.dodgeRight = 6912.f;
	bool rode = false;
	float mostAir = 0.f, leastAir = 1e9f;
	int leastHull = CSubmarine::MAX_HP;
	PlayThrough("underWater_1",
	            [&](route::RouteGame& game)
	            {
		            watch.Look(game);
		            if (GSLevel* level = game.Level())
			            for (CActor* a : level->GetAllActors())
				            if (const auto* sub = dynamic_cast<CSubmarine*>(a); sub && sub->GetRider(0))
				            {
					            rode = true;
					            mostAir = std::max(mostAir, sub->GetAirMs());
					            leastAir = std::min(leastAir, sub->GetAirMs());
					            leastHull = std::min(leastHull, sub->GetHP());
				            }
	            });
	EXPECT_TRUE(rode);
	EXPECT_GT(mostAir, 60000.f) << "a valve filled the air past its start";
	EXPECT_GT(leastAir, 20000.f) << "the ride leaves air to spare";
	EXPECT_GT(leastHull, 0) << "the hull held through the rocks";
	watch.ExpectFullLevel();
	EXPECT_GE(watch.balloons, 15);
	EXPECT_LE(watch.balloonsFloating, 1) << "the balloons on his way ashore whipped down";
}

// From the wreck's deck he whips the balloons, climbs the floating shelves
// by the door to whip its switch, fells the muscle cats past it with plasma
// shots, walks onto the ledge that wakes the rat and
// drops onto its back at its stop; it carries him over the urchin bed along
// the trench floor and bites the four red monsters in its way at his
// command. Dropped at the end of its run, he climbs the shelves past more
// balloons, fells the last red monster with plasma and breaks into the fish
// tank.
TEST(LevelPlayThrough, UnderWater2)
{
	WaterWatch watch;
	bool rode = false;
	PlayThrough("underWater_2",
	            [&](route::RouteGame& game)
	            {
		            watch.Look(game);
		            if (GSLevel* level = game.Level())
			            for (CActor* a : level->GetAllActors())
				            if (const auto* rat = dynamic_cast<CBigMouse*>(a); rat && rat->GetRider())
					            rode = true;
	            });
	EXPECT_TRUE(rode);
	watch.ExpectFullLevel();
	EXPECT_GE(watch.monsters, 6);
	EXPECT_GE(watch.balloons, 10);
	EXPECT_LE(watch.balloonsFloating, 1) << "the balloons on his way whipped down";
}

// The sea levels' pickups match the damage on the way: each route is won on
// easy and on hard, and on normal the hero ends it with a third of his
// health or more.
TEST(LevelPlayThrough, UnderWaterRoutesOnEachDifficulty)
{
	for (const char* level : {"underWater_1", "underWater_2"})
		for (int difficulty : {0, 1, 2})
		{
			SCOPED_TRACE(std::string(level) + ", difficulty " + std::to_string(difficulty));
			const auto [hp, maxHp] = PlayForHealth(level, difficulty);
			if (difficulty == 1)
				EXPECT_GE(hp * 10, maxHp * 3) << hp << " of " << maxHp;
		}
}

namespace
{
// What makes a lava level a contest, seen on the way: each fire kind's flames
// reaching the hero, the hits he takes and the enemies that fall.
struct LavaWatch
{
	// A burning flame of a fire of this kind came this near him.
	static constexpr float kNear = 160.f;
	std::set<int> firesMet;
	int hits = 0;
	int lastHp = -1;
	int workersDown = 0, shadowsDown = 0;
	bool gateUp = false, catBombed = false;

	void Look(GSLevel& level, const CWorm& hero)
	{
		if (lastHp >= 0 && hero.GetHP() < lastHp)
			++hits;
		lastHp = hero.GetHP();
		workersDown = shadowsDown = 0;
		for (CActor* a : level.GetAllActors())
		{
			if (const auto* fire = dynamic_cast<CFireActor*>(a))
			{
				// A spout or a burst burns itself; the line and the rolling
				// fire burn through their flames.
				if (fire->IsActive() && fire->m_bVisible && Near(*fire, hero))
					firesMet.insert(fire->GetKind());
				for (const auto& flame : fire->GetFlames())
					if (flame->IsActive() && flame->m_bVisible && Near(*flame, hero))
						firesMet.insert(fire->GetKind());
			}
			workersDown += dynamic_cast<COfficeWork*>(a) && a->GetHP() <= 0;
			shadowsDown += dynamic_cast<CShadow*>(a) && a->GetHP() <= 0;
			if (const auto* gate = dynamic_cast<CGate*>(a))
				gateUp = gateUp || gate->GetY() < gate->GetRestY() - 100.f;
			if (const auto* cat = dynamic_cast<CBombCat*>(a))
				catBombed = catBombed || cat->IsBombed();
		}
	}
	static bool Near(const CActor& a, const CWorm& hero)
	{
		return std::fabs(a.GetX() - hero.GetX()) < kNear && std::fabs(a.GetY() - hero.GetY()) < kNear;
	}
};

} // namespace

// The first lava level, one lesson at a time: the spout waited out on the
// floor and jumped while it smoulders in the pit, the office worker whipped
// and shot while he reels, the wheel whipped to raise the gate in the rock
// wall, the line fire's flames jumped as they walk up the trench, the
// shadows whipped off, the rolling fire outrun along the hall, the lava lake
// crossed on gem stones, the bomb cat's rain sat out under the rock shelves,
// the second worker and gate together, and the lift up to the pad.
TEST(LevelPlayThrough, Murk1)
{
	LavaWatch watch;
	bool lifted = false;
	PlayThrough("murk_1",
	            [&](route::RouteGame& game)
	            {
		            const CWorm* hero = game.Hero();
		            GSLevel* level = game.Level();
		            if (!hero || !level || !level->IsLoadingEnded())
			            return;
		            watch.Look(*level, *hero);
		            // Only the lift carries him this high before the last cliff.
		            lifted =
		                lifted || (hero->GetX() > 17920.f && hero->GetX() < 18176.f && hero->GetY() < 400.f);
	            });
	for (int kind : {CFireActor::SPOUT, CFireActor::LINE, CFireActor::ROLL})
		EXPECT_TRUE(watch.firesMet.count(kind)) << "fire kind " << kind << " never reached him";
	EXPECT_GE(watch.hits, 1) << "the level hurts him somewhere";
	EXPECT_EQ(watch.workersDown, 5) << "whipped, then shot while they reel";
	EXPECT_GE(watch.shadowsDown, 3);
	EXPECT_TRUE(watch.gateUp);
	EXPECT_TRUE(watch.catBombed);
	EXPECT_TRUE(lifted);
}

// The cold cave, right to left: a worker on the high shelf, the drop into the
// hollow where two shadows dive through the random bursts, the stair up to
// the ridge and the rolling fire outrun over its pit, a shadow and a worker
// on the floor below, the burning trench and its last worker, into the frost:
// a shadow at the ice, the stair up to the ridge under a worker's bundles,
// the drop into the well and its shadow, the elevator up the shaft to the
// ledge, the wheel whipped there and the gate below run through to the
// trench's worker, the line fire walking at him over the raised floor, the
// gap, a worker, the ice pillars over the chasm between the spouts and a
// shadow, then the snowman whipped wherever it pops up until it melts; the
// pad it leaves takes him to the cat.
TEST(LevelPlayThrough, Murk2)
{
	LavaWatch watch;
	bool melted = false, lifted = false;
	float elevatorTop = 1e9f;
	PlayThrough("murk_2",
	            [&](route::RouteGame& game)
	            {
		            GSLevel* level = game.Level();
		            const CWorm* hero = game.Hero();
		            if (!level || !hero || !level->IsLoadingEnded())
			            return;
		            watch.Look(*level, *hero);
		            for (CActor* a : level->GetAllActors())
		            {
			            if (dynamic_cast<CSnowMan*>(a))
				            melted = melted || a->GetHP() <= 0;
			            if (const auto* gem = dynamic_cast<CGemTransfer*>(a);
			                gem && gem->GetKind() == CGemTransfer::ELEVATOR)
				            elevatorTop = std::min(elevatorTop, gem->GetY());
		            }
		            lifted =
		                lifted || (hero->GetX() > 7100.f && hero->GetX() < 7168.f && hero->GetY() <= 384.f);
	            });
	for (int kind : {CFireActor::SPOUT, CFireActor::RANDOM, CFireActor::LINE, CFireActor::ROLL})
		EXPECT_TRUE(watch.firesMet.count(kind)) << "fire kind " << kind << " never reached him";
	EXPECT_GE(watch.hits, 1) << "the level hurts him somewhere";
	EXPECT_EQ(watch.workersDown, 6);
	EXPECT_GE(watch.shadowsDown, 5);
	EXPECT_TRUE(watch.gateUp);
	EXPECT_TRUE(melted);
	// The shaft's elevator rests at the well's floor and lifts him to the ledge.
	EXPECT_LT(elevatorTop, 547.f - 150.f) << "stood on, the elevator rises up the shaft";
	EXPECT_TRUE(lifted) << "only the elevator brings him up to the ledge";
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

// Through the hive, one creature at a time, then mixed: the combs whipped
// down from beside their branches, each tongue whipped as it lashes, the
// thorn pits jumped, the bone wall climbed, each centipede baited into its
// lunge short of him and whipped while it is out (or passed while it sinks
// back), the flipping tongues shot with the plasma picked up before them. He
// is hurt on the way (stings or a lash) and ends with a good part of his
// health, not all of it.
TEST(LevelPlayThrough, Thorn01)
{
	std::set<const CActor*> lunged, tonguesHit, combsDown, flippersGone;
	bool hurt = false;
	int centipedes = 0, tongues = 0, combs = 0, flippers = 0, maxHp = 0;
	const route::RouteResult result =
	    PlayThrough("thorn_01",
	                [&](route::RouteGame& game)
	                {
		                const CWorm* hero = game.Hero();
		                GSLevel* level = game.Level();
		                if (!hero || !level)
			                return;
		                maxHp = hero->Tuning().maxHitPoints;
		                hurt = hurt || hero->m_pCurrentState == CWormStateHurt::GetSingletonPtr();
		                centipedes = tongues = combs = flippers = 0;
		                for (CActor* a : level->GetAllActors())
		                {
			                if (dynamic_cast<CCentipede*>(a))
			                {
				                ++centipedes;
				                if (a->m_pCurrentState == CCentipedeAttack::GetSingletonPtr() &&
				                    std::fabs(a->GetX() - hero->GetX()) < 300.f)
					                lunged.insert(a);
			                }
			                else if (auto* t = dynamic_cast<CLongTongue*>(a))
			                {
				                if (t->GetKind() == CLongTongue::TYPE_FLIP && (++flippers, t->IsRemoved()))
					                flippersGone.insert(a);
				                else if (t->GetKind() == CLongTongue::TYPE_FLIP)
					                continue;
				                else if (++tongues; a->m_pCurrentState == CLongTongueHurt::GetSingletonPtr())
					                tonguesHit.insert(a);
			                }
			                else if (dynamic_cast<CHoneycomb*>(a))
			                {
				                ++combs;
				                if (a->m_pCurrentState == CHoneycombDead::GetSingletonPtr())
					                combsDown.insert(a);
			                }
		                }
	                });
	EXPECT_TRUE(hurt) << "the hive hurts him on the way";
	// One may be passed while it still lurks after his stop short of it.
	EXPECT_GE(lunged.size() + 1, std::size_t(centipedes)) << "the centipedes lunged at him";
	EXPECT_EQ(tonguesHit.size(), std::size_t(tongues)) << "every tongue whipped";
	EXPECT_EQ(combsDown.size(), std::size_t(combs)) << "every comb whipped down";
	EXPECT_GT(flippers, 0);
	EXPECT_EQ(flippersGone.size(), std::size_t(flippers)) << "every flipping tongue shot away";
	EXPECT_GE(result.hp * 10, maxHp * 3) << result.hp << " of " << maxHp;
	EXPECT_LT(result.hp * 5, maxHp * 4)
	    << "the hive should cost him more than " << result.hp << " of " << maxHp;
}

TEST(LevelPlayThrough, Thorn01OnEasyAndHard)
{
	for (const int difficulty : {0, 2})
	{
		SCOPED_TRACE("difficulty " + std::to_string(difficulty));
		PlayThrough("thorn_01", {}, difficulty);
	}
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
	// Her states seen, in the order first seen.
	std::vector<const CState*> queenPhases;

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
			{
				queenHp = a->GetHP();
				if (std::find(queenPhases.begin(), queenPhases.end(), a->m_pCurrentState) ==
				    queenPhases.end())
					queenPhases.push_back(a->m_pCurrentState);
			}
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

// The hive's last way first, up and down: a comb whipped under its branch, a
// tongue on a rise, a centipede past a thorn pit, the climb to a comb hung
// high, a flipping tongue shot with picked-up plasma, a centipede in a sunken
// floor, twin pits, a ridge's tongue and the centipede on its way down, an
// alley of combs, past four checkpoint signs; then over the thorn pit on the maggot's crawling body under the
// combs' swarms, the maggot whipped dead (its body falls away, the hall's
// lock lets go), past the tongue, the comb and the centipede of her hall and
// the sign before her, then the queen woken by its death and whipped in
// bursts, her broods whipped between: she rests, readies a brood, hatches it
// and reels from his hits. Her death scene ends the level with her and the
// hero in the view and drawn, on to its fade.
TEST(LevelPlayThrough, Thorn02)
{
	ThornHall hall;
	// The lowest his feet came over the maggot's thorn pit (x 16640 to 17536, thorns at y 560).
	float lowestOverPit = 0.f;
	// Her death scene, up to the level's end and on while it fades: she and
	// the hero both in the view and drawn on every frame.
	int deathFrames = 0, endedFrames = 0;
	int leastHp = -1, fullHp = -1, lastHp = -1;
	std::string outOfSight;
	// Where the signs he touched stand.
	std::set<int> signsTouched;
	// Frames of play: when she woke, when her death began; her reels.
	int frame = 0, wokeAt = -1, diedAt = -1, reels = 0;
	const CState* queenWas = nullptr;
	PlayThrough(
	    "thorn_02",
	    [&](route::RouteGame& game)
	    {
		    ++frame;
		    GSLevel* level = game.Level();
		    if (level)
			    hall.Look(*level);
		    CWorm* hero = game.Hero();
		    CQueen* queen = level ? route::FirstActor<CQueen>(*level, false) : nullptr;
		    if (hero)
		    {
			    fullHp = hero->GetMaxHP();
			    lastHp = hero->GetHP();
			    leastHp = leastHp < 0 ? hero->GetHP() : std::min(leastHp, hero->GetHP());
		    }
		    if (queen)
		    {
			    wokeAt = wokeAt < 0 && queen->GetHP() > 0 ? frame : wokeAt;
			    diedAt =
			        diedAt < 0 && queen->m_pCurrentState == CQueenDead::GetSingletonPtr() ? frame : diedAt;
			    reels += queen->m_pCurrentState == CQueenHurt::GetSingletonPtr() &&
			             queenWas != queen->m_pCurrentState;
			    queenWas = queen->m_pCurrentState;
		    }
		    if (hero && queen && queen->m_pCurrentState == CQueenDead::GetSingletonPtr())
		    {
			    ++deathFrames;
			    endedFrames += level->IsEnded() ? 1 : 0;
			    const zov::core::rect<float> view = level->GetCamera().GetCameraRect();
			    auto inView = [&](CActor& a)
			    {
				    const zov::core::rect<int> box = a.GetActorColBoxInWorld();
				    return a.m_bVisible && float(box.UpperLeftCorner.X) >= view.UpperLeftCorner.X &&
				           float(box.LowerRightCorner.X) <= view.LowerRightCorner.X &&
				           float(box.UpperLeftCorner.Y) >= view.UpperLeftCorner.Y &&
				           float(box.LowerRightCorner.Y) <= view.LowerRightCorner.Y;
			    };
			    if (outOfSight.empty() && !inView(*queen))
				    outOfSight = "the queen, " + std::to_string(deathFrames) + " frames into her death";
			    if (outOfSight.empty() && !inView(*hero))
				    outOfSight = "the hero, " + std::to_string(deathFrames) + " frames into her death";
		    }
		    if (level)
			    for (CActor* a : level->GetAllActors())
				    if (auto* sign = dynamic_cast<CCheckPoint*>(a); sign && sign->HasCheered())
					    signsTouched.insert(int(sign->GetX()));
		    if (const CWorm* hero = game.Hero(); hero && hero->GetX() > 16640.f && hero->GetX() < 17536.f)
			    lowestOverPit = std::max(lowestOverPit, hero->GetY());
	    });
	std::printf("thorn_02: the queen's fight took %d frames, she reeled %d times\n", diedAt - wokeAt, reels);
	EXPECT_GT(lowestOverPit, 0.f);
	EXPECT_LT(lowestOverPit, 530.f) << "carried over the thorns on the segments";
	EXPECT_TRUE(hall.chainCrawled);
	EXPECT_TRUE(hall.lockHeldWhileCrawling);
	EXPECT_TRUE(hall.maggotDead);
	EXPECT_TRUE(hall.maggotDrawnOverSegments);
	EXPECT_EQ(hall.queenHp, 0);
	auto seen = [&](const CState* phase)
	{ return std::find(hall.queenPhases.begin(), hall.queenPhases.end(), phase) != hall.queenPhases.end(); };
	EXPECT_TRUE(seen(CQueenIdle::GetSingletonPtr())) << "she rests between broods";
	EXPECT_TRUE(seen(CQueenPrepare::GetSingletonPtr())) << "she readies a brood";
	EXPECT_TRUE(seen(CQueenHatch::GetSingletonPtr())) << "she hatches swarms at him";
	EXPECT_TRUE(seen(CQueenHurt::GetSingletonPtr())) << "she is hit and reels";
	EXPECT_LT(leastHp, fullHp) << "stung or spat at on the way";
	EXPECT_GE(lastHp * 10, fullHp * 3) << "the pickups on the way leave him three tenths of his health";
	EXPECT_EQ(signsTouched.size(), 5u) << "every checkpoint sign on the way";
	// The last sign stands in her hall, past the maggot's lock and short of her.
	EXPECT_TRUE(!signsTouched.empty() && *signsTouched.rbegin() > 17912 && *signsTouched.rbegin() < 19460);
	EXPECT_GT(deathFrames, 60) << "her death is shown";
	EXPECT_GT(endedFrames, 0) << "the level ends over her body";
	EXPECT_TRUE(outOfSight.empty()) << outOfSight << " is out of the view or not drawn";
}

// The same route wins the queen's level on easy and on hard: the hive's foes
// and her broods hit harder there, its pickups still carry him through.
TEST(LevelPlayThrough, Thorn02OnEasyAndHard)
{
	for (const int difficulty : {0, 2})
	{
		SCOPED_TRACE("difficulty " + std::to_string(difficulty));
		PlayThrough("thorn_02", {}, difficulty);
	}
}

// The hall is won whenever the hero comes into it: with the last timed wait
// before the maggot shortened or lengthened, the bees of the comb over the
// hall's centipede meet him at another moment. Running under them as they
// came once threw him into its lunge, which cut him in two; the route lets
// them come to him and whips them first.
TEST(LevelPlayThrough, Thorn02HallIsWonWhenTheHeroComesLaterOrSooner)
{
	for (const int waitMs : {100, 3500})
	{
		SCOPED_TRACE("wait " + std::to_string(waitMs));
		route::Route way = route::ReadRoute(LevelSource("thorn_02"));
		const auto lastWait = std::find_if(way.points.rbegin(), way.points.rend(),
		                                   [](const route::RoutePoint& p)
		                                   { return p.action == route::Action::Wait && p.x < 16000.f; });
		ASSERT_NE(lastWait, way.points.rend());
		lastWait->waitMs = waitMs;
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), "thorn_02", 0);
		route::RouteDriver driver(way);
		const route::RouteResult result = driver.Play(game);
		EXPECT_TRUE(result.levelWon) << result.Summary();
	}
}

// Idle input never beats the queen: the hero takes the route through the
// hive and over the thorn pit, whips the maggot dead, walks into her hall
// and stands still; her swarms go on (or he dies), the level is not won.
TEST(LevelPlayThrough, Thorn02IsNotWonByStandingStill)
{
	// Where he stops: in her hall, short of her.
	constexpr float kHallSpot = 19200.f;
	route::Route way = route::ReadRoute(LevelSource("thorn_02"));
	const auto stop = std::find_if(way.points.begin(), way.points.end(),
	                               [&](const route::RoutePoint& p) { return p.x >= kHallSpot; });
	ASSERT_NE(stop, way.points.end());
	way.points.erase(stop + 1, way.points.end());
	route::ParseAction("run to", way.points.back());
	way.frames = way.points.back().frame;
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "thorn_02");
	ThornHall hall;
	game.AfterEachFrame(
	    [&]
	    {
		    if (game.Level())
			    hall.Look(*game.Level());
	    });
	route::RouteDriver driver(way);
	const route::RouteResult walk = driver.Play(game);
	game.AfterEachFrame({});
	ASSERT_GE(walk.pointReached, int(way.points.size()) - 2) << walk.Summary();
	ASSERT_NE(game.Level(), nullptr);
	ASSERT_FALSE(game.Level()->IsEnded()) << walk.Summary();
	std::string why;
	bool touching = false;
	int idleFrames = 0;
	for (int i = 0; i < 2400 && game.Running(why) && game.Level(); ++i)
	{
		if (game.Level()->IsHintDialogOpen())
		{
			touching = !touching;
			game.Frame({}, touching);
			continue;
		}
		game.Frame({});
		++idleFrames;
		hall.Look(*game.Level());
		ASSERT_FALSE(game.Level()->IsEnded() && game.Level()->IsWon()) << "won at frame " << i;
	}
	EXPECT_TRUE(hall.maggotDead);
	EXPECT_GT(idleFrames, 2000);
	EXPECT_GT(hall.queenHp, 0) << "the maggot's death wakes her, standing still does not hurt her";
}

namespace
{
// Plays the level's route until the hero is past `killPastX`, kills him
// there, and runs on until he is back with one life less and has landed.
void DieOnTheRouteAndComeBack(route::RouteGame& game, const char* level, float killPastX)
{
	route::RouteDriver driver(route::ReadRoute(LevelSource(level)));
	int livesBefore = -1;
	game.AfterEachFrame(
	    [&]
	    {
		    CWorm* hero = game.Hero();
		    if (livesBefore < 0 && hero && hero->m_bActive && hero->m_bVisible && hero->GetX() > killPastX)
		    {
			    livesBefore = hero->GetLives();
			    game.Level()->KillMainPlayer(0);
		    }
	    });
	driver.Play(game);
	game.AfterEachFrame({});
	ASSERT_GE(livesBefore, 1) << "he never got past " << killPastX;
	std::string why;
	bool back = false;
	for (int i = 0; i < 900 && !back && game.Running(why) && game.Level(); ++i)
	{
		game.Frame({});
		back = game.Hero()->m_bActive && game.Hero()->GetLives() == livesBefore - 1;
	}
	ASSERT_TRUE(back) << "no rebirth";
	// A few frames to land (and for an escorted puppy to take its place).
	for (int i = 0; i < 30 && game.Running(why); ++i)
		game.Frame({});
}
} // namespace

// A death on the queen's level costs a life, not the level: the hero comes
// back at the last checkpoint sign he passed; in her hall the maggot stays
// dead and she stays awake, so the fight goes on from the sign before her.
TEST(LevelPlayThrough, Thorn02DeathResumesAtTheLastSign)
{
	struct Case
	{
		float killPastX; // he dies once past here, on the route
		float signX;     // the checkpoint he passed last
		bool inHall;     // past the maggot, in the queen's hall
	};
	for (const Case c :
	     {Case{6000.f, 5600.f, false}, Case{13400.f, 13032.f, false}, Case{18700.f, 18460.f, true}})
	{
		SCOPED_TRACE(c.signX);
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), "thorn_02");
		ASSERT_NO_FATAL_FAILURE(DieOnTheRouteAndComeBack(game, "thorn_02", c.killPastX));
		std::string why;
		EXPECT_NEAR(game.Hero()->GetX(), c.signX, 64.f) << "at the checkpoint, not the start";
		if (!c.inHall)
			continue;
		ThornHall hall;
		hall.Look(*game.Level());
		EXPECT_TRUE(hall.maggotDead) << "the maggot stays beaten";
		EXPECT_GT(hall.queenHp, 0) << "she is still there to fight";
	}
}

// Circuit City, one thing at a time over a floor that climbs and drops: up a
// ramp to a camera whose beam a shelf takes, down to a second, a step jumped
// up under a third; the switch whipped so the fan blows him onto the block
// no jump clears; down in a trench, a capacitor whipped so its blast kills
// the spider beyond it, a spider whipped off its thread, then a chain of
// three capacitors for three more; the pits crossed on the circling discs,
// one and then two. Past them the city tries him again: a lone bee on its
// rise, the sockets' snakes, a disc column whipped down, a spider on its
// terrace, a second fan onto a catwalk over a bee, a capacitor pair whose
// blast fells a column, a bee pair, a camera over a socket, two spiders, a
// pit on two discs, a step up to a taller column, a spider over the last pit
// and the bees at the lift. The pickups on the way leave him a third of his
// health at the end.
TEST(LevelPlayThrough, Elect01)
{
	// The block's and the catwalk's top and extents, the floor's high ledges
	// and the pits, as the map lays them out.
	constexpr float kBlockTop = 160.f;
	constexpr std::pair<float, float> kBlocks[] = {{3616.f, 4032.f}, {11616.f, 12160.f}};
	constexpr float kLedgeTop = 448.f;
	constexpr std::pair<float, float> kPits[] = {
	    {6720.f, 6944.f}, {7168.f, 7616.f}, {15968.f, 16416.f}, {17824.f, 18048.f}};
	// Where the discs' stretch ends and the second half begins.
	constexpr float kSecondHalf = 7616.f;
	bool beamLit = false, fanRan = false, blown = false, rodeDisc = false, climbed = false;
	std::set<int> blocksReached;
	MaxHpWatch hp;
	int lastHp = -1;
	std::vector<float> hitsAt;
	std::set<const CActor*> deadSpiders, chasingBees, deadBees, deadTowers, blasts, droppedSnakes;
	const route::RouteResult result = PlayThrough(
	    "elect_01",
	    [&](route::RouteGame& game)
	    {
		    hp.Look(game);
		    CWorm* hero = game.Hero();
		    GSLevel* level = game.Level();
		    if (!hero || !level)
			    return;
		    blown = blown || hero->m_pCurrentState == CWormStateBlown::GetSingletonPtr();
		    const bool standing = hero->IsStandFlagSet();
		    climbed = climbed || (standing && std::fabs(hero->GetY() - kLedgeTop) < 4.f);
		    for (int i = 0; i < 2; ++i)
			    if (hero->GetX() > kBlocks[i].first && hero->GetX() < kBlocks[i].second &&
			        std::fabs(hero->GetY() - kBlockTop) < 8.f)
				    blocksReached.insert(i);
		    for (const auto& [from, to] : kPits)
			    rodeDisc = rodeDisc || (standing && hero->GetX() > from && hero->GetX() < to);
		    if (lastHp >= 0 && hero->GetHP() < lastHp)
			    hitsAt.push_back(hero->GetX());
		    lastHp = hero->GetHP();
		    for (CActor* a : level->GetAllActors())
		    {
			    if (const auto* camera = dynamic_cast<CLaserCamera*>(a))
				    beamLit = beamLit || camera->IsLaserOn();
			    else if (const auto* fan = dynamic_cast<CElectFan*>(a))
				    fanRan = fanRan || fan->IsRunning();
			    else if (dynamic_cast<CSpider*>(a) && a->GetHP() < 1)
				    deadSpiders.insert(a);
			    else if (auto* bee = dynamic_cast<CElectBee*>(a))
			    {
				    if (bee->m_pCurrentState == CElectBeeStateChase::GetSingletonPtr())
					    chasingBees.insert(a);
				    if (bee->GetHP() < 1)
					    deadBees.insert(a);
			    }
			    else if (dynamic_cast<CDvdTower*>(a) && a->GetHP() < 1)
				    deadTowers.insert(a);
			    else if (auto* snake = dynamic_cast<CUsbSnake*>(a);
			             snake && snake->m_pCurrentState == CUsbSnakeFall_Group::GetSingletonPtr())
				    droppedSnakes.insert(a);
			    else if (const auto* capacitor = dynamic_cast<CBombCapacitor*>(a);
			             capacitor && capacitor->IsBlasting())
				    blasts.insert(a);
		    }
	    });
	EXPECT_TRUE(beamLit);
	EXPECT_TRUE(fanRan);
	EXPECT_TRUE(blown);
	EXPECT_EQ(blocksReached.size(), 2u) << "the fans blow him onto the block and the catwalk";
	EXPECT_TRUE(climbed) << "he stood on the floor's high ledges";
	EXPECT_TRUE(hp.Keeps(result, 30)) << "hp " << result.hp << " of " << hp.maxHp;
	EXPECT_EQ(blasts.size(), 6u) << "one capacitor whipped, the chain of three, later the pair";
	EXPECT_GE(deadSpiders.size(), 7u);
	EXPECT_GE(chasingBees.size(), 4u) << "the bees come for him";
	EXPECT_GE(deadBees.size(), 4u)
	    << "the lone bee, the one past the second block, one of the pair and one at "
	       "the lift, whipped up at";
	EXPECT_EQ(deadTowers.size(), 10u) << "every column falls: two whipped, one blasted";
	EXPECT_GE(droppedSnakes.size(), 2u) << "the sockets drop their snakes on him";
	EXPECT_TRUE(rodeDisc);
	const long late = std::count_if(hitsAt.begin(), hitsAt.end(), [&](float x) { return x > kSecondHalf; });
	const long early = static_cast<long>(hitsAt.size()) - late;
	EXPECT_GE(early, 1) << "the city's foes reach him before the discs";
	EXPECT_GE(late, 1) << "and after them";
}

namespace
{
// What the escort shows over its play: each of the puppy's moments, seen once.
struct EscortWatch
{
	bool wasThrown = false, hooked = false, rescued = false, saidGoodBye = false, machineDown = false;
	std::vector<zov::core::vector2df> throws;
	int stonesAtOnce = 0;
	// Where plants swallowed the puppy.
	std::vector<float> swallowedAt;
	bool wasSwallowed = false;
	int passTimeMs = 0;
	float carriedFromX = 0.f, spatAtX = 0.f;
	// The longest he stood in one place in sight, waiting for the puppy.
	int frame = 0, stillFrames = 0, longestStill = 0, longestStillEnd = 0;
	float stillX = 0.f, longestStillX = 0.f;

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
		if (state == CDovoBye::GetSingletonPtr() || !hero->m_bVisible ||
		    std::fabs(hero->GetX() - stillX) > 16.f)
		{
			stillX = hero->GetX();
			stillFrames = 0;
		}
		if (++stillFrames > longestStill)
		{
			longestStill = stillFrames;
			longestStillEnd = frame;
			longestStillX = stillX;
		}
		++frame;
		const bool inPlant = state == CDovoBind::GetSingletonPtr();
		if (inPlant && !wasSwallowed)
			swallowedAt.push_back(puppy->GetX());
		wasSwallowed = inPlant;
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

// The escort: the puppy drops from the hero's shelf and is whipped over the
// first pit; past a hill the first plant swallows it and the monster carries
// the hero back; he shoots the saw machine of the flat ahead of the puppy;
// the springboard throws it onto the high ground, where the hero shoots two
// more saw machines, kills that score; the hook carries it over the wide pit
// under a meteor rain, onto a ledge with a hollow, where the hero jumps the
// second plant and shoots it from beyond as the puppy comes, so that it walks
// past the plant stunned; the sway seesaw throws it onto the ledge; on the
// last stretch the hero stands on the springboards, where the UFOs cannot
// catch him, and shoots them down over his head; he waits by the hut, and
// the puppy's good-bye ends the level.
TEST(LevelPlayThrough, Puppy)
{
	EscortWatch escort;
	MaxHpWatch hp;
	const route::RouteResult result = PlayThrough("puppy",
	                                              [&](route::RouteGame& game)
	                                              {
		                                              escort.Look(game);
		                                              hp.Look(game);
	                                              });
	EXPECT_TRUE(hp.Keeps(result, 30)) << "hp " << result.hp << " of " << hp.maxHp;
	// The springboard throws straight up, with the puppy's walk; the sway
	// board, turned from +15 by the hero on its raised end with the puppy on
	// the end that rises, at 105 degrees: (150 cos 105 + 100, -1500 sin 105).
	// Gravity has had one update.
	// The last springboard, the hero's shelter from the UFOs, throws it
	// straight up once more as he steps off.
	ASSERT_EQ(escort.throws.size(), 3u);
	for (const std::size_t springboard : {0u, 2u})
	{
		EXPECT_NEAR(escort.throws[springboard].X, 100.f, 0.01f);
		EXPECT_NEAR(escort.throws[springboard].Y, -1500.f + 32.f, 1.f);
	}
	EXPECT_NEAR(escort.throws[1].X, 61.18f, 0.1f);
	EXPECT_NEAR(escort.throws[1].Y, -1448.9f + 32.f, 1.f);
	EXPECT_TRUE(escort.hooked);
	EXPECT_TRUE(escort.rescued);
	// The hollow after the hook (x 5056 to 5376).
	EXPECT_EQ(std::count_if(escort.swallowedAt.begin(), escort.swallowedAt.end(),
	                        [](float x) { return x > 5056.f && x < 5376.f; }),
	          0)
	    << "the hollow's plant, shot as the puppy comes, lets it pass stunned";
	EXPECT_FALSE(escort.swallowedAt.empty()) << "the first plant swallows it";
	EXPECT_LT(escort.spatAtX, escort.carriedFromX) << "carried back to a drop-off point";
	EXPECT_TRUE(escort.machineDown);
	EXPECT_GT(escort.stonesAtOnce, 0) << "the boss trigger starts the rain";
	EXPECT_TRUE(escort.saidGoodBye);
	// Behind the puppy he whips it on rather than running ahead and standing
	// while it walks after him.
	EXPECT_LT(escort.longestStill, 600)
	    << "frames he stood at x " << escort.longestStillX << " until frame " << escort.longestStillEnd;
	// The race after it takes the main level past its time bonus: the escort's
	// own kills must score.
	CAchievements::SetEvaluatedCurScores_Achievement(0, escort.passTimeMs, escort.passTimeMs + 10000);
	EXPECT_GT(CAchievements::GetEvaluatedCurScores_Achievement(0), 0);
}

// The escort's route waits for the puppy rather than the clock and takes up
// again wherever the monster drops him: whatever the random numbers drew
// before the level (any change to an earlier level shifts them; the meteors
// and the UFOs draw from them), it still wins, and with health to spare: on
// hard, draws that send the UFOs at him early once left him dead or nearly
// so on the last stretch (seeds 2, 7, 9 and 10).
TEST(LevelPlayThrough, PuppyWinsUnderAnyDraws)
{
	struct Case
	{
		uint64_t seed;
		int difficulty;
	};
	for (const Case c : {Case{1, 0}, Case{10, 0}, Case{11, 0}, Case{2, 0}, Case{77, 0}, Case{1, 1},
	                     Case{10, 1}, Case{11, 1}, Case{3, 1}, Case{12345, 1}, Case{23, 0}, Case{37, 1},
	                     Case{5, 2}, Case{11, 2}, Case{2, 2}, Case{7, 2}, Case{9, 2}, Case{10, 2}})
	{
		SCOPED_TRACE("seed " + std::to_string(c.seed) + ", difficulty " + std::to_string(c.difficulty));
		Math::SetSeed(c.seed);
		MaxHpWatch hp;
		const route::RouteResult result = PlayThrough(
		    "puppy", [&](route::RouteGame& game) { hp.Look(game); }, c.difficulty);
		EXPECT_TRUE(hp.Keeps(result, 25)) << "hp " << result.hp << " of " << hp.maxHp;
	}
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

// A death in the escort costs a life, not the escort: the hero comes back at
// the last checkpoint sign he passed, and the puppy with him, walking on.
TEST(LevelPlayThrough, PuppyDeathResumesAtTheCheckpointWithThePuppy)
{
	struct Case
	{
		float killPastX; // he dies once past here, on the route
		float signX;     // the checkpoint he passed last
	};
	for (const Case c : {Case{1700.f, 1600.f}, Case{3500.f, 3400.f}, Case{6400.f, 6300.f}})
	{
		SCOPED_TRACE(c.signX);
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), "puppy");
		ASSERT_NO_FATAL_FAILURE(DieOnTheRouteAndComeBack(game, "puppy", c.killPastX));
		std::string why;
		const CWorm* hero = game.Hero();
		const CDovo* puppy = CDovo::OfLevel(game.Level());
		ASSERT_NE(puppy, nullptr);
		EXPECT_NEAR(hero->GetX(), c.signX, 64.f) << "at the checkpoint, not the start";
		EXPECT_NEAR(puppy->GetX(), hero->GetX(), 120.f) << "the puppy comes back with him";
		const float puppyX = puppy->GetX();
		for (int i = 0; i < 120 && game.Running(why); ++i)
			game.Frame({});
		EXPECT_GT(CDovo::OfLevel(game.Level())->GetX(), puppyX + 50.f) << "and walks on";
	}
}

namespace
{
// What the test wing did to the hero on his way: the fan's spin and the suit
// he put on again past its pit, the mines going off, the organ burst by his
// whip and the worms it spilled that caught him, the bottle monkeys that came
// close enough to pelt him and were whipped off, the launcher's cells that
// caught him in its gallery, and where he was when a hit took hit points off
// him.
struct TestWingWatch
{
	// Past the fan's pit: the wing the cage's ride does not reach.
	static constexpr float kLowerWing = 7616.f;
	// The launcher's gallery: its spouts over the long floor's last stretch.
	static constexpr float kGalleryFrom = 13584.f, kGalleryTo = 14432.f;
	// A hit this near the organ's tank, once it burst, came from its worms.
	static constexpr float kOrganReach = 300.f;
	bool spun = false, suitedAgain = false, discharged = false;
	bool organBurst = false, wormsHurtHim = false;
	// The organs that float at the cage's ride and lunge at it, whipped from inside.
	std::set<const CActor*> organsBurstFromTheCage;
	bool launcherWoke = false;
	int hitsInGallery = 0;
	std::set<const CActor*> monkeysThrowing, monkeysBeaten;
	int hitsInLowerWing = 0;
	int lastHp = -1;

	void Look(GSLevel& level, const CWorm& hero)
	{
		spun = spun || hero.m_pCurrentState == CWormStateSpin::GetSingletonPtr();
		suitedAgain = suitedAgain || (spun && hero.GetX() > kLowerWing && !hero.IsBare());
		const bool hit = lastHp >= 0 && hero.GetHP() < lastHp;
		if (hit && hero.GetX() > kLowerWing)
			++hitsInLowerWing;
		lastHp = hero.GetHP();
		for (CActor* a : level.GetAllActors())
		{
			if (const auto* launcher = dynamic_cast<CLauncher*>(a); launcher && launcher->IsActive())
			{
				launcherWoke = true;
				if (hit && hero.GetX() > kGalleryFrom && hero.GetX() < kGalleryTo &&
				    !launcher->Balls().empty())
					++hitsInGallery;
			}
			discharged = discharged || (dynamic_cast<CLevinBall*>(a) && a->m_bVisible);
			if (dynamic_cast<CGreenOrganWorm*>(a) &&
			    a->m_pCurrentState == CGreenOrganWormDead::GetSingletonPtr() &&
			    dynamic_cast<const CLabIronCage*>(hero.m_pLinkActor))
				organsBurstFromTheCage.insert(a);
			if (dynamic_cast<CGreenOrganWorm*>(a) &&
			    a->m_pCurrentState == CGreenOrganWormDead::GetSingletonPtr())
			{
				organBurst = true;
				wormsHurtHim = wormsHurtHim || (hit && std::fabs(a->GetX() - hero.GetX()) < kOrganReach);
			}
			if (!dynamic_cast<CBottleMonkey*>(a))
				continue;
			if (a->m_pCurrentState == CBottleMonkeyThrowState::GetSingletonPtr())
				monkeysThrowing.insert(a);
			if (a->GetHP() <= 0)
				monkeysBeaten.insert(a);
		}
	}
};
} // namespace

// The laboratory's test wing: the hero jumps the live volts of the start,
// rides the iron cage's fifteen points over the pit while the volts are off,
// whipping from inside it the green organs that float by its rail and lunge at
// it (their worms drop into the pit), jumps the landing's volt and runs on
// over the levin balls he sets off, leaps the three humming towers the pump
// monkeys work and whips the last monkey off its pump, and the fan at the
// pit's edge dashes him over it, out of his suit; he lands in the spare suit
// on the far side. The lower wing beyond: a bottle monkey that chases and
// pelts him until he whips it off, a volt and a pit with mines on its far
// side, the green organ in its broken tank that he bursts with the whip and
// whose worms crawl and leap at him, more mines and a volt before the second
// pit, a second monkey on the long floor whipped off in turn, the launcher's
// gallery where cells rain from the ceiling's spouts and roll along the floor
// for fifteen seconds while he hops among them, mines, and two volts before
// the level end.
TEST(LevelPlayThrough, Lab02)
{
	TestWingWatch watch;
	PlayThrough("lab_02",
	            [&](route::RouteGame& game)
	            {
		            if (game.Hero() && game.Level() && game.Level()->IsLoadingEnded())
			            watch.Look(*game.Level(), *game.Hero());
	            });
	EXPECT_TRUE(watch.spun) << "the fan blew him over its pit";
	EXPECT_TRUE(watch.suitedAgain) << "he put the spare suit on past the fan's pit";
	EXPECT_TRUE(watch.discharged) << "a levin ball he ran over went off behind him";
	EXPECT_GE(watch.organsBurstFromTheCage.size(), 3u) << "he whipped the organs at the cage from inside it";
	EXPECT_TRUE(watch.organBurst) << "his whip burst the organ";
	EXPECT_TRUE(watch.wormsHurtHim) << "and its worms reached him";
	EXPECT_EQ(watch.monkeysThrowing.size(), 2u) << "both bottle monkeys came close enough to pelt him";
	EXPECT_EQ(watch.monkeysBeaten.size(), 2u) << "he whipped both bottle monkeys off";
	EXPECT_TRUE(watch.launcherWoke) << "the gallery's launcher woke as he came";
	EXPECT_GE(watch.hitsInGallery, 1) << "and its rolling cells caught him";
	EXPECT_GE(watch.hitsInLowerWing, 1) << "the lower wing hurts him somewhere";
}

// The test wing's route is won on easy, normal and hard; it leaves him
// between a third and four fifths of his health on normal, and on hard
// enough that one more hit on the way does not end it.
TEST(LevelPlayThrough, Lab02RouteOnEachDifficulty)
{
	for (int difficulty : {0, 1, 2})
	{
		SCOPED_TRACE("difficulty " + std::to_string(difficulty));
		const auto [hp, maxHp] = PlayForHealth("lab_02", difficulty);
		std::printf("lab_02 on difficulty %d: HP %d of %d\n", difficulty, hp, maxHp);
		if (difficulty == 1)
		{
			EXPECT_GE(hp * 10, maxHp * 3) << hp << " of " << maxHp;
			EXPECT_LE(hp * 10, maxHp * 8) << hp << " of " << maxHp;
		}
		if (difficulty == 2)
			EXPECT_GE(hp * 20, maxHp * 3) << hp << " of " << maxHp;
	}
}

// The lower wing's second pit is wider than a short hop carries him: only a
// long jump held from its edge crosses it. A careless player who holds Right
// and taps jump every half second (for 8 frames) drops into it and never
// reaches the level end, on easy or on normal.
TEST(LevelPlayThrough, Lab02IsNotWonByHoppingRight)
{
	for (const int difficulty : {0, 1})
	{
		SCOPED_TRACE(difficulty == 0 ? "easy" : "normal");
		route::RouteLevel files;
		route::RouteGame game(files.GameDir(), "lab_02", difficulty);
		std::string why;
		bool touching = false;
		float furthest = 0.f;
		for (int frame = 0; frame < 9000 && game.Running(why); ++frame)
		{
			GSLevel* level = game.Level();
			ASSERT_FALSE(level && level->IsEnded() && level->IsWon()) << "won by hopping at frame " << frame;
			if (game.Hero())
				furthest = std::max(furthest, game.Hero()->GetX());
			std::set<SDL_Keycode> keys = route::Hold("Right");
			if (frame % 30 < 8)
				keys.insert(route::GameKey("Jump"));
			const bool tap = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
			touching = tap && !touching;
			game.Frame(tap ? std::set<SDL_Keycode>{} : keys, touching);
		}
		EXPECT_GT(furthest, 9000.f) << "he came as far as the lower wing";
	}
}

namespace
{
// What the mainboard's foes and moving parts did while it ran, and where the
// hero went: each deck stood on, the air tube's lift, the fan's stream.
struct MainboardWatch
{
	// The decks' walking edges.
	static constexpr float kBottomDeck = 1280.f, kMiddleDeck = 896.f, kTopDeck = 512.f;
	static constexpr std::pair<float, float> kTopDeckGaps[] = {
	    {2560.f, 3040.f}, {3520.f, 4000.f}, {6400.f, 6880.f}, {13248.f, 13504.f}};
	// The block the top deck's fan blows him onto: its top and extent.
	static constexpr float kBlockTop = 160.f;
	static constexpr std::pair<float, float> kBlock = {10496.f, 10912.f};
	// The chip package a step over the top deck and the trench a step under it.
	static constexpr std::pair<float, float> kChip = {7904.f, 8320.f}, kTrench = {12160.f, 12640.f};
	// Past the last gap, the top deck's second half.
	static constexpr float kTopDeckSecondHalf = 7000.f;

	bool beeChased = false, discFlew = false, snakeDropped = false, beamLit = false;
	bool lifted = false, blown = false, rodeDisc = false, blasted = false;
	bool onMiddle = false, onTop = false, onBlock = false;
	// Frames he ran on the chip package's top and on the trench's floor.
	int chipFrames = 0, trenchFrames = 0;
	int towersKilled = 0;
	std::set<const CActor*> beesDowned;
	// How many hits took hit points off him, and how many of them on the top
	// deck's second half.
	int hits = 0, lateHits = 0;
	int lastHp = -1;

	void Look(GSLevel& level, CWorm* hero)
	{
		int towersDead = 0;
		for (CActor* a : level.GetAllActors())
		{
			if (auto* bee = dynamic_cast<CElectBee*>(a))
			{
				beeChased = beeChased || bee->m_pCurrentState == CElectBeeStateChase::GetSingletonPtr();
				if (bee->GetHP() < 1)
					beesDowned.insert(a);
			}
			if (auto* tower = dynamic_cast<CDvdTower*>(a))
			{
				discFlew = discFlew || (tower->GetDisc() && !tower->GetDisc()->IsFree());
				towersDead += tower->GetHP() <= 0;
			}
			if (auto* snake = dynamic_cast<CUsbSnake*>(a))
				snakeDropped =
				    snakeDropped || snake->m_pCurrentState == CUsbSnakeFall_Group::GetSingletonPtr();
			if (const auto* camera = dynamic_cast<CLaserCamera*>(a))
				beamLit = beamLit || camera->IsLaserOn();
			if (const auto* capacitor = dynamic_cast<CBombCapacitor*>(a))
				blasted = blasted || capacitor->IsBlasting();
		}
		towersKilled = std::max(towersKilled, towersDead);
		if (!hero)
			return;
		lifted = lifted || CWormSpringJump::IsOnSuperJump(hero);
		blown = blown || hero->m_pCurrentState == CWormStateBlown::GetSingletonPtr();
		const bool standing = hero->IsStandFlagSet();
		onMiddle = onMiddle || (standing && std::fabs(hero->GetY() - kMiddleDeck) < 8.f);
		onTop = onTop || (standing && std::fabs(hero->GetY() - kTopDeck) < 8.f);
		// Standing over a gap of the top deck: on a disc.
		for (const auto& [from, to] : kTopDeckGaps)
			rodeDisc = rodeDisc || (standing && hero->GetX() > from && hero->GetX() < to &&
			                        std::fabs(hero->GetY() - kTopDeck) < 120.f);
		onBlock = onBlock || (hero->GetX() > kBlock.first && hero->GetX() < kBlock.second &&
		                      std::fabs(hero->GetY() - kBlockTop) < 8.f);
		const auto runsOn = [&](std::pair<float, float> span, float y) {
			return hero->GetX() > span.first && hero->GetX() < span.second &&
			       std::fabs(hero->GetY() - y) < 0.5f;
		};
		chipFrames += runsOn(kChip, kTopDeck - 64.f);
		trenchFrames += runsOn(kTrench, kTopDeck + 64.f);
		const bool hit = lastHp >= 0 && hero->GetHP() < lastHp;
		hits += hit;
		lateHits += hit && hero->GetX() > kTopDeckSecondHalf && hero->GetY() < kMiddleDeck - 100.f;
		lastHp = hero->GetHP();
	}
};
} // namespace

// The mainboard in three decks: along the bottom deck past the lone bee,
// under the USB sockets, the first disc column whipped down; the air tube
// lifts him to the middle deck, walked back to the left past the bees, the
// camera's sweep, the socket and the second column; the switch whipped, the
// fan blows him up to the top deck, crossed over three gaps on the circling
// discs, past a column, and the capacitor whipped so its blast fells the
// one beyond; over a chip package, then past a camera, a spider and two
// sockets, a second fan onto a block a bee keeps, a capacitor pair that
// fells a column, a bee pair over a trench, a taller column and a spider at
// the last gap to the exit lift. The board hurts him on the way, on its last
// stretch too; the pickups leave him a third of his health at the end.
TEST(LevelPlayThrough, Elect02)
{
	MainboardWatch watch;
	MaxHpWatch hp;
	const route::RouteResult result = PlayThrough("elect_02",
	                                              [&](route::RouteGame& game)
	                                              {
		                                              hp.Look(game);
		                                              if (GSLevel* level = game.Level())
			                                              watch.Look(*level, game.Hero());
	                                              });
	EXPECT_TRUE(hp.Keeps(result, 30)) << "hp " << result.hp << " of " << hp.maxHp;
	EXPECT_TRUE(watch.beeChased);
	EXPECT_GE(watch.beesDowned.size(), 5u) << "bees whipped up at as they hover beside him";
	EXPECT_TRUE(watch.discFlew);
	EXPECT_TRUE(watch.blasted);
	EXPECT_GE(watch.towersKilled, 13) << "columns whipped down on the way, two blasted";
	EXPECT_TRUE(watch.snakeDropped);
	EXPECT_TRUE(watch.beamLit);
	EXPECT_TRUE(watch.lifted) << "the air tube lifts him to the middle deck";
	EXPECT_TRUE(watch.onMiddle);
	EXPECT_TRUE(watch.blown) << "the fan blows him up to the top deck";
	EXPECT_TRUE(watch.onTop);
	EXPECT_TRUE(watch.rodeDisc);
	EXPECT_TRUE(watch.onBlock) << "the second fan blows him onto the block";
	EXPECT_GE(watch.chipFrames, 10) << "he climbs onto the chip package";
	EXPECT_GE(watch.trenchFrames, 10) << "and down into the trench";
	EXPECT_GE(watch.hits, 1) << "the board's foes reach him";
	EXPECT_GE(watch.lateHits, 1) << "on the top deck's last stretch too";
}

// The electronics world's routes win on hard too: the pickups on the way
// make up for the harder blows.
TEST(LevelPlayThrough, ElectRoutesOnHard)
{
	for (const char* level : {"elect_01", "elect_02"})
	{
		SCOPED_TRACE(level);
		PlayThrough(level, {}, 2);
	}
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
		watch.Look(*game.Level(), game.Hero());
		ASSERT_FALSE(game.Level()->IsEnded() && game.Level()->IsWon()) << "won at frame " << i;
	}
	EXPECT_TRUE(watch.beeChased) << "the first bee comes for him";
}

namespace
{
struct HealthCase
{
	const char* level;
	int difficulty;
	// The least share of his hit points the hero ends the route with.
	float leastShare;
};

class LavaRoutes : public testing::TestWithParam<HealthCase>
{
};

// The pickups make up for the damage: the route wins on every difficulty,
// on easy and normal with at least 30 % of the hero's health left.
TEST_P(LavaRoutes, WinWithTheHealthThePickupsLeave)
{
	const HealthCase& c = GetParam();
	int hp = 0, maxHp = 0;
	PlayThrough(
	    c.level,
	    [&](route::RouteGame& game)
	    {
		    if (CWorm* hero = game.Hero(); hero && game.Level() && game.Level()->IsLoadingEnded())
		    {
			    hp = hero->GetHP();
			    maxHp = std::max(maxHp, hero->GetMaxHP());
		    }
	    },
	    c.difficulty);
	ASSERT_GT(maxHp, 0);
	std::printf("%s on difficulty %d: %d of %d hit points\n", c.level, c.difficulty, hp, maxHp);
	EXPECT_GE(static_cast<float>(hp), c.leastShare * static_cast<float>(maxHp));
}

INSTANTIATE_TEST_SUITE_P(Levels, LavaRoutes,
                         testing::Values(HealthCase{"murk_1", 0, 0.3f}, HealthCase{"murk_1", 1, 0.3f},
                                         HealthCase{"murk_1", 2, 0.f}, HealthCase{"murk_2", 0, 0.3f},
                                         HealthCase{"murk_2", 1, 0.3f}, HealthCase{"murk_2", 2, 0.f}),
                         [](const testing::TestParamInfo<HealthCase>& info) {
	                         return std::string(info.param.level) + "_" +
	                                std::to_string(info.param.difficulty);
                         });
} // namespace
