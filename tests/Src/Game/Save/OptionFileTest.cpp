/*
 * Checks how the option file is read, applied and written, by putting hand-made bytes into a
 * SaveFolder and calling CSaveState. A valid file is 15 bytes: version 1, then seven 16-bit
 * values, low byte first. Reading fills the stored OPTION_DATA and passes values on to live
 * settings such as touchpad_mode, the motion sensor, the language and the sound volumes;
 * SaveGameOptions collects them again. The record and these settings are global and outlive a
 * test, so tests set what they rely on before reading.
 */
#include "Common/Accelerometer.h"
#include "Common/Input/TouchPad.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/CGameTasks.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/OptionFileCodec.h"
#include "Sound/CSoundManager.h"

#include "../../GameTestEnv.h"
#include "../GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using qm_test::SaveFolder;

namespace
{
// Neither the number of values nor the version is checked, so that damaged files can be built too.
// 300 is 0x012C and becomes the bytes 2C 01; -5 becomes FB FF.
std::string OptionBytes(std::vector<int> values, int version = 1)
{
	std::string out(1, static_cast<char>(version));
	for (int v : values)
	{
		out.push_back(static_cast<char>(v & 0xFF));
		out.push_back(static_cast<char>((v >> 8) & 0xFF));
	}
	return out;
}

std::vector<int> Stored()
{
	const OPTION_DATA& o = CSaveState::GetOptionData();
	return std::vector<int>(o.values, o.values + OPTION_DATA::COUNT);
}

// Sets values that differ from the defaults, so a read that changes nothing can be told from one
// that resets. Slot 6, the played times, becomes 106.
void SetCurrentOptions()
{
	touchpad_mode = 1;
	SetMotionSensor(0.3f);
	SetReorientationEnabled(false);
	for (int i = 0; i < OPTION_DATA::COUNT; ++i)
		CSaveState::GetOptionData().values[i] = static_cast<std::int16_t>(100 + i);
}
} // namespace

TEST(OptionFile, MissingFileGivesTheDefaults)
{
	SaveFolder folder;
	LangMgr::SetLangId(LangMgr::LANG_IT);
	SetCurrentOptions();
	EXPECT_FALSE(CSaveState::ReadOptionData());
	// The played times of 106 survive the reset. The record gets 500 and 1 for motion sensor and
	// reorientation, while the live settings stay as they were.
	EXPECT_EQ((std::vector<int>{0, 0, 0, LangMgr::LANG_IT, 500, 1, 106}), Stored());
	EXPECT_EQ(0, touchpad_mode);
	EXPECT_FLOAT_EQ(0.3f, GetMotionSensor()) << "kept";
	EXPECT_FALSE(IsReorientationEnabled()) << "kept";
}

TEST(OptionFile, DamagedFilesGiveDefaultsOrChangeNothing)
{
	SaveFolder folder;
	const std::string good = OptionBytes({300, 400, 1, 0, 900, 0, 5});
	// A file cut short, here to 0, 1 or 14 of its 15 bytes, gives the defaults, but an unknown
	// version changes nothing. The last row has version 0 and only 3 bytes, so the version is
	// judged before the length.
	const struct
	{
		std::string bytes;
		bool defaults; // else nothing changes
	} cases[] = {
	    {"", true},
	    {good.substr(0, 1), true},
	    {good.substr(0, 14), true},
	    {OptionBytes({300, 400, 1, 0, 900, 0, 5}, 2), false},
	    {OptionBytes({1}, 0), false},
	};
	for (const auto& c : cases)
	{
		SetCurrentOptions();
		const std::vector<int> before = Stored();
		SaveFolder::write(folder.optionPath(), c.bytes);
		EXPECT_FALSE(CSaveState::ReadOptionData()) << c.bytes.size();
		if (c.defaults)
			EXPECT_EQ(500, Stored()[OPTION_DATA::MOTION_SENSOR]) << c.bytes.size();
		else
			EXPECT_EQ(before, Stored()) << c.bytes.size();
		EXPECT_FLOAT_EQ(0.3f, GetMotionSensor());
		// Kept aside before the options are written over it.
		EXPECT_EQ(c.bytes, SaveFolder::read(folder.optionPath() + ".bad")) << c.bytes.size();
		// The damaged file is moved, not copied; the .bad file of the row before is replaced.
		EXPECT_FALSE(std::filesystem::exists(folder.optionPath())) << c.bytes.size();
	}
}

TEST(OptionFile, ValuesAreAppliedAndBroughtIntoRange)
{
	SaveFolder folder;
	// Volumes and motion are held to 0-1000 and the switches to 0 or 1, while the played times
	// pass unchanged, even -2. The live motion is value / 1000 - 0.5: 900 gives 0.4 and 0 gives
	// -0.5.
	const struct
	{
		std::vector<int> file;
		std::vector<int> stored;
		float motion;
		bool reorient;
	} cases[] = {
	    {{300, 400, 1, 0, 900, 0, 5}, {300, 400, 1, 0, 900, 0, 5}, 0.4f, false},
	    {{-5, 5000, 7, 0, -100, 9, -2}, {0, 1000, 1, 0, 0, 1, -2}, -0.5f, true},
	    {{1000, 0, -1, 0, 1000, 1, 32767}, {1000, 0, 0, 0, 1000, 1, 32767}, 0.5f, true},
	};
	for (const auto& c : cases)
	{
		// Bytes after the fifteenth are ignored.
		SaveFolder::write(folder.optionPath(), OptionBytes(c.file) + "trailing");
		EXPECT_TRUE(CSaveState::ReadOptionData());
		EXPECT_EQ(c.stored, Stored());
		EXPECT_EQ(c.stored[OPTION_DATA::CONTROL_MODE], touchpad_mode);
		EXPECT_FLOAT_EQ(c.motion, GetMotionSensor());
		EXPECT_EQ(c.reorient, IsReorientationEnabled());
	}
}

TEST(OptionFile, AnUnknownLanguageOrOneWithoutItsTableKeepsTheCurrentOne)
{
	qm_test::GameTestEnv env;
	SaveFolder folder;
	std::vector<std::string> strings(LangMgr::kMenuStringCount, "x");
	strings[0] = "deutsch";
	env.write("data/texts/menustr_de.bin", qm_test::stringTableBytes(strings));
	strings[0] = "english";
	env.write("data/texts/menustr_en.bin", qm_test::stringTableBytes(strings));
	LangMgr::SetLangId(LangMgr::LANG_EN);
	ASSERT_TRUE(
	    LangMgr::LoadStringRes("data/texts/menustr_en.bin", LangMgr::TEXT_MENU, LangMgr::kMenuStringCount));

	// German must stay last: a language that loads becomes the current one, and the rows before
	// expect English to be kept.
	const struct
	{
		int lang;
		LangMgr::MULTILANG expected;
		const wchar_t* first;
	} cases[] = {
	    {9, LangMgr::LANG_EN, L"english"},
	    {-1, LangMgr::LANG_EN, L"english"},
	    {LangMgr::LANG_FR, LangMgr::LANG_EN, L"english"}, // no French table
	    {LangMgr::LANG_DE, LangMgr::LANG_DE, L"deutsch"},
	};
	for (const auto& c : cases)
	{
		SaveFolder::write(folder.optionPath(), OptionBytes({0, 0, 0, c.lang, 500, 1, 0}));
		CSaveState::ReadOptionData();
		EXPECT_EQ(c.expected, LangMgr::GetLangId()) << c.lang;
		EXPECT_EQ(c.expected, CSaveState::GetOptionData().values[OPTION_DATA::LANGUAGE]) << c.lang;
		ASSERT_NE(nullptr, LangMgr::GetString(LangMgr::TEXT_MENU, 0)) << c.lang;
		EXPECT_STREQ(c.first, LangMgr::GetString(LangMgr::TEXT_MENU, 0)) << c.lang;
	}
	LangMgr::UnloadStringRes(LangMgr::TEXT_MENU);
}

TEST(OptionFile, SavedOptionsReadBackAndKeepThePlayedTimes)
{
	SaveFolder folder;
	CSoundManager* sound = CSoundManager::GetSingletonPtr();
	ASSERT_TRUE(sound->StartUp());
	sound->SetSFXVolume(0.25f);
	sound->SetBGMVolume(0.75f);
	touchpad_mode = 1;
	// Stored as (0.1 + 0.5) * 1000 = 600.
	SetMotionSensor(0.1f);
	SetReorientationEnabled(true);
	CSaveState::GetOptionData().values[OPTION_DATA::PLAYED_TIMES] = 41;
	CSaveState::IncPlayedTimes();
	SaveGameOptions();
	EXPECT_TRUE(CSaveState::m_saveData[0].hasOptions);
	EXPECT_EQ(OptionBytes({250, 750, 1, LangMgr::GetLangId(), 600, 1, 42}),
	          SaveFolder::read(folder.optionPath()));

	touchpad_mode = 0;
	SetMotionSensor(-0.5f);
	SetReorientationEnabled(false);
	sound->SetSFXVolume(1.f);
	sound->SetBGMVolume(1.f);
	EXPECT_TRUE(CSaveState::ReadOptionData());
	EXPECT_EQ(1, touchpad_mode);
	EXPECT_NEAR(0.1f, GetMotionSensor(), 1e-3);
	EXPECT_TRUE(IsReorientationEnabled());
	EXPECT_FLOAT_EQ(0.25f, sound->GetSFXVolume());
	EXPECT_FLOAT_EQ(0.75f, sound->GetBGMVolume());

	// Without the file both volumes return to full.
	std::filesystem::remove(folder.optionPath());
	EXPECT_FALSE(CSaveState::ReadOptionData());
	EXPECT_FLOAT_EQ(1.f, sound->GetSFXVolume());
	EXPECT_FLOAT_EQ(1.f, sound->GetBGMVolume());
	sound->ShutDown();
	CSoundManager::DeleteSingleton();
}

TEST(OptionFile, AFailedWriteKeepsTheOldFile)
{
	SaveFolder folder;
	CSaveState::SaveOptionData(CSaveState::GetOptionData());
	const std::string before = SaveFolder::read(folder.optionPath());
	ASSERT_EQ(OptionFileCodec::kFileSize, before.size());
	// A folder under the temporary file's name makes the write fail before the old file is
	// touched.
	std::filesystem::create_directory(folder.optionPath() + ".tmp");
	OPTION_DATA changed;
	changed.values[0] = 999;
	EXPECT_FALSE(CSaveState::SaveOptionData(changed));
	EXPECT_EQ(before, SaveFolder::read(folder.optionPath()));
	ASSERT_EQ(1u, CGameTasks::m_tasksError.size());
	EXPECT_EQ(999, CSaveState::GetOptionData().values[0]);
}
