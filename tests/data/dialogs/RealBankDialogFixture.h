#pragma once
// The game's own built banks, fonts and menu strings on a headless GL ES
// device, in a temporary game folder with a save folder: what the dialogs
// draw with in the game.
#include "3D/Graphics.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/CGameTasks.h"
#include "Game/Save/SaveFile.h"
#include "Sound/CSoundManager.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"

#include "../../Src/HeadlessGameTest.h"

#include "LinkedCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class RealBankDialogTest : public qm_test::HeadlessGameTest
{
protected:
	void SetUp() override
	{
		HeadlessGameTest::SetUp();
		if (HasFatalFailure())
			return;
		zov::test::LinkedCopy(QM_DATA_DIR, m_dir.path() / "data");
		std::filesystem::create_directories(m_dir.path() / "saves");
		SetSaveFolder((m_dir.path() / "saves").string());
		Root* root = Root::GetSingletonPtr();
		app = new CApplication();
		root->SetApplication(app);
		root->SetGraphics(new Graphics(m_device, m_device->getVideoDriver()));
		keyboard = static_cast<Keyboard*>(
		    InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
		InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0");
		ASSERT_TRUE(LangMgr::LoadStringRes("data/texts/menustr_en.bin", LangMgr::TEXT_MENU,
		                                   LangMgr::kMenuStringCount));
	}
	void TearDown() override
	{
		SaveFile::SystemCalls() = SaveFile::Calls();
		CGameTasks::ReleaseAllTasks();
		CSoundManager::DeleteSingleton();
		FontManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		InputManager::DeleteSingleton();
		Root* root = Root::GetSingletonPtr();
		delete root->GetGraphics();
		root->SetGraphics(nullptr);
		root->SetApplication(nullptr);
		delete app;
		HeadlessGameTest::TearDown();
	}

	// Switches the game to language lang and reads its menu strings.
	static bool UseLanguage(int lang)
	{
		const auto language = static_cast<LangMgr::MULTILANG>(lang);
		LangMgr::SetLangId(language);
		return LangMgr::LoadStringRes(LangMgr::GetLangResPath(language), LangMgr::TEXT_MENU,
		                              LangMgr::kMenuStringCount);
	}

	// One frame of the game around its tasks: clock, input, task update and drawing.
	bool Frame()
	{
		app->GetTimer()->Tick(16);
		InputManager::GetSingletonPtr()->Update();
		const bool held = CGameTasks::UpdateTask();
		zov::video::IVideoDriver* driver = m_device->getVideoDriver();
		driver->beginScene();
		CGameTasks::RenderTask();
		driver->endScene();
		return held;
	}

	static std::string Read(const std::filesystem::path& path)
	{
		std::ifstream in(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), {});
	}

	CApplication* app = nullptr;
	Keyboard* keyboard = nullptr;
};
