// The dialog box and the save-error dialog drawn with the game's own built
// banks and fonts on a GL ES device: a save that fails shows the dialog,
// draws it frame after frame and lets the game go on once acknowledged.
#include "3D/Graphics.h"
#include "Common/GameKeys.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/CGameTasks.h"
#include "Game/Game.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/SaveFile.h"
#include "Game/Save/TaskSaveError.h"
#include "Game/UI/rqDialogBox.h"
#include "Sound/CSoundManager.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"

#include "RealBankDialogFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

TEST_F(RealBankDialogTest, EveryBoxTypeDrawsItsButtonsFromTheMenuBank)
{
	for (unsigned type : {1u, 2u, 4u, 5u, 7u})
	{
		SCOPED_TRACE(type);
		rqDialogBox box;
		ASSERT_TRUE(
		    box.Init(L"Title", L"A text long enough to wrap over more than one row of the box", type, 0));
		box.Show();
		for (int i = 0; i < 3; ++i)
		{
			m_device->getVideoDriver()->beginScene();
			box.Draw();
			m_device->getVideoDriver()->endScene();
		}
		EXPECT_FALSE(IsResourceError());
	}
}

TEST_F(RealBankDialogTest, AFailedNewGameShowsTheSaveErrorDialogUntilAcknowledged)
{
	CSaveState::SaveGameDifficulty(DIFFICULTY_HARD);
	const std::string before = Read(m_dir.path() / "saves" / "game.sav");
	ASSERT_FALSE(before.empty());

	SaveFile::SystemCalls().fsync = [](int) { return errno = EIO, -1; };
	CSaveState::CleanGameData(0);
	CSaveState::FlushSaveGameData();
	CSaveState::SaveGameDifficulty(DIFFICULTY_EASY);
	ASSERT_NE(nullptr, CGameTasks::FindTaskByTag(TaskSaveError::kTag));

	for (int i = 0; i < 20; ++i)
		ASSERT_TRUE(Frame()) << "the game stands still while the dialog shows";
	// A new game leaves the menu, which releases every bank, font and texture;
	// the dialog outlives them and must draw from banks loaded anew.
	Game::ReleaseAllResource();
	for (int i = 0; i < 20; ++i)
		ASSERT_TRUE(Frame());
	const CelbankPtr bank = CelbankManager::GetSingletonPtr()->GetCelbank("data/2d/menu_resource.celpack");
	ASSERT_TRUE(bank) << "the dialog still draws from the released bank";
	zov::video::IVideoDriver* driver = m_device->getVideoDriver();
	for (int image = 0; image < bank->GetNumberOfImages(); ++image)
	{
		bool held = false;
		for (zov::u32 t = 0; t < driver->getTextureCount(); ++t)
			held = held || driver->getTextureByIndex(t) == bank->GetTex(image);
		EXPECT_TRUE(held) << "image " << image << " draws from a texture the driver no longer has";
	}
	keyboard->PressKey(PAD_KEY_JUMP);
	EXPECT_FALSE(Frame()) << "jump acknowledges the error";
	EXPECT_EQ(nullptr, CGameTasks::FindTaskByTag(TaskSaveError::kTag));
	EXPECT_EQ(before, Read(m_dir.path() / "saves" / "game.sav"));
	EXPECT_FALSE(IsResourceError());
}
