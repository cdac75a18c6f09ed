/*
 * Prepares and clears the game around each actor test, then builds a level from the plan and steps
 * it in 16 ms frames. Settings belong in the plan before Load, which writes the files, starts the
 * level and draws until loading ends. The statics are reset on both sides of a test, so that none
 * depends on the one before.
 */
#include "ActorLevelStateFixture.h"

#include "AI/Framework/AttachActorManager.h"
#include "Game/Application.h"
#include "Sound/CSoundManager.h"

namespace qm_test
{
void ActorLevelTest::SetUp()
{
	ResetActorGameStatics();
	plan = {};
	LevelMenusTest::SetUp();
	// A failed ASSERT in the base set-up leaves only that function, so it has to be asked for
	// here.
	if (HasFatalFailure())
		return;
	GSManager::SetStateCreator(levelmenus::CreateLevelState);
	// The pause menu's sliders: frames 512 wide.
	levelmenus::WriteBank("main_menu2", "main_menu2.png", 25, 2, 2, 512);
	ASSERT_TRUE(CSoundManager::GetSingletonPtr()->StartUp());
}

void ActorLevelTest::TearDown()
{
	GSManager::DeleteSingleton();
	// The attach-actor pool goes with the level, as at the game's shut-down.
	CAttachActorManager::DeleteSingleton();
	CSoundManager::DeleteSingleton();
	GSManager::SetStateCreator(nullptr);
	LevelMenusTest::TearDown();
	ResetActorGameStatics();
}

GSLevel* ActorLevelTest::Load()
{
	WriteActorLevel(plan, levelTable, [this] { BeforeLoading(); });
	level = StartTestLevel(60);
	if (level->IsTutorialPictureShown())
		Tap(240, 160);
	// At most 20 frames, so loading that never ends fails a test instead of hanging it.
	for (int i = 0; i < 20 && !level->IsLoadingEnded() && !IsResourceError(); ++i)
		DrawnFrame();
	hero = level->GetMainWorm(0);
	return level;
}

void ActorLevelTest::LoadStanding()
{
	Load();
	ASSERT_TRUE(level->IsLoadingEnded());
	ASSERT_TRUE(hero);
	Frames(5);
	ASSERT_TRUE(hero->IsOnGround());
}

void ActorLevelTest::Frames(int n)
{
	for (int i = 0; i < n; ++i)
		Frame(16);
}
} // namespace qm_test
