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
#include "Game/Save/TaskSelectSaveDevice.h"
#include "Game/rqDialogBox.h"
#include "Sound/CSoundManager.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"

#include "RealBankDialogFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Each box type has to initialise and draw three frames without a resource error; the pixels
// themselves are not looked at. A failed Init ends the whole test, while a resource error lets the
// remaining types run.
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
	// A good save is written first, so there are bytes to compare with at the end. Read gives an
	// empty string for a file it can't open, so the check below keeps two empty reads from passing
	// as equal.
	CSaveState::SaveGameDifficulty(DIFFICULTY_HARD);
	const std::string before = Read(m_dir.path() / "saves" / "game.sav");
	ASSERT_FALSE(before.empty());

	// The comma expression sets errno to EIO and then returns -1, as a failing fsync does. The
	// replacement stays in force until TearDown puts the default calls back.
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
	// Textures are compared by address only, so a pointer left over from a released bank is found
	// missing from the driver's list without being read through.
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
	// Neither the cleaned data nor the easy difficulty may have reached the file: it still holds
	// the bytes written before fsync began to fail.
	EXPECT_EQ(before, Read(m_dir.path() / "saves" / "game.sav"));
	EXPECT_FALSE(IsResourceError());
}

class SaveErrorKindTest : public RealBankDialogTest
{
protected:
	// One frame with the key pressed, the key lifted before the next.
	bool Key(int code)
	{
		// The press comes before Frame because Frame updates the input first. Lifting the key
		// afterwards lets the same key count as a new press in a later call.
		keyboard->PressKey(code);
		const bool held = Frame();
		keyboard->ReleaseKey(code);
		return held;
	}
	// Looks the task up afresh on each call, since an answer can end it between two calls. The
	// cast keeps null as null, so callers can test for a finished error.
	static TaskSaveError* Error()
	{
		return static_cast<TaskSaveError*>(CGameTasks::FindTaskByTag(TaskSaveError::kTag));
	}
};

TEST_F(SaveErrorKindTest, AFailedOrFullWriteOffersTheSaveFolderAndNothingHoldsTheGameForGood)
{
	// All cases run in one game, so each has to leave no task behind for the next. A question
	// starts on no: LEFT moves to yes, while RIGHT goes round to yes and the following LEFT comes
	// back to no, which is why that case offers no device.
	const struct
	{
		int kind;
		std::vector<int> keys; // the last one answers the box
		bool deviceOffered;
	} cases[] = {
	    {TaskSaveError::WRITE_FAILED, {PAD_KEY_LEFT, PAD_KEY_JUMP}, true},
	    {TaskSaveError::NO_ROOM, {PAD_KEY_LEFT, PAD_KEY_JUMP}, true},
	    {TaskSaveError::WRITE_FAILED, {PAD_KEY_JUMP}, false}, // jump alone answers no
	    {TaskSaveError::NO_ROOM, {PAD_KEY_RIGHT, PAD_KEY_LEFT, PAD_KEY_JUMP}, false},
	    {TaskSaveError::ACKNOWLEDGE, {PAD_KEY_JUMP}, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.keys.size() << " keys");
		CGameTasks::SaveError("[save]write", "write: No space left on device", c.kind);
		ASSERT_NE(nullptr, Error());
		EXPECT_EQ(c.kind == TaskSaveError::ACKNOWLEDGE ? 1 : 2, Error()->GetFirstBox()->GetBtnNum());
		EXPECT_TRUE(Frame()) << "held while the question shows";
		// Plays every key but the last. Writing i + 1 < size makes a single-key case skip the
		// loop.
		for (std::size_t i = 0; i + 1 < c.keys.size(); ++i)
			EXPECT_TRUE(Key(c.keys[i])) << "moving between the buttons answers nothing";
		EXPECT_FALSE(Key(c.keys.back())) << "the answer ends the error at once";
		EXPECT_EQ(nullptr, Error());
		EXPECT_FALSE(keyboard->IsAnyKeyDown()) << "the answering key does not reach the game";

		// After a yes the device task already stands here, although the answering frame reported
		// the game as free; it holds the game from the next frame on.
		auto* device =
		    static_cast<TaskSelectSaveDevice*>(CGameTasks::FindTaskByTag(TaskSelectSaveDevice::kTag));
		ASSERT_EQ(c.deviceOffered, device != nullptr);
		if (!device)
			continue;
		const std::string folder = (m_dir.path() / "saves").string();
		// The path is widened one char at a time, which relies on the temporary folder's name
		// being plain ASCII.
		EXPECT_NE(std::wstring::npos, device->GetText().find(std::wstring(folder.begin(), folder.end())));
		for (int i = 0; i < 3; ++i)
			EXPECT_TRUE(Frame()) << "the game waits for the device";
		EXPECT_FALSE(Key(PAD_KEY_JUMP)) << "its OK selects the save folder and ends it";
		EXPECT_EQ(nullptr, CGameTasks::FindTaskByTag(TaskSelectSaveDevice::kTag));
		EXPECT_FALSE(Frame()) << "nothing left holding the game";
	}
}

TEST_F(SaveErrorKindTest, ADamagedSaveIsSetAsideAndClearedOnlyWhenConfirmedTwice)
{
	const std::filesystem::path game = m_dir.path() / "saves" / "game.sav";
	for (const bool clear : {false, true})
	{
		SCOPED_TRACE(clear ? "cleared" : "kept");
		// The contents differ between the rounds, so the check of the .bad file also proves that
		// the second round replaced the first one's copy. A hex escape runs on through hex digits,
		// so the letter after it must not be a to f.
		const std::string damaged = clear ? "\x07garbage" : "\x09other";
		// The unnamed stream is destroyed at the end of this statement, which flushes and closes
		// the file before ReadSaveGameData opens it.
		std::ofstream(game, std::ios::binary) << damaged;
		EXPECT_FALSE(CSaveState::ReadSaveGameData());
		ASSERT_NE(nullptr, Error());
		EXPECT_EQ(TaskSaveError::DAMAGED, Error()->GetKind());
		EXPECT_NE(std::wstring::npos, Error()->GetMessage().find(L"game.sav.bad"));
		rqDialogBox* first = Error()->GetFirstBox();
		rqDialogBox* second = Error()->GetSecondBox();

		EXPECT_TRUE(Key(PAD_KEY_LEFT));
		EXPECT_TRUE(Key(PAD_KEY_JUMP)) << "yes asks again";
		EXPECT_FALSE(first->IsShow());
		EXPECT_TRUE(second->IsShow());
		EXPECT_TRUE(Key(PAD_KEY_WHIP)) << "back returns to the first question";
		EXPECT_TRUE(first->IsShow());
		EXPECT_FALSE(second->IsShow());
		if (clear)
		{
			// The first box still has yes selected from before, so one JUMP reaches the second
			// question, which starts off its OK and needs LEFT.
			EXPECT_TRUE(Key(PAD_KEY_JUMP));
			EXPECT_TRUE(Key(PAD_KEY_LEFT));
			EXPECT_FALSE(Key(PAD_KEY_JUMP)) << "OK clears and ends";
			// Built with a count because the literal "\0" would convert to an empty string and not
			// to one zero byte.
			EXPECT_EQ(std::string(1, '\0'), Read(game)) << "the file of no save";
		}
		else
		{
			// Yes is still selected after coming back, so RIGHT is needed to reach no.
			EXPECT_TRUE(Key(PAD_KEY_RIGHT));
			EXPECT_FALSE(Key(PAD_KEY_JUMP)) << "no ends";
			EXPECT_FALSE(std::filesystem::exists(game)) << "nothing written";
		}
		EXPECT_EQ(nullptr, Error());
		EXPECT_EQ(damaged, Read(game.string() + ".bad")) << "the player's bytes stay aside";
	}
}
