// CPU time of one level frame full of the common objects (GSLevel::Update):
// 100 floating organs, 20 pulleys, 10 walkway belts, 300 pickups and two
// heroes on a test-built level on a headless GL ES context. Goal: at most
// 1000 us a frame.
#include "AI/BonusManager.h"
#include "BankFixture.h"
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

void BM_CommonObjectsFrame(benchmark::State& state)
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
	files.actors.resize(1);
	files.actors.push_back(qm_test::TestActor(1, 2, 360, 500));
	for (int i = 0; i < 100; ++i)
		files.actors.push_back(qm_test::TestActor(32, 100 + i, 100 + (i % 20) * 55, 100 + (i / 20) * 60));
	for (int i = 0; i < 20; ++i)
		files.actors.push_back(qm_test::TestActor(39, 300 + i, 80 + i * 55, 60));
	for (int i = 0; i < 10; ++i)
	{
		ActorRecord belt = qm_test::TestActor(74, 400 + i, 40 + i * 110, 480);
		belt.words[23] = 1;
		belt.words[24] = 100;
		belt.words[25] = -1;
		files.actors.push_back(belt);
	}
	for (int i = 0; i < 300; ++i)
		files.pickups.push_back({i % 6, 20 + (i % 30) * 40, 200 + (i / 30) * 25});
	qm_test::WriteTestLevelBanks();
	qm_test::WriteColourBank("lv_common/pink_organ", 64, 64, 0xD9707E, 3, 3, 2, 32, 32);
	qm_test::WriteColourBank("lv_common/pulley", 32, 48, 0x8D96A6, 3, 3, 2, 16, 0);
	bankfixture::WriteBank("data/2d/lv05/track.celpack",
	                       "image p_t0.png\nimage p_t1.png\nimage p_t2.png\nmodule seg 0 0 0 64 32\n"
	                       "frame -\n  piece seg 0 0\nanim -\n  show 0 2\n",
	                       64, 32);
	for (const char* image : {"p_t0.png", "p_t1.png", "p_t2.png"})
		bankfixture::WritePng(std::string("data/2d/lv05/") + image, 64, 32);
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
		int active = 0;
		for (auto _ : state)
		{
			app->GetTimer()->Tick(16);
			InputManager::GetSingletonPtr()->Update();
			level->Update();
			active = static_cast<int>(level->GetActiveActorList().size());
		}
		state.counters["active"] = active;
		state.counters["heroes"] = level->GetMainPlayerCount();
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
BENCHMARK(BM_CommonObjectsFrame)->Unit(benchmark::kMicrosecond);
} // namespace
