// CPU time of one running level frame (GSLevel::Update): 200 active actors
// with physics bodies in view of the camera, activation and deactivation
// tests, the physics step, line ground, camera, backgrounds and HUD, on a
// test-built level on a headless GL ES context. Goal: at most 1 ms a frame.
#include "AI/CPlaceholderActor.h"
#include "Common/Input/InputManager.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Game.h"
#include "Game/Root.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "GameState/GSPlaceholder.h"
#include "HeadlessGLContext.h"
#include "ScopedTempDir.h"
#include "TestBuiltLevel.h"
#include "Utility/CelbankManager.h"
#include "zov.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{
GameState* CreateStates(GameStateName name)
{
	if (name == GS_LEVEL)
		return new GSLevel();
	return new GSPlaceholder(name);
}

void BM_LevelUpdate200Actors(benchmark::State& state)
{
	zov::test::ScopedTempDir dir;
	const std::filesystem::path oldDir = std::filesystem::current_path();
	std::filesystem::current_path(dir.path());
	zov::test::HeadlessGLContext context{320, 480};
	zov::SZovCreationParameters p;
	p.DriverKind = zov::video::EDK_OGLES1;
	p.WindowSize = zov::core::dimension2d<zov::s32>(320, 480);
	zov::ZovDevice* device = zov::createDeviceEx(p);
	Root* root = Root::GetSingletonPtr();
	root->SetDevice(device);
	root->SetVideoDriver(device->getVideoDriver());
	auto* app = new CApplication();
	root->SetApplication(app);
	InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0");
	InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0");

	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	for (int i = 0; i < 200; ++i)
		files.actors.push_back(qm_test::TestActor(13, 100 + i, 100 + (i % 20) * 45, 300 + (i / 20) * 20));
	qm_test::WriteTestLevelBanks();
	qm_test::WriteTestLevelFiles("testLevel", files);
	{
		qm_test::TestLevelTable table({qm_test::LevelEntry("testLevel")});
		Game::m_nextLevelId = 0;
		GSManager::SetStateCreator(CreateStates);
		GSManager* states = GSManager::GetSingletonPtr();
		states->ChangeGameState(GS_LEVEL, nullptr, true);
		auto* level = static_cast<GSLevel*>(states->GetCurrentState());
		for (int i = 0; i < 40 && !level->IsLoadingEnded(); ++i)
		{
			app->GetTimer()->Tick(16);
			states->Update();
			states->Draw();
		}
		if (!level->IsLoadingEnded())
			state.SkipWithError("the test level did not load");
		// Every actor gets a body.
		for (CActor* actor : level->GetAllActors())
		{
			auto* a = dynamic_cast<CPlaceholderActor*>(actor);
			if (!a)
				continue;
			level->InActivateActor(a);
			a->SetHasCollision(true);
			level->ActivateActor(a, true);
		}
		int active = 0;
		for (auto _ : state)
		{
			app->GetTimer()->Tick(16);
			InputManager::GetSingletonPtr()->Update();
			level->Update();
			active = static_cast<int>(level->GetActiveActorList().size());
		}
		state.counters["active"] = active;
		GSManager::DeleteSingleton();
		GSManager::SetStateCreator(nullptr);
	}
	InputManager::DeleteSingleton();
	CelbankManager::DeleteSingleton();
	delete app;
	Root::DeleteSingleton();
	device->drop();
	std::filesystem::current_path(oldDir);
}
BENCHMARK(BM_LevelUpdate200Actors)->Unit(benchmark::kMillisecond);
} // namespace
