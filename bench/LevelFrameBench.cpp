// CPU time of one running level frame (GSLevel::Update): 200 active actors
// with physics bodies in view of the camera, activation and deactivation
// tests, the physics step, line ground, camera, backgrounds and HUD, on a
// test-built level on a headless GL ES context. Goal: at most 1 ms a frame.
// And of one firing hero's update among many targets.
#include "AI/AttachActorManager.h"
#include "AI/CPlaceholderActor.h"
#include "AI/Hero/CWorm.h"
#include "Common/GameKeys.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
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

// A running test-built level on a headless GL ES context, its actors given
// by the caller; torn down with the object.
class BenchLevel
{
public:
	BenchLevel(benchmark::State& state, const std::vector<ActorRecord>& extra)
	    : m_oldDir(std::filesystem::current_path())
	{
		std::filesystem::current_path(m_dir.path());
		zov::SZovCreationParameters p;
		p.DriverKind = zov::video::EDK_OGLES1;
		p.WindowSize = zov::core::dimension2d<zov::s32>(320, 480);
		m_device = zov::createDeviceEx(p);
		Root* root = Root::GetSingletonPtr();
		root->SetDevice(m_device);
		root->SetVideoDriver(m_device->getVideoDriver());
		m_app = new CApplication();
		root->SetApplication(m_app);
		InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0");
		InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0");

		zov::test::TestLevel files = qm_test::DefaultTestLevel();
		files.actors.insert(files.actors.end(), extra.begin(), extra.end());
		qm_test::WriteTestLevelBanks();
		qm_test::WriteTestLevelFiles("testLevel", files);
		m_table = std::make_unique<qm_test::TestLevelTable>(std::vector{qm_test::LevelEntry("testLevel")});
		Game::m_nextLevelId = 0;
		GSManager::SetStateCreator(CreateStates);
		GSManager* states = GSManager::GetSingletonPtr();
		states->ChangeGameState(GS_LEVEL, nullptr, true);
		level = static_cast<GSLevel*>(states->GetCurrentState());
		for (int i = 0; i < 40 && !level->IsLoadingEnded(); ++i)
		{
			m_app->GetTimer()->Tick(16);
			states->Update();
			states->Draw();
		}
		if (!level->IsLoadingEnded())
			state.SkipWithError("the test level did not load");
	}
	~BenchLevel()
	{
		GSManager::DeleteSingleton();
		GSManager::SetStateCreator(nullptr);
		m_table.reset();
		InputManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		delete m_app;
		Root::DeleteSingleton();
		m_device->drop();
		std::filesystem::current_path(m_oldDir);
	}
	BenchLevel(const BenchLevel&) = delete;
	BenchLevel& operator=(const BenchLevel&) = delete;

	void Tick() { m_app->GetTimer()->Tick(16); }

	GSLevel* level = nullptr;

private:
	zov::test::ScopedTempDir m_dir;
	std::filesystem::path m_oldDir;
	zov::test::HeadlessGLContext m_context{320, 480};
	zov::ZovDevice* m_device = nullptr;
	CApplication* m_app = nullptr;
	std::unique_ptr<qm_test::TestLevelTable> m_table;
};

// 200 dogs in rows over the first screens.
std::vector<ActorRecord> Dogs()
{
	std::vector<ActorRecord> dogs;
	for (int i = 0; i < 200; ++i)
		dogs.push_back(qm_test::TestActor(13, 100 + i, 100 + (i % 20) * 45, 300 + (i / 20) * 20));
	return dogs;
}

void BM_LevelUpdate200Actors(benchmark::State& state)
{
	BenchLevel bench(state, Dogs());
	GSLevel* level = bench.level;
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
		bench.Tick();
		InputManager::GetSingletonPtr()->Update();
		level->Update();
		active = static_cast<int>(level->GetActiveActorList().size());
	}
	state.counters["active"] = active;
}
BENCHMARK(BM_LevelUpdate200Actors)->Unit(benchmark::kMillisecond);

// One update of a hero firing and auto-aiming (easiest difficulty, no
// direction key) among 200 active targets and 50 active attach actors.
// Goal: at most 150 us a frame.
void BM_HeroShootFrame(benchmark::State& state)
{
	BenchLevel bench(state, Dogs());
	GSLevel* level = bench.level;
	for (CActor* a : level->GetAllActors())
		level->ActivateActor(a, true);
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	for (int i = 0; i < 50; ++i)
		if (CAttachActor* a = pool->CreateAttachActor())
		{
			a->m_bActive = true;
			a->m_colBox = zov::core::rect<int>(-8, -8, 8, 8);
			a->SetPosition(150.f + i * 30.f, 420.f);
		}
	CWorm* hero = level->GetMainWorm(0);
	if (!hero)
	{
		state.SkipWithError("no hero");
		return;
	}
	Game::SaveGameDifficulty(0);
	auto* keys = static_cast<Keyboard*>(Root::GetSingletonPtr()->GetKeyBoard());
	keys->PressKey(PAD_KEY_SHOOT);
	for (auto _ : state)
	{
		bench.Tick();
		InputManager::GetSingletonPtr()->Update();
		hero->Update();
		// Endless ammunition: the burst never ends.
		hero->m_WeaponInfo.m_nAmmo[WP_SHOOT] = 1000;
	}
	state.counters["shots"] = hero->m_nShotsFired;
}
BENCHMARK(BM_HeroShootFrame)->Unit(benchmark::kMicrosecond);
} // namespace
