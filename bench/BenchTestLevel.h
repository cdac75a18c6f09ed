#pragma once

// The setting of the benchmarks that run a test-built level through the state
// stack: a temporary working folder with the test level's banks, a headless
// GL ES device, the application and the input devices in Root; all undone on
// destruction.
#include "Common/ConfigValue.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Mouse.h"
#include "Common/UniqueTimer.h"
#include "GSPlaceholder.h"
#include "Game/Application.h"
#include "Game/CCurrentLevel.h"
#include "Game/Root.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "HeadlessGLContext.h"
#include "ScopedTempDir.h"
#include "TestBuiltLevel.h"
#include "Utility/CelbankManager.h"
#include "zov.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace zov::bench
{
class BenchTestLevel
{
public:
	BenchTestLevel()
	{
		std::filesystem::current_path(m_dir.path());
		SZovCreationParameters p;
		p.DriverKind = video::EDK_OGLES1;
		p.WindowSize = core::dimension2d<s32>(320, 480);
		m_device = createDeviceEx(p);
		Root* root = Root::GetSingletonPtr();
		root->SetDevice(m_device);
		root->SetVideoDriver(m_device->getVideoDriver());
		m_app = new CApplication();
		root->SetApplication(m_app);
		InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0");
		m_mouse = static_cast<Mouse*>(
		    InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
		qm_test::WriteTestLevelBanks();
	}
	~BenchTestLevel()
	{
		if (m_table)
		{
			GSManager::DeleteSingleton();
			GSManager::SetStateCreator(nullptr);
			m_table.reset();
		}
		InputManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		delete m_app;
		Root::DeleteSingleton();
		m_device->drop();
		std::filesystem::current_path(m_oldDir);
	}
	BenchTestLevel(const BenchTestLevel&) = delete;
	BenchTestLevel& operator=(const BenchTestLevel&) = delete;

	// Writes the level's files (any extra banks are the caller's, written
	// before) and loads it as the only level of the table, of the given type,
	// with the tuning script run first when one is named (and the physics
	// map given instead of the test level's floor) and the sky of the
	// background type; null when its loading did not end.
	GSLevel* Load(const test::TestLevel& files, int levelType = LEVEL_TYPE_NORMAL,
	              const char* tuning = nullptr, const PhysicsMap* ground = nullptr, int farBgType = 0)
	{
		qm_test::WriteTestLevelFiles("testLevel", files);
		if (ground)
			test::WriteBytes("lv/testLevel.phy", ground->Write());
		qm_test::TestLevelEntry entry = qm_test::LevelEntry("testLevel", true, levelType);
		entry.farBgType = farBgType;
		m_table = std::make_unique<qm_test::TestLevelTable>(std::vector<qm_test::TestLevelEntry>{entry});
		if (tuning && luaL_dofile(L, tuning) != 0)
			return nullptr;
		CCurrentLevel::m_nextLevelId = 0;
		GSManager::SetStateCreator(CreateStates);
		GSManager* states = GSManager::GetSingletonPtr();
		states->ChangeGameState(GS_LEVEL, nullptr, true);
		m_level = static_cast<GSLevel*>(states->GetCurrentState());
		for (int i = 0; i < 60 && !m_level->IsLoadingEnded(); ++i)
			LoadingFrame(i);
		// A race's help picture shows in the first frames after loading and
		// holds the level until it is touched away.
		for (int i = 0; i < 8 && m_level->IsLoadingEnded(); ++i)
		{
			const bool shown = m_level->IsTutorialPictureShown();
			if (i >= 2 && !shown)
				break;
			LoadingFrame(i);
		}
		return m_level->IsLoadingEnded() ? m_level : nullptr;
	}

	// The 16 ms clock and the input devices move on; nothing is updated.
	void Tick()
	{
		m_app->GetTimer()->Tick(16);
		InputManager::GetSingletonPtr()->Update();
	}

	// One level frame on the 16 ms clock, as the benchmarks time it.
	void Frame()
	{
		Tick();
		m_level->Update();
	}

	// Draws the current state as the game's view does, in one scene of the
	// driver, and waits for the GL work by reading a pixel back.
	std::uint32_t Draw()
	{
		video::IVideoDriver* driver = m_device->getVideoDriver();
		driver->beginScene();
		driver->clearBuffers(video::ECBF_COLOR | video::ECBF_DEPTH);
		GSManager::GetSingletonPtr()->Draw();
		driver->endScene();
		return m_context.pixel(160, 240);
	}

private:
	// One frame of the state stack; a help picture is touched (down, then up).
	void LoadingFrame(int i)
	{
		if (m_level->IsTutorialPictureShown())
			(i % 2 == 0) ? m_mouse->PressButton(0) : m_mouse->ReleaseButton(0);
		m_app->GetTimer()->Tick(16);
		InputManager::GetSingletonPtr()->Update();
		GSManager::GetSingletonPtr()->Update();
		GSManager::GetSingletonPtr()->Draw();
	}

	static GameState* CreateStates(GameStateName name)
	{
		if (name == GS_LEVEL)
			return new GSLevel();
		return new GSPlaceholder(name);
	}

	test::ScopedTempDir m_dir;
	const std::filesystem::path m_oldDir = std::filesystem::current_path();
	test::HeadlessGLContext m_context{320, 480};
	ZovDevice* m_device = nullptr;
	CApplication* m_app = nullptr;
	Mouse* m_mouse = nullptr;
	std::unique_ptr<qm_test::TestLevelTable> m_table;
	GSLevel* m_level = nullptr;
};
} // namespace zov::bench
