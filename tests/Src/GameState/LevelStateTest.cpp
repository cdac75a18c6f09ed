// The level state through the state stack on a 16 ms clock: loading one step
// a frame behind the loading screen, failing files, the actor factory's
// order, trigger binding, deaths, resets and the level's end, the HUD and the
// services actors call, and the boss hint that opens by itself and holds the
// level.
#include "CBungeeWormTestPeer.h"
#include "LevelMenusFixture.h"

#include "3D/Graphics.h"
#include "3D/VKMaterialRenderers.h"
#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/LevelRules.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/Trigger.h"
#include "Common/FadeInOut.h"
#include "Game/CCurrentLevel.h"
#include "Game/MenuSound.h"
#include "Game/Physics/Physics.h"
#include "Game/Save/CSaveState.h"
#include "GameState/GSLevel.h"
#include "GameState/Hud/UInterface.h"
#include "GameState/RaceCard.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

using qm_test::LevelEntry;
using qm_test::TestActor;

namespace
{
class LevelStateTest : public levelmenus::PausableLevelTest
{
protected:
	GSLevel* Level() const { return static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState()); }
	std::vector<int> ActorIds() const
	{
		std::vector<int> ids;
		for (const CActor* a : Level()->GetAllActors())
			ids.push_back(a->m_nID);
		return ids;
	}
};
} // namespace

TEST_F(LevelStateTest, LoadingRunsOneStepAFrameHoldsForTheLoadingScreenAndFadesIn)
{
	MakeTestLevel();
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
	GSLevel* level = Level();
	ASSERT_EQ(CCurrentLevel::m_Curlevel, level);
	// Without drawing, step 11 waits for the loading screen to have been drawn.
	for (int i = 0; i < 30; ++i)
		Frame();
	EXPECT_EQ(level->GetLoadingStep(), GSLevel::kWaitStep);
	EXPECT_FALSE(level->HasLoadingFinished());

	// Drawn, the rest takes one frame a step; the last starts the fade-in.
	int frames = 0;
	while (!level->HasLoadingFinished() && frames < 20)
	{
		DrawnFrame();
		++frames;
	}
	// The first drawn frame's update still holds: its drawing comes after it.
	EXPECT_EQ(frames, GSLevel::kLastStep - GSLevel::kWaitStep + 2);
	EXPECT_FALSE(IsResourceError());
	// Every actor and trigger it built lives in it.
	for (const CActor* a : level->GetAllActors())
		EXPECT_EQ(a->Level(), level) << a->m_nClassID;
	for (const CTrigger* t : level->GetTriggers())
		EXPECT_EQ(t->Level(), level);
	const FadeInOut* fade = app->GetFade();
	EXPECT_EQ(fade->getStartColor().color(), 0xFF000000u);
	EXPECT_EQ(fade->getEndColor().color(), 0x00000000u);
	EXPECT_EQ(fade->getMode(), FadeInOut::MODE_FADE_IN);
	EXPECT_LE(fade->getRemaining(), 1500);
	EXPECT_GT(fade->getRemaining(), 1500 - 32);
	DrawnFrame();
	EXPECT_TRUE(level->IsLoadingEnded()) << "no tutorial picture on this level";
	EXPECT_EQ(level->GetMainPlayerCount(), 1);
}

// A file the level cannot do without: removed (empty: a level without a hero).
struct FailingFile
{
	const char* what;
	const char* file;
	int step;
};

void PrintTo(const FailingFile& f, std::ostream* out)
{
	*out << f.what;
}

class LevelFailureTest : public LevelStateTest, public ::testing::WithParamInterface<FailingFile>
{
};

TEST_P(LevelFailureTest, FailsItsStepNamesTheFileAndTheLevelNeverRuns)
{
	const FailingFile& c = GetParam();
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	if (!*c.file)
		files.actors = {TestActor(13, 2, 600, 500)};
	MakeTestLevel({LevelEntry("testLevel")}, files);
	if (*c.file)
		std::filesystem::remove(c.file);
	GSLevel* level = StartTestLevel(30);
	ASSERT_TRUE(IsResourceError());
	EXPECT_EQ(level->GetLoadingStep(), c.step + 1) << "the counter has moved past the failed step";
	if (*c.file)
	{
		EXPECT_EQ(std::string(ResourceErrorMessage()).find(c.file), 0u) << ResourceErrorMessage();
	}
	for (int i = 0; i < 10; ++i)
		DrawnFrame();
	EXPECT_FALSE(level->IsLoadingEnded());
	EXPECT_EQ(level->GetLoadingStep(), c.step + 1);
}

INSTANTIATE_TEST_SUITE_P(Files, LevelFailureTest,
                         ::testing::Values(FailingFile{"Pickups", "lv/testLevel_bonus.xml", 2},
                                           FailingFile{"PhysicsMap", "lv/testLevel.phy", 3},
                                           FailingFile{"Triggers", "lv/testLevel_triggers.xml", 4},
                                           FailingFile{"Actors", "lv/testLevel_actors.bin", 5},
                                           FailingFile{"Scenery", "lv/testLevel.bg", 10},
                                           FailingFile{"NoHeroForTheHud", "", 8}),
                         [](const ::testing::TestParamInfo<FailingFile>& info) { return info.param.what; });

TEST_F(LevelStateTest, ActorsAreFiledByDepthLaterFirstAndHeroesNeedTheirFlags)
{
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	// After a hero and the space object manager: A, B, C at depth 0, D at 5 (the
	// largest yet), E at -1, then a hero for two players only at depth 0.
	files.actors = {TestActor(1, 1, 300, 500),       TestActor(34, 20, 600, 500),
	                TestActor(13, 10, 600, 500, 0),  TestActor(13, 11, 600, 500, 0),
	                TestActor(13, 12, 600, 500, 0),  TestActor(13, 13, 600, 500, 5),
	                TestActor(13, 14, 600, 500, -1), TestActor(1, 15, 400, 500, 0, 1)};
	std::vector<qm_test::TestLevelEntry> entries = {LevelEntry("testLevel"),
	                                                LevelEntry("race", true, LEVEL_TYPE_SPACE_RACE)};
	entries[1].rules = "tutorial_page = 2";
	MakeTestLevel(entries, files);
	// A race runs only with its rival and its starfield.
	zov::test::TestLevel race = files;
	race.actors.push_back(TestActor(22, 30, 600, 500));
	qm_test::WriteColourBank("lv02/space_gorvane", 16, 16, 0x5B3FA8, 3, 3);
	qm_test::WriteColourBank("lv02/bg_space", 64, 32, 0x241C5A);
	qm_test::WriteTestLevelFiles("race", race);
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	EXPECT_EQ(ActorIds(), (std::vector<int>{15, 14, 12, 11, 10, 20, 1, 13}));
	ASSERT_EQ(Level()->GetMainPlayerCount(), 1) << "the second hero exists only with two players";
	EXPECT_EQ(Level()->GetMainWorm(0)->m_nID, 1);
	ASSERT_NE(Level()->GetSpaceObjectManager(), nullptr);
	EXPECT_EQ(Level()->GetSpaceObjectManager()->m_nID, 20) << "found where the later actors pushed it";

	// The space race keeps the file order (its hero shows no HUD).
	CCurrentLevel::m_nextLevelId = 1;
	ASSERT_TRUE(StartTestLevel()->HasLoadingFinished());
	EXPECT_FALSE(IsResourceError());
	EXPECT_EQ(ActorIds(), (std::vector<int>{1, 20, 10, 11, 12, 13, 14, 15, 30}));
	EXPECT_EQ(Level()->GetSpaceObjectManager()->m_nID, 20);
}

TEST_F(LevelStateTest, TriggersBindTheActorsThatNameThemAndUnknownIdsAreDropped)
{
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	ActorRecord dog = TestActor(13, 2, 600, 500);
	dog.words[ActorRecord::BandedTriggers] = 2;
	dog.words[ActorRecord::BandedTriggers + 1] = 5;
	dog.words[ActorRecord::BandedTriggers + 2] = 99;
	files.actors = {TestActor(1, 1, 300, 500), dog};
	TriggerRecord trigger;
	trigger.type = TriggerRecord::CheckPoint;
	trigger.id = 5;
	trigger.left = 10;
	trigger.top = 20;
	trigger.right = 30;
	trigger.bottom = 40;
	files.triggers = {trigger};
	MakeTestLevel({LevelEntry("testLevel")}, files);
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	ASSERT_EQ(Level()->GetTriggers().size(), 1u);
	CTrigger* t = Level()->GetTriggers()[0];
	EXPECT_EQ(t->GetBox(), zov::core::rect<int>(10, 20, 30, 40));
	EXPECT_EQ(t->GetTypeTag(), int32_t(TriggerRecord::CheckPoint));
	CActor* bound = Level()->GetAllActors()[0];
	ASSERT_EQ(bound->m_nID, 2);
	EXPECT_EQ(bound->m_BandTriggers, (std::vector<CTrigger*>{t}));
	EXPECT_TRUE(Level()->GetMainWorm(0)->m_BandTriggers.empty());
	EXPECT_EQ(Level()->GetWorld().GetLargestTriggerId(), 5);

	// A deleted actor leaves every list.
	Level()->ReleaseActor(bound);
	Level()->ReleaseActor(Level()->GetMainWorm(0));
	EXPECT_EQ(Level()->GetMainPlayerCount(), 0);
	EXPECT_TRUE(Level()->GetAllActors().empty());
	EXPECT_TRUE(Level()->GetActiveActorList().empty());
	for (int i = 0; i < 5; ++i)
		DrawnFrame(); // a level without heroes runs on
	EXPECT_EQ(CurrentId(), GS_LEVEL);
}

TEST_F(LevelStateTest, ALostHeroPlaysTheDeathSequenceThenLosesALifeOrEndsInTheContinueScreen)
{
	MakeTestLevel({LevelEntry("testLevel"), LevelEntry("next")});
	qm_test::WriteTestLevelFiles("next", qm_test::DefaultTestLevel());
	// Three animations of about 700 ms, as long as the game's own.
	qm_test::WriteColourBank("die", 64, 64, 0xFF4040, 3, 3, 15);
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	CWorm* hero = Level()->GetMainWorm(0);
	hero->SetLives(3);
	Level()->GetWorld().KillMainPlayer(0);
	sounds.clear();
	std::vector<int> anims;
	// The white over the screen, one entry a drawn frame.
	std::vector<int> white;
	const HudShared& shared = Level()->GetHud(0)->Shared();
	auto whiteNow = [&] { return int(shared.GetDeathFade()->getColor().getAlpha()); };
	for (int i = 0; i < 200 && !hero->IsActive(); ++i)
	{
		DrawnFrame();
		white.push_back(whiteNow());
		if (const AnimObject2D* die = shared.GetBaxDie();
		    die && (anims.empty() || anims.back() != die->m_nAnim))
			anims.push_back(die->m_nAnim);
	}
	EXPECT_EQ(anims, (std::vector<int>{0, 1, 2}));
	EXPECT_EQ(sounds, (std::vector<std::string>{"SFX/DEVILPOP", "SFX/RUBRSNP2", "SFX/CRASH2"}));
	EXPECT_TRUE(hero->IsActive());
	EXPECT_EQ(hero->GetLives(), 2);
	EXPECT_FALSE(Level()->IsResetPending());

	// The screen whitens over a second, a little each frame, and stays white
	// to the end of the fall; the reborn level then shows through it.
	ASSERT_GT(white.size(), 1000u / 16);
	EXPECT_LT(white[0], 255 / 10);
	for (size_t i = 1; i + 1 < white.size(); ++i)
	{
		EXPECT_GE(white[i], white[i - 1]) << "frame " << i;
		EXPECT_LE(white[i] - white[i - 1], 255 * 16 / 1000 + 1) << "frame " << i;
	}
	EXPECT_EQ(white[1000 / 16 + 1], 255);
	EXPECT_EQ(white[white.size() - 2], 255) << "white until the reset";
	std::vector<int> rebirth;
	for (int i = 0; i < 60; ++i)
	{
		DrawnFrame();
		rebirth.push_back(whiteNow());
	}
	EXPECT_GT(rebirth[0], 200) << "no cut from white to the level";
	EXPECT_GT(rebirth[10], 0);
	EXPECT_EQ(rebirth.back(), 0);

	// Without lives left the level is lost: the continue screen follows its fade-out.
	hero->SetLives(0);
	Level()->GetWorld().KillMainPlayer(0);
	EXPECT_LT(FramesUntilStateChanges(), 300);
	EXPECT_EQ(CurrentId(), GS_CONTINUE);
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, 0) << "the lost level is played again";
}

TEST_F(LevelStateTest, AHeroLostWithoutHisDeathShownFadesThroughBlackToTheReset)
{
	MakeTestLevel({LevelEntry("testLevel")});
	qm_test::WriteColourBank("die", 64, 64, 0xFF4040, 3, 3, 15);
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	CWorm* hero = Level()->GetMainWorm(0);
	hero->SetLives(3);
	// Out of play with hit points left, as after a fall out of the level.
	Level()->GetWorld().KillMainPlayer(0);
	hero->SetHP(50);
	// The black over the screen, one entry a drawn frame, to the reset and after it.
	std::vector<int> dark;
	auto darkNow = [this] { return int(app->GetFade()->getColor().getAlpha()); };
	for (int i = 0; i < 60 && !hero->IsActive(); ++i)
	{
		DrawnFrame();
		dark.push_back(darkNow());
		EXPECT_EQ(Level()->GetHud(0)->Shared().GetBaxDie(), nullptr) << "no death animation";
	}
	ASSERT_TRUE(hero->IsActive());
	EXPECT_EQ(hero->GetLives(), 2);
	const int frames = int(LevelDeathSequence::kFallFadeMs / 16);
	ASSERT_GE(dark.size(), size_t(frames)) << "the reset waits for the screen to darken";
	EXPECT_LT(dark[0], 255 / 4) << "no cut to black";
	for (size_t i = 1; i + 1 < dark.size(); ++i)
		EXPECT_GE(dark[i], dark[i - 1]) << "frame " << i;
	EXPECT_EQ(dark[dark.size() - 2], 255) << "black before the level resets";
	EXPECT_GT(dark.back(), 200) << "no cut from black to the checkpoint";
	std::vector<int> after;
	for (int i = 0; i < 2 * frames; ++i)
	{
		DrawnFrame();
		after.push_back(darkNow());
	}
	EXPECT_GT(after[frames / 2], 0) << "the checkpoint shows through the black";
	EXPECT_EQ(after.back(), 0);
}

TEST_F(LevelStateTest, ALastLifeLostKeepsTheScreenCoveredIntoTheLevelEndFade)
{
	struct Case
	{
		const char* name;
		bool shown; // the death animation plays, whitening the screen
	};
	for (const Case& c : {Case{"fall", false}, Case{"shown death", true}})
	{
		SCOPED_TRACE(c.name);
		MakeTestLevel({LevelEntry("testLevel")});
		qm_test::WriteColourBank("die", 64, 64, 0xFF4040, 3, 3, 15);
		ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
		CWorm* hero = Level()->GetMainWorm(0);
		hero->SetLives(0);
		Level()->GetWorld().KillMainPlayer(0);
		if (!c.shown)
			hero->SetHP(50);
		// How much of the level is hidden (0..255) under the death's white and the black over it.
		auto coverNow = [this]
		{
			const FadeInOut* white = Level()->GetHud(0)->Shared().GetDeathFade();
			const int w = white ? white->getColor().getAlpha() : 0;
			const int b = app->GetFade()->getColor().getAlpha();
			return 255 - (255 - w) * (255 - b) / 255;
		};
		bool covered = false;
		int frames = 0;
		for (; frames < 400; ++frames)
		{
			DrawnFrame();
			if (CurrentId() != GS_LEVEL)
				break;
			const int cover = coverNow();
			if (covered)
				EXPECT_GE(cover, 250) << "frame " << frames << ": the level shows again";
			covered = covered || cover == 255;
		}
		EXPECT_TRUE(covered);
		EXPECT_EQ(CurrentId(), GS_CONTINUE);
	}
}

TEST_F(LevelStateTest, AWonLevelGoesToTheSummaryAndTheTimeCountsForTheRecord)
{
	// Not level 0, which answers for the last space race's level.
	MakeTestLevel({LevelEntry("intro"), LevelEntry("testLevel"), LevelEntry("next")});
	CCurrentLevel::m_nextLevelId = 1;
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	const int before = CCurrentLevel::m_mainLevelTimeForRecord;
	for (int i = 0; i < 10; ++i)
		DrawnFrame();
	EXPECT_EQ(CCurrentLevel::m_mainLevelTimeForRecord - before, 10 * 16);
	Level()->EndLevel(2, -1, true);
	const int frames = FramesUntilStateChanges();
	EXPECT_NEAR(frames, 1500 / 16, 2);
	EXPECT_EQ(CurrentId(), GS_SUMMARY);
	EXPECT_EQ(CCurrentLevel::m_Curlevel, nullptr);
	EXPECT_EQ(CCurrentLevel::m_mainLevelTimeForRecord, 0) << "the main level ended";
}

// A won race leaves its time and the time bonus for the card after it; any
// other won level leaves nothing.
TEST_F(LevelStateTest, AWonRaceLeavesItsTimeAndBonusForTheCard)
{
	for (const int type : {LEVEL_TYPE_SPACE_RACE, LEVEL_TYPE_NORMAL})
	{
		SCOPED_TRACE(type);
		RaceCard::Take();
		MakeTestLevel({LevelEntry("intro"), LevelEntry("testLevel"), LevelEntry("next")});
		CCurrentLevel::m_nextLevelId = 1;
		ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
		// The test level plays as a race from here: its end is what counts.
		CCurrentLevel::m_curLevelType = type;
		CCurrentLevel::m_mainLevelTimeForRecord = 0;
		for (int i = 0; i < 10; ++i)
			DrawnFrame();
		CCurrentLevel::m_curLevelPassTimeThres = 5000;
		Level()->EndLevel(2, -1, true);
		FramesUntilStateChanges();
		ASSERT_EQ(CurrentId(), GS_SUMMARY);
		const std::optional<RaceCard> card = RaceCard::Take();
		ASSERT_EQ(card.has_value(), type == LEVEL_TYPE_SPACE_RACE);
		if (card)
		{
			EXPECT_GE(card->TimeMs(), 10 * 16);
			EXPECT_EQ(card->Bonus(), 5000 - card->TimeMs() + 10000);
		}
	}
}

// A race reached from the level before it, as the game chains them, shows
// only its own time on its card and the bonus for that time.
TEST_F(LevelStateTest, AChainedRaceCardShowsOnlyTheRacesOwnTimeAndBonus)
{
	RaceCard::Take();
	MakeTestLevel({LevelEntry("intro"), LevelEntry("testLevel"), LevelEntry("@race"), LevelEntry("next")});
	CCurrentLevel::m_nextLevelId = 1;
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	for (int i = 0; i < 100; ++i)
		DrawnFrame();
	Level()->EndLevel(2, -1, true);
	FramesUntilStateChanges();
	ASSERT_EQ(CurrentId(), GS_SUMMARY);
	ASSERT_FALSE(RaceCard::Take().has_value());

	// The summary leads on to the race, a sub-level of the same main level.
	const int before = CCurrentLevel::m_mainLevelTimeForRecord;
	ASSERT_GE(before, 100 * 16);
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	ASSERT_EQ(CCurrentLevel::m_curLevelId, 2);
	CCurrentLevel::m_curLevelType = LEVEL_TYPE_SPACE_RACE;
	CCurrentLevel::m_curLevelPassTimeThres = 5000;
	const int raceStart = CCurrentLevel::m_mainLevelTimeForRecord;
	for (int i = 0; i < 10; ++i)
		DrawnFrame();
	Level()->EndLevel(3, -1, true);
	FramesUntilStateChanges();
	ASSERT_EQ(CurrentId(), GS_SUMMARY);
	const std::optional<RaceCard> card = RaceCard::Take();
	ASSERT_TRUE(card.has_value());
	// Everything the record counted since the race began, nothing before.
	EXPECT_EQ(card->TimeMs(), raceStart - before + 10 * 16);
	EXPECT_EQ(card->Bonus(), 5000 - card->TimeMs() + 10000);
}

TEST_F(LevelStateTest, MainPlayerQueriesStayInsideThePlayers)
{
	MakeTestLevel();
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	GSLevel* level = Level();
	CWorm* hero = level->GetMainWorm(0);
	EXPECT_EQ(level->GetMainPlayerAlive(5), hero);
	EXPECT_FALSE(level->IsMainPlayerAlive(1));
	EXPECT_TRUE(level->IsMainPlayerGameOver(1));
	EXPECT_EQ(level->GetWorld().GetMainPlayer(1), nullptr);
	EXPECT_EQ(level->GetMainPlayerActor(-1), nullptr);
	EXPECT_EQ(level->GetNearestMainPlayer(level->GetAllActors().back(), GSLevel::NEAR_X), hero);
	EXPECT_EQ(level->GetSpaceObjectManager(), nullptr);
	EXPECT_EQ(level->GetHud(2), nullptr);
	const zov::core::rect<float> area = level->GetLevelArea();
	EXPECT_FLOAT_EQ(area.UpperLeftCorner.X, 0.f);
	// The table's right fringe (2000) reaches past the scenery's 1920: the
	// area stops at the map's own end.
	EXPECT_FLOAT_EQ(area.LowerRightCorner.X, 1920.f);
	EXPECT_EQ(level->GetForgroundLayerNum(), 2);
}

TEST_F(LevelStateTest, ActorsAndTheSaveDataFindTheSameHeroesLineGroundAndLevel)
{
	MakeTestLevel();
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	GSLevel* level = Level();
	IActorLevel* actors = level;
	ILevelPlayers* saves = CCurrentLevel::GetLevelPlayers();
	ASSERT_NE(saves, nullptr);
	ASSERT_NE(actors->GetLinePhysics(), nullptr);
	EXPECT_EQ(saves->GetLinePhysics(), actors->GetLinePhysics());
	EXPECT_EQ(CCurrentLevel::GetCurLinePhysics(), actors->GetLinePhysics());
	EXPECT_EQ(saves->GetMainPlayerCount(), actors->GetMainPlayerCount());
	EXPECT_EQ(saves->GetMainPlayer(0), actors->GetMainPlayer(0));
	EXPECT_EQ(actors->GetMainPlayer(0), static_cast<IMainPlayer*>(level->GetMainHero(0)));
	EXPECT_EQ(actors->GetLevelId(), CCurrentLevel::m_curLevelId);
	EXPECT_EQ(actors->GetLevelType(), CCurrentLevel::m_curLevelType);
	EXPECT_EQ(actors->GetMaxPlayers(), CCurrentLevel::m_maxPlayer);
}

TEST_F(LevelStateTest, TheLevelAnswersItsActorsWithTheTableValuesItLoadedWith)
{
	const float own[4] = {0.5f, 0.75f, 1.25f, 0.f};
	std::copy(std::begin(own), std::end(own), std::begin(CCurrentLevel::m_curLevelDifficulty));
	MakeTestLevel({LevelEntry("fall", true, LEVEL_TYPE_FALL)});
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	IActorLevel* level = Level();
	const int savedDifficulty = CSaveState::m_saveData[0].difficulty;
	const int players = CCurrentLevel::m_maxPlayer;

	// Another level made current (the menus, the next level's table read)
	// changes nothing for the running level's actors.
	CCurrentLevel::m_curLevelType = LEVEL_TYPE_BUNGEE;
	CCurrentLevel::m_maxPlayer = players + 1;
	std::fill(std::begin(CCurrentLevel::m_curLevelDifficulty), std::end(CCurrentLevel::m_curLevelDifficulty),
	          9.f);
	EXPECT_EQ(level->GetLevelType(), LEVEL_TYPE_FALL);
	EXPECT_EQ(level->GetMaxPlayers(), players);
	// The factor follows the difficulty the player chose; 0 leaves it to the
	// game's table.
	const struct
	{
		int difficulty;
		float factor;
	} cases[] = {{0, 0.5f}, {1, 0.75f}, {2, 1.25f}, {3, 0.f}, {7, 0.75f}, {-1, 0.75f}};
	for (const auto& c : cases)
	{
		CSaveState::m_saveData[0].difficulty = c.difficulty;
		EXPECT_FLOAT_EQ(level->GetCurLevelDifficulty(), c.factor) << c.difficulty;
	}
	CSaveState::m_saveData[0].difficulty = savedDifficulty;
	CCurrentLevel::m_maxPlayer = players;
	CCurrentLevel::m_curLevelType = LEVEL_TYPE_FALL;
	std::fill(std::begin(CCurrentLevel::m_curLevelDifficulty), std::end(CCurrentLevel::m_curLevelDifficulty),
	          1.f);
}

TEST_F(LevelStateTest, TheStartATransferLeavesAndTheRaceBeforeTheDuelOutliveTheLevel)
{
	MakeTestLevel();
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	IActorLevel* level = Level();
	zov::core::vector2df start;
	EXPECT_FALSE(level->TakeStartPosition(start));
	level->SetStartPosition({640.f, 200.f});
	// The game keeps it for the next level, whose hero takes it once.
	ASSERT_TRUE(CCurrentLevel::GetStartPosition(start));
	EXPECT_EQ(start, zov::core::vector2df(640.f, 200.f));
	start = {};
	EXPECT_TRUE(level->TakeStartPosition(start));
	EXPECT_EQ(start, zov::core::vector2df(640.f, 200.f));
	EXPECT_FALSE(level->TakeStartPosition(start));
	EXPECT_FALSE(CCurrentLevel::GetStartPosition(start));

	const int before = CCurrentLevel::m_preLevelId;
	level->SetPreLevelId(level->GetLevelId());
	EXPECT_EQ(CCurrentLevel::m_preLevelId, level->GetLevelId());
	EXPECT_EQ(level->GetPreLevelId(), level->GetLevelId());
	CCurrentLevel::m_preLevelId = before;
}

TEST_F(LevelStateTest, TheBungeeHudStartsTheHitAnimationWhenTheRopeDamageRises)
{
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors = {TestActor(48, 1, 300, 500)};
	qm_test::TestLevelEntry duel = LevelEntry("duel", true, LEVEL_TYPE_BUNGEE);
	duel.rules = "tutorial_page = 5";
	MakeTestLevel({duel}, files);
	ASSERT_TRUE(StartTestLevel()->HasLoadingFinished());
	ASSERT_FALSE(IsResourceError());
	ASSERT_TRUE(Level()->IsTutorialPictureShown()) << "the duel's tutorial picture";
	Tap(240, 160);
	DrawnFrame();
	ASSERT_TRUE(Level()->IsLoadingEnded());
	auto* hero = dynamic_cast<CBungeeWorm*>(Level()->GetMainHero(0));
	ASSERT_NE(hero, nullptr);
	UInterface* hud = Level()->GetHud(0);
	CBungeeWormTestPeer::RopeDamage(*hero) = 2;
	for (int i = 0; i < 30; ++i) // the rise from 0 plays its hit animation out
		DrawnFrame();
	EXPECT_EQ(hud->GetRopeDisplay()->m_nAnim, 15);
	EXPECT_FALSE(hud->IsHitAnimPlaying());
	CBungeeWormTestPeer::RopeDamage(*hero) = 3;
	DrawnFrame();
	EXPECT_TRUE(hud->IsHitAnimPlaying());
	EXPECT_EQ(hud->GetHitAnim()->m_nAnim, 24);
	EXPECT_EQ(hud->GetRopeDisplay()->m_nAnim, 16);
	for (int i = 0; i < 30; ++i)
		DrawnFrame();
	CBungeeWormTestPeer::RopeDamage(*hero) = 9;
	DrawnFrame();
	EXPECT_EQ(hud->GetRopeDisplay()->m_nAnim, 22);
	EXPECT_FALSE(hud->IsHitAnimPlaying()) << "the cut rope plays no hit";
}

TEST_F(LevelStateTest, TheHudShowsAtMostEightOxygenTimesAndBlinksTheLowOnes)
{
	struct Oxygen : IOxygenTimer
	{
		int GetRemainingTimeMs() const override { return ms; }
		int ms = 0;
	};
	MakeTestLevel();
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	UInterface* hud = Level()->GetHud(0);
	std::vector<Oxygen> subs(9);
	subs[0].ms = 60000;
	for (std::size_t i = 1; i < subs.size(); ++i)
		subs[i].ms = 3000;
	for (const Oxygen& s : subs)
		hud->StartSubmaringTickDisplay(&s);
	hud->StartSubmaringTickDisplay(nullptr);
	// A period of 400 ms: hidden in its second half.
	bool lowHidden = false, highHidden = false;
	for (int i = 0; i < 30; ++i)
	{
		DrawnFrame();
		lowHidden = lowHidden || hud->IsSubmarineHidden(1);
		highHidden = highHidden || hud->IsSubmarineHidden(0);
		EXPECT_TRUE(hud->IsSubmarineHidden(8)) << "a ninth has no flag";
	}
	EXPECT_TRUE(lowHidden);
	EXPECT_FALSE(highHidden);
	for (const Oxygen& s : subs)
		hud->EndSubmarineTickDisplay(&s);
}

TEST_F(LevelStateTest, AnActorWithCollisionHasABodyOnlyWhileActive)
{
	MakeTestLevel();
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	auto* dog = dynamic_cast<CLevelActor*>(Level()->GetAllActors().front());
	ASSERT_TRUE(dog);
	ASSERT_EQ(dog->GetClassId(), 13);
	ASSERT_TRUE(dog->HasCollision());
	Level()->GetWorld().InActivateActor(dog);
	Level()->ActivateActor(dog, true);
	ASSERT_TRUE(dog->IsActive());
	EXPECT_NE(dog->GetBody(), nullptr);
	DrawnFrame(); // a physics step with the body in the world
	Level()->GetWorld().InActivateActor(dog);
	EXPECT_EQ(dog->GetBody(), nullptr);
}

TEST_F(LevelStateTest, ABossHintOpensByItselfHoldsTheLevelAndClosesOnATap)
{
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.push_back(TestActor(24, 7, 700, 500)); // the garbage truck, a boss with a hint
	// The dialog runs its delay down as it is drawn.
	ASSERT_TRUE(InitVideoDriver(m_device->getVideoDriver()));
	Graphics graphics(m_device, m_device->getVideoDriver());
	Root::GetSingletonPtr()->SetGraphics(&graphics);
	qm_test::WriteColourBank("lv_scrapton/garbage_truck", 64, 48, 0x808080);
	MakeTestLevel({LevelEntry("testLevel")}, files);
	GSLevel* level = StartTestLevel();
	ASSERT_TRUE(level->IsLoadingEnded());

	level->StartHintDialog(13, 2);
	EXPECT_FALSE(level->IsHintDialogReady()) << "the dog has no hint";
	level->StartHintDialog(24, 99);
	EXPECT_FALSE(level->IsHintDialogReady()) << "no truck of that id: no boss";
	CActor* boss = nullptr;
	for (CActor* actor : level->GetAllActors())
		if (actor->m_nClassID == 24)
			boss = actor;
	ASSERT_NE(boss, nullptr);
	boss->SetHP(0);
	level->StartHintDialog(24, 7);
	EXPECT_FALSE(level->IsHintDialogReady()) << "a boss without hit points is dead";
	boss->SetHP(50);
	level->StartHintDialog(24, 7);
	ASSERT_TRUE(level->IsHintDialogReady());

	// It opens by itself once at most 850 of its 1000 ms are left, and holds
	// the level (its time for the record stands still).
	int frames = 0;
	while (!level->IsHintDialogOpen() && frames < 30)
	{
		DrawnFrame();
		++frames;
	}
	EXPECT_EQ(frames, 11);
	const int time = CCurrentLevel::m_mainLevelTimeForRecord;
	DrawnFrame();
	EXPECT_EQ(CCurrentLevel::m_mainLevelTimeForRecord, time);
	// A tap closes it only once its drawing has run the delay out.
	Tap(100, 100);
	EXPECT_TRUE(level->IsHintDialogOpen());
	for (int i = 0; i < 120; ++i)
		DrawnFrame();
	Tap(100, 100);
	EXPECT_FALSE(level->IsHintDialogOpen());
	DrawnFrame();
	EXPECT_FALSE(level->IsHintDialogOpen()) << "no longer opening by itself";
	EXPECT_GT(CCurrentLevel::m_mainLevelTimeForRecord, time);

	// The hint button opens it again; a tap outside it does not.
	Tap(300, 200);
	EXPECT_FALSE(level->IsHintDialogOpen());
	Tap(390, 30);
	EXPECT_TRUE(level->IsHintDialogOpen());
	Tap(100, 100);
	EXPECT_FALSE(level->IsHintDialogOpen());

	// Without its boss the hint is gone.
	level->ReleaseActor(boss);
	EXPECT_FALSE(level->IsHintDialogReady());
	Tap(390, 30);
	EXPECT_FALSE(level->IsHintDialogOpen());
	GSManager::DeleteSingleton();
	Root::GetSingletonPtr()->SetGraphics(nullptr);
}

// A boss's warning shows once: not in the moment before its hint opens by
// itself nor under the hint, then the rest of it once the hint is tapped away.
TEST_F(LevelStateTest, ABossWarningShowsOnceAfterTheHintIsTappedAway)
{
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.push_back(TestActor(24, 7, 700, 500));
	ASSERT_TRUE(InitVideoDriver(m_device->getVideoDriver()));
	Graphics graphics(m_device, m_device->getVideoDriver());
	Root::GetSingletonPtr()->SetGraphics(&graphics);
	qm_test::WriteColourBank("lv_scrapton/garbage_truck", 64, 48, 0x808080);
	MakeTestLevel({LevelEntry("testLevel")}, files);
	// Texts of about a second, as long as the game's warning.
	qm_test::WriteColourBank("font_big", 16, 16, 0xFFFFFF, 1, 30, 20);
	GSLevel* level = StartTestLevel();
	ASSERT_TRUE(level->IsLoadingEnded());

	level->SetTextEffect(0);
	level->StartHintDialog(24, 7);
	ASSERT_TRUE(level->IsHintDialogReady());
	// Shown-or-not of the warning a drawn frame, 1 for shown.
	std::vector<int> shown;
	int frames = 0;
	while (!level->IsHintDialogOpen() && frames < 200)
	{
		DrawnFrame();
		shown.push_back(level->IsTextEffectShown());
		++frames;
	}
	ASSERT_TRUE(level->IsHintDialogOpen());
	for (int i = 0; i < 120; ++i)
	{
		DrawnFrame();
		shown.push_back(level->IsTextEffectShown());
	}
	EXPECT_EQ(std::count(shown.begin(), shown.end(), 1), 0) << "no warning before or under the hint";
	Tap(100, 100);
	ASSERT_FALSE(level->IsHintDialogOpen());
	shown.clear();
	for (int i = 0; i < 150; ++i)
	{
		DrawnFrame();
		shown.push_back(level->IsTextEffectShown());
	}
	// One unbroken run of the warning, then none.
	const auto first = std::find(shown.begin(), shown.end(), 1);
	ASSERT_NE(first, shown.end()) << "the warning shows after the hint";
	const auto after = std::find(first, shown.end(), 0);
	EXPECT_GT(after - first, 30);
	EXPECT_EQ(std::find(after, shown.end(), 1), shown.end()) << "and only once";
	GSManager::DeleteSingleton();
	Root::GetSingletonPtr()->SetGraphics(nullptr);
}

// The level reads the rules of its entry in the table as it is entered and
// hands them to its actors.
TEST_F(LevelStateTest, ActorsSeeTheRulesOfTheLevelsEntry)
{
	qm_test::TestLevelEntry entry = LevelEntry("testLevel");
	entry.rules = "hurt_jump_above_y = 400, ceiling_bump_honks = true, race = 3";
	MakeTestLevel({entry});
	GSLevel* level = StartTestLevel();
	ASSERT_FALSE(IsResourceError()) << ResourceErrorMessage();
	const LevelRules& rules = static_cast<const IActorLevel*>(level)->GetLevelRules();
	EXPECT_EQ(rules.hurtJumpAboveY, 400.f);
	EXPECT_TRUE(rules.ceilingBumpHonks);
	EXPECT_EQ(rules.race, 3);
	EXPECT_EQ(rules.duelRound, -1) << "not given";
}

// A lost level that the continue screen starts again opens straight into
// play: its player saw its start picture moments ago. Any other start of it
// shows the picture, and the continue counts for one start only.
TEST_F(LevelStateTest, ALevelStartedAgainByContinueSkipsItsStartPictureOnce)
{
	qm_test::TestLevelEntry entry = LevelEntry("testLevel");
	entry.rules = "tutorial_page = 3";
	MakeTestLevel({entry});
	struct Start
	{
		const char* how;
		bool continuing;
		bool picture;
	};
	const Start starts[] = {
	    {"entered", false, true}, {"continued", true, false}, {"entered again", false, true}};
	for (const Start& start : starts)
	{
		SCOPED_TRACE(start.how);
		CCurrentLevel::m_nextLevelId = 0;
		CCurrentLevel::m_continuing = start.continuing;
		GSLevel* level = StartTestLevel();
		ASSERT_FALSE(IsResourceError()) << ResourceErrorMessage();
		EXPECT_EQ(level->IsTutorialPictureShown(), start.picture);
		EXPECT_EQ(level->IsLoadingEnded(), !start.picture) << "play waits only for a picture";
		EXPECT_FALSE(CCurrentLevel::m_continuing) << "the level took the continue";
	}
}

// Rules the game cannot use stop the level before it loads anything, and the
// error screen names the rule and its fault.
TEST_F(LevelStateTest, ALevelWhoseRulesAreRefusedNeverLoads)
{
	qm_test::TestLevelEntry entry = LevelEntry("testLevel");
	entry.rules = "duel_round = 5";
	MakeTestLevel({entry});
	GSLevel* level = StartTestLevel(5);
	ASSERT_TRUE(IsResourceError());
	EXPECT_EQ(std::string(ResourceErrorMessage()),
	          "data/level_config.lua: level testLevel: rules.duel_round: 5 is outside 0 to 2");
	EXPECT_FALSE(level->IsLoadingEnded());
}

// The closing scene loads behind plain black: the "game complete" picture,
// which belongs after the scene, is neither shown nor needed while it loads.
TEST_F(LevelStateTest, TheFinalLevelLoadsWithoutTheCompletePicture)
{
	MakeTestLevel({LevelEntry("finale", true, LEVEL_TYPE_NO_PAUSE)});
	GSLevel* level = StartTestLevel();
	EXPECT_FALSE(IsResourceError()) << ResourceErrorMessage();
	EXPECT_TRUE(level->IsLoadingEnded());
}

TEST_F(LevelStateTest, TheFinalLevelScrollsTheCreditsWhileAskedUntilThePageEnds)
{
	qm_test::WriteColourBank("complete", 64, 32, 0x2080F0, 1, 6);
	MakeTestLevel({LevelEntry("finale", true, LEVEL_TYPE_NO_PAUSE)});
	GSLevel* level = StartTestLevel();
	ASSERT_FALSE(IsResourceError()) << ResourceErrorMessage();
	ASSERT_TRUE(level->IsLoadingEnded());
	HudShared& shared = Level()->GetHud(0)->Shared();
	CreditsRoll* credits = shared.GetCredits();
	ASSERT_NE(credits, nullptr);
	EXPECT_FLOAT_EQ(credits->m_fTextX, SCREEN_WIDTH / 2.f);
	const float y = credits->m_fTextY;
	DrawnFrame();
	EXPECT_FLOAT_EQ(credits->m_fTextY, y) << "not asked for: the page stands";

	shared.ShowCredits(true);
	for (int i = 0; i < 10; ++i)
		DrawnFrame();
	EXPECT_FLOAT_EQ(credits->m_fTextY, y - 16.f) << "100 px a second for 160 ms";
	EXPECT_TRUE(shared.IsShowingCredits());
	credits->m_bFinished = true; // as when its drawing has passed the last line
	DrawnFrame();
	EXPECT_FALSE(shared.IsShowingCredits());
	const float end = credits->m_fTextY;
	DrawnFrame();
	EXPECT_FLOAT_EQ(credits->m_fTextY, end);
}
