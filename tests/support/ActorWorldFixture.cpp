/*
 * Runs a TestLevelWorld under an application, input devices and sound made anew for each test.
 * SetUp empties the plan, so a test fills it in afterwards and before Load, which writes the
 * files, builds the world and plays one frame. From then on Frame moves the timer, the input and
 * the world on in that order.
 */
#include "ActorWorldFixture.h"

#include "AI/Framework/AttachActorManager.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Mouse.h"
#include "Common/ShellGlobals.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/CGameTasks.h"
#include "Game/Root.h"
#include "Sound/CSoundManager.h"
#include "Utility/CelbankManager.h"

namespace qm_test
{
void ActorWorldTest::SetUp()
{
	ResetActorGameStatics();
	plan = {};
	HeadlessGameTest::SetUp();
	// A fatal failure in the base set-up returns only from that function, so it has to be checked
	// for here.
	if (HasFatalFailure())
		return;
	app = new CApplication();
	Root::GetSingletonPtr()->SetApplication(app);
	InputManager* input = InputManager::GetSingletonPtr();
	keyboard = static_cast<Keyboard*>(input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
	mouse = static_cast<Mouse*>(input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
	SetSaveFolder(m_dir.path().string());
	ASSERT_TRUE(CSoundManager::GetSingletonPtr()->StartUp());
}

void ActorWorldTest::TearDown()
{
	// The world goes while the application, input and sound still exist; level points into it and
	// is cleared with it.
	m_world.reset();
	level = nullptr;
	hero = nullptr;
	// The attach-actor pool goes with the level, as at the game's shut-down.
	CAttachActorManager::DeleteSingleton();
	CSoundManager::DeleteSingleton();
	// Tasks queued at a level's end go with the game, as at shut-down.
	CGameTasks::ReleaseAllTasks();
	m_levelTable.reset();
	InputManager::DeleteSingleton();
	CelbankManager::DeleteSingleton();
	delete app;
	app = nullptr;
	HeadlessGameTest::TearDown();
	ResetActorGameStatics();
}

TestLevelWorld* ActorWorldTest::Load()
{
	WriteActorLevel(plan, m_levelTable, [this] { BeforeLoading(); });
	// Destroys the world of an earlier Load before the next one is constructed.
	m_world.reset();
	m_world = std::make_unique<TestLevelWorld>();
	level = m_world.get();
	EXPECT_TRUE(level->Load());
	// Needs level set, since Frame skips the world when it is null.
	Frame();
	hero = level->GetMainWorm(0);
	return level;
}

void ActorWorldTest::LoadStanding()
{
	Load();
	ASSERT_TRUE(hero);
	// Five frames are 80 ms of game time.
	Frames(5);
	ASSERT_TRUE(hero->IsOnGround());
}

void ActorWorldTest::Frame(int ms)
{
	app->GetTimer()->Tick(ms);
	InputManager::GetSingletonPtr()->Update();
	if (level)
		level->Update();
}

void ActorWorldTest::DrawnFrame(int ms)
{
	Frame(ms);
	if (level)
		level->Draw();
}

void ActorWorldTest::Frames(int n)
{
	for (int i = 0; i < n; ++i)
		Frame(16);
}
} // namespace qm_test
