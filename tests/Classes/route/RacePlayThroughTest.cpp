// The built space races played as CI plays them: headless on the fixed step,
// each race is won with no input at all and hands over to the next level of
// the table; holding Left steers the hero into the rock lane at the tube's
// left wall, and that race is lost to the rival, which leads to the crow's
// level with the race remembered; shooting the crow and whipping it while it
// is stunned beats it, and the game goes on with the level after the lost race.
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include "AI/Hero/CWorm.h"
#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CGorvane.h"
#include "AI/Space/CGorvaneStates.h"
#include "GameState/GSLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace
{
struct RaceEnd
{
	bool ended = false;
	int next = -1;
	// The race's own index, the crow's and the remembered race, as the running table gives them.
	int current = -1;
	int crow = -1;
	int preLevel = -1;
	int frames = 0;
	std::string failure;
};

// Runs the race until its level ends, tapping away the help picture.
RaceEnd Race(route::RouteGame& game, const std::string& level, const std::set<SDL_Keycode>& held)
{
	RaceEnd end;
	for (int frame = 0; frame < 6000; ++frame)
	{
		if (!game.Running(end.failure))
			return end;
		GSLevel* running = game.Level();
		const bool help = running && running->IsTutorialPictureShown();
		game.Frame(running && running->IsLoadingEnded() ? held : std::set<SDL_Keycode>{},
		           help && frame % 2 == 0);
		running = game.Level();
		if (running && running->IsEnded())
		{
			end.ended = true;
			end.next = CCurrentLevel::m_nextLevelId;
			end.current = CCurrentLevel::GetCurLevelId();
			end.crow = CLevelTable::GetLevelIdxByName(L"gorvane");
			end.preLevel = CCurrentLevel::m_preLevelId;
			end.frames = frame;
			break;
		}
	}
	game.WriteScreenshot((std::filesystem::current_path() / (level + "-race-end.png")).string());
	return end;
}

// Fights the crow as a player does: faces it and shoots until a shot stuns
// it, then runs under it and whips it, tapping away the help and the boss
// hint. The frames until the level ends, or -1 with the reason.
int FightCrow(route::RouteGame& game, std::string& why)
{
	constexpr int kTapFrames = 4;
	constexpr float kWhipReach = 60.f;
	bool touching = false;
	for (int frame = 0; frame < 4000; ++frame)
	{
		if (!game.Running(why))
			return -1;
		GSLevel* level = game.Level();
		if (level && level->IsEnded())
			return frame;
		if (!level || !level->IsLoadingEnded() || level->IsTutorialPictureShown() ||
		    level->IsHintDialogOpen())
		{
			touching = level && !touching;
			game.Frame({}, touching);
			continue;
		}
		CWorm* hero = game.Hero();
		CGorvane* crow = nullptr;
		for (CActor* actor : level->GetAllActors())
			if (auto* c = dynamic_cast<CGorvane*>(actor))
				crow = c;
		if (!hero || !crow || hero->GetHP() <= 0)
		{
			why = hero && crow ? "the hero died" : "no hero or no crow";
			return -1;
		}
		const float dx = crow->GetX() - hero->GetX();
		const bool stunned = crow->m_pCurrentState == CGorvaneStun::GetSingletonPtr();
		std::set<SDL_Keycode> keys;
		if ((stunned && std::fabs(dx) > kWhipReach) || (dx > 0) != hero->IsFace2Right())
			keys.insert(dx > 0 ? route::GameKey("Right") : route::GameKey("Left"));
		else if (frame % (2 * kTapFrames) < kTapFrames)
			keys.insert(route::GameKey(stunned ? "Whip" : "Shoot"));
		game.Frame(keys);
	}
	why = "the crow still flies after 4000 frames";
	return -1;
}

class RacePlayThrough : public ::testing::TestWithParam<int>
{
};
} // namespace

TEST_P(RacePlayThrough, IsWonWithNoInputIntoTheNextLevel)
{
	const std::string level = "space_" + std::to_string(GetParam());
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), level);
	const RaceEnd end = Race(game, level, {});
	std::printf("%s: ended %d after %d frames, next level %d\n", level.c_str(), end.ended, end.frames,
	            end.next);
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	ASSERT_TRUE(end.ended);
	EXPECT_EQ(end.next, end.current + 1);
}

INSTANTIATE_TEST_SUITE_P(Races, RacePlayThrough, ::testing::Range(1, 8));

TEST(RaceLost, HoldingLeftInTheRockLaneLosesToTheRivalAndTheCrowBeatenLeadsOnFromTheLostRace)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "space_1");
	const RaceEnd end = Race(game, "space_1", {SDLK_LEFT});
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	ASSERT_TRUE(end.ended);
	EXPECT_EQ(end.next, end.crow);
	EXPECT_EQ(end.preLevel, end.current);

	// The game goes on into the crow's level by itself.
	std::string why;
	for (int frame = 0; frame < 600; ++frame)
	{
		ASSERT_TRUE(game.Running(why)) << why;
		if (game.Level() && CCurrentLevel::GetCurLevelId() == end.crow && !game.Level()->IsEnded())
			break;
		game.Frame({});
	}
	ASSERT_EQ(CCurrentLevel::GetCurLevelId(), end.crow);
	const int frames = FightCrow(game, why);
	std::printf("gorvane: beaten after %d frames\n", frames);
	game.WriteScreenshot((std::filesystem::current_path() / "gorvane-end.png").string());
	ASSERT_GE(frames, 0) << why;
	EXPECT_TRUE(game.Level() && game.Level()->IsWon());
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, end.current + 1) << "the level after the lost race";
}
