#pragma once
// A small running game for the tests of the continue, summary and pause
// screens and of the settings and info pages: a GL ES device on a headless
// context, the application's clock and fade, a keyboard and the touch mouse,
// and sprite banks made from generated manifests (every frame one module,
// every animation one shown frame) in a temporary working folder.
#include "Common/FadeInOut.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/ShellGlobals.h"
#include "Common/UniqueTimer.h"
#include "GSPlaceholder.h"
#include "Game/Application.h"
#include "Game/CCurrentLevel.h"
#include "Game/CGameTasks.h"
#include "Game/Root.h"
#include "Game/MenuSound.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "Sound/CSoundManager.h"
#include "Utility/CelbankManager.h"

#include "../HeadlessGameTest.h"
#include "BankFixture.h"
#include "TestBuiltLevel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace levelmenus
{
// A manifest of `frames` frames over one image and `anims` animations, each
// showing frame 0 for `ticks` ticks (46.875 ms each).
inline std::string Manifest(const std::string& image, int frames, int anims, int ticks = 2, int moduleW = 8)
{
	std::string m = "image " + image + "\nmodule m 0 0 0 " + std::to_string(moduleW) + " 8\n";
	for (int i = 0; i < frames; ++i)
		m += "frame -\n  piece m 0 0\n";
	for (int i = 0; i < anims; ++i)
		m += "anim -\n  show 0 " + std::to_string(ticks) + "\n";
	return m;
}

// Writes data/2d/<name>.celpack and its image data/2d/<image>; every frame
// is moduleW design pixels wide.
inline void WriteBank(const std::string& name, const std::string& image, int frames, int anims, int ticks = 2,
                      int moduleW = 8)
{
	const int imageW = moduleW > 16 ? moduleW : 16;
	bankfixture::WriteBank("data/2d/" + name + ".celpack", Manifest(image, frames, anims, ticks, moduleW),
	                       imageW, 16);
	bankfixture::WritePng("data/2d/" + image, imageW, 16);
}

// The state creator of tests around a running level: the level and its pause
// menu are real, every other state a placeholder.
inline GameState* CreateLevelState(GameStateName name)
{
	switch (name)
	{
	case GS_LEVEL:
		return new GSLevel();
	case GS_IGM_MENU:
		return new GSIGMMenu();
	default:
		return new GSPlaceholder(name);
	}
}

class LevelMenusTest : public qm_test::HeadlessGameTest
{
protected:
	void SetUp() override
	{
		HeadlessGameTest::SetUp();
		if (HasFatalFailure())
			return;
		app = new CApplication();
		Root::GetSingletonPtr()->SetApplication(app);
		InputManager* input = InputManager::GetSingletonPtr();
		keyboard = static_cast<Keyboard*>(input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
		mouse = static_cast<Mouse*>(input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
		SetSaveFolder(m_dir.path().string());
	}
	void TearDown() override
	{
		// Tasks queued by the states (achievements at a level's end) go with
		// the game, as at shut-down.
		CGameTasks::ReleaseAllTasks();
		GSManager::DeleteSingleton();
		levelTable.reset();
		InputManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		delete app;
		HeadlessGameTest::TearDown();
	}

	// One frame: clock, input snapshot, state update (with the menus' pops).
	void Frame(int ms = 16)
	{
		app->GetTimer()->Tick(ms);
		InputManager::GetSingletonPtr()->Update();
		GSManager::GetSingletonPtr()->Update();
	}
	// A frame that is drawn too, as the application runs them.
	void DrawnFrame(int ms = 16)
	{
		Frame(ms);
		GSManager::GetSingletonPtr()->Draw();
		app->GetFade()->draw();
	}
	// Drawn frames until the current state is another one; how many it took
	// (limit + 1 when it never changed).
	int FramesUntilStateChanges(int limit = 300)
	{
		const GameState* start = GSManager::GetSingletonPtr()->GetCurrentState();
		for (int i = 1; i <= limit; ++i)
		{
			DrawnFrame();
			if (GSManager::GetSingletonPtr()->GetCurrentState() != start)
				return i;
		}
		return limit + 1;
	}
	// Writes a test-built level for each entry (all with the same files), their
	// table and the banks levels load; the next level is the first.
	void MakeTestLevel(const std::vector<qm_test::TestLevelEntry>& entries = {qm_test::TestLevelEntry{}},
	                   const zov::test::TestLevel& level = qm_test::DefaultTestLevel())
	{
		qm_test::WriteTestLevelBanks();
		for (const qm_test::TestLevelEntry& e : entries)
			qm_test::WriteTestLevelFiles(e.FilesName(), level);
		levelTable.reset();
		levelTable = std::make_unique<qm_test::TestLevelTable>(entries);
		CCurrentLevel::m_nextLevelId = 0;
	}
	// Changes to the level state and runs drawn frames until its play starts
	// (or `frames` have passed).
	GSLevel* StartTestLevel(int frames = 40)
	{
		GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
		auto* level = static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState());
		for (int i = 0; i < frames && !level->IsLoadingEnded() && !IsResourceError(); ++i)
			DrawnFrame();
		return level;
	}
	// Moves the touch to the logical point and holds it down for a frame.
	void Hold(int x, int y)
	{
		mouse->SetCursor(x, y);
		mouse->PressButton(0);
		Frame();
	}
	void Release(int x, int y)
	{
		mouse->SetCursor(x, y);
		mouse->ReleaseButton(0);
		Frame();
	}
	void Tap(int x, int y)
	{
		Hold(x, y);
		Release(x, y);
	}
	// The logical point of a design-space point.
	static int LogicX(float designX) { return int((designX - 100.f) / 2.25f); }
	static int LogicY(float designY) { return int(designY / 2.25f); }

	int CurrentId() const
	{
		GameState* s = GSManager::GetSingletonPtr()->GetCurrentState();
		return s ? s->GetStateId() : -1;
	}

	CApplication* app = nullptr;
	Keyboard* keyboard = nullptr;
	Mouse* mouse = nullptr;
	std::unique_ptr<qm_test::TestLevelTable> levelTable;
};

// A test-built level with what its pause menu needs: the real level and pause
// menu states, the menu banks, sound started, and the menu sounds recorded.
class PausableLevelTest : public LevelMenusTest
{
protected:
	void SetUp() override
	{
		LevelMenusTest::SetUp();
		GSManager::SetStateCreator(CreateLevelState);
		MenuSound::SetPlayer([this](const char* name) { sounds.emplace_back(name); });
		WriteBank("menu_resource", "menu_resource.png", 40, 4);
		// Slider frames 512 wide: a bar of 512 / 2.25 - 20 = 207 points.
		WriteBank("main_menu2", "main_menu2.png", 25, 2, 2, 512);
		WriteBank("stick_buttons", "stick_buttons.png", 48, 1);
		isPausing = false;
		ASSERT_TRUE(CSoundManager::GetSingletonPtr()->StartUp());
		MakeTestLevel();
	}
	void TearDown() override
	{
		GSManager::DeleteSingleton();
		// As the game shuts down: the sound engine lets its output device go.
		CSoundManager::GetSingletonPtr()->ShutDown();
		CSoundManager::DeleteSingleton();
		MenuSound::SetPlayer({});
		GSManager::SetStateCreator(nullptr);
		LevelMenusTest::TearDown();
	}
	int Count(const std::string& name) const { return int(std::count(sounds.begin(), sounds.end(), name)); }

	std::vector<std::string> sounds;
};
} // namespace levelmenus
