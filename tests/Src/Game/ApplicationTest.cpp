/*
 * Starts the application on a test device with a small made-up data folder and checks start-up,
 * shutdown, failing steps, update archives, single stepping and the context handed to the sound
 * manager. The fixture creates a CApplication, installs the game stage on it and registers it with
 * Root, which has to happen before StartUp; writeData supplies the files StartUp reads. Root, the
 * state manager, the Lua state and several flags are process-wide, so cases that change them put
 * them back.
 */
#include "Game/Application.h"

#include "Common/LangMgr.h"
#include "Common/LuaBootstrap.h"
#include "Common/ResourceFailure.h"
#include "Common/UniqueTimer.h"
#include "Common/lua_tinker.h"
#include "GSPlaceholder.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "GameState/GameStage.h"
#include "Sound/CSoundManager.h"

#include "../GameTestEnv.h"
#include "RecordingLogger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Zip fields are stored low byte first. Bits above the lower 16 are dropped.
void put16(std::string& out, uint32_t v)
{
	out.push_back(static_cast<char>(v & 0xFF));
	out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, uint32_t v)
{
	put16(out, v & 0xFFFF);
	put16(out, v >> 16);
}

// The CRC-32 that zip uses, worked out bit by bit. The term 0u - (crc & 1) is all ones when the
// lowest bit is set and zero otherwise, so the polynomial is applied only when a one is shifted
// out.
uint32_t crc32(const std::string& data)
{
	uint32_t crc = 0xFFFFFFFFu;
	for (unsigned char b : data)
	{
		crc ^= b;
		for (int k = 0; k < 8; ++k)
			crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
	}
	return ~crc;
}

// A zip archive holding one stored (uncompressed) file.
std::string storedZip(const std::string& name, const std::string& data)
{
	std::string zip;
	// The checksum covers the file's data only, not its name.
	const uint32_t crc = crc32(data);
	// Version needed, flags, method (stored), time and date, then what both headers share.
	const auto entryFields = [&]
	{
		put16(zip, 10);
		put16(zip, 0);
		put16(zip, 0);
		put32(zip, 0);
		put32(zip, crc);
		// The compressed and the plain size are equal because the data is stored as it is.
		put32(zip, static_cast<uint32_t>(data.size()));
		put32(zip, static_cast<uint32_t>(data.size()));
		put16(zip, static_cast<uint32_t>(name.size()));
		put16(zip, 0);
	};
	put32(zip, 0x04034b50);
	entryFields();
	zip += name + data;
	// The end record needs the offset and size of the central directory, so the offset is noted
	// before its first byte is written.
	const uint32_t central = static_cast<uint32_t>(zip.size());
	put32(zip, 0x02014b50);
	// The central entry has one field more than the local header before the shared ones: the
	// version that made the archive.
	put16(zip, 20);
	entryFields();
	put16(zip, 0);
	put16(zip, 0);
	put16(zip, 0);
	put32(zip, 0);
	// Offset of the local header; the only file starts at the beginning of the archive.
	put32(zip, 0);
	zip += name;
	const uint32_t centralSize = static_cast<uint32_t>(zip.size()) - central;
	put32(zip, 0x06054b50);
	put16(zip, 0);
	put16(zip, 0);
	// The number of entries is written twice, once for this disk and once for the whole archive.
	put16(zip, 1);
	put16(zip, 1);
	put32(zip, centralSize);
	put32(zip, central);
	put16(zip, 0);
	return zip;
}

class ApplicationTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The environment is a member and so already exists here, with the Root that the
		// application is registered with.
		app = new CApplication();
		GameStage::Install(*app);
		Root::GetSingletonPtr()->SetApplication(app);
	}
	void TearDown() override
	{
		// Also runs for cases that never called StartUp or whose StartUp failed, so ShutDown has
		// to cope with an application that is not running.
		app->ShutDown();
		delete app;
		// The logo state flags one without its picture, which no test here has.
		ClearResourceError();
	}
	// The scripts depend on each other: game is 1, so GetLevelNumber answers 2, and the sound
	// script calls that function. Any other order would fail.
	void writeData()
	{
		std::vector<std::string> strings(LangMgr::kMenuStringCount);
		strings[0] = "Start";
		env.write("data/texts/menustr_en.bin", qm_test::stringTableBytes(strings));
		env.write("data/game_config.lua", "game = 1\n");
		env.write("data/level_config.lua", "function GetLevelNumber() return game + 1 end\n"
		                                   "function GetLevelInfo(n) return {en_name = 'L' .. n} end\n");
		env.write("data/sound_config.lua", "sound = GetLevelNumber()\n");
	}

	zov::test::RecordingLogger logger;
	qm_test::GameTestEnv env;
	CApplication* app = nullptr;
};
} // namespace

TEST_F(ApplicationTest, StartUpRunsItsStepsAndShutDownReleasesThem)
{
	writeData();
	logger.entries.clear(); // only what start-up logs
	ASSERT_TRUE(app->StartUp());
	for (const auto& entry : logger.entries)
		EXPECT_NE(entry.level, zov::ELL_ERROR) << entry.text;
	EXPECT_FALSE(gSysLangNotSupport);
	EXPECT_EQ(LangMgr::GetLangId(), LangMgr::LANG_EN);
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"Start");
	ASSERT_NE(L, nullptr);
	EXPECT_EQ(lua_tinker::get<int>(L, "sound"), 2);
	// The table counts from 0 and the script from 1, so index 1 is the level the script names
	// "L2".
	EXPECT_STREQ(CLevelTable::GetLevelName(1), L"L2") << "the level table is read after the scripts";
	ASSERT_NE(GSManager::msSingleton, nullptr);
	EXPECT_EQ(GSManager::msSingleton->GetCurrentState()->GetStateId(), GS_LOGO);

	app->Update(16);
	app->Render();
	EXPECT_EQ(app->GetTimer()->GetCurrentTime(), 16);

	app->ShutDown();
	EXPECT_EQ(GSManager::msSingleton, nullptr);
	EXPECT_EQ(L, nullptr);
	delete app;
	app = new CApplication(); // for TearDown
	GameStage::Install(*app);
	// This deletes Root as well; the next GetSingletonPtr creates a new one, which has no device
	// until it is given one.
	ReleaseAllSingleton();
	EXPECT_EQ(Root::msSingleton, nullptr);
	Root::GetSingletonPtr()->SetDevice(env.device); // the environment's teardown expects a Root
}

TEST_F(ApplicationTest, WithoutAStageOnlyTheServicesRun)
{
	// The fixture's application already has the game stage, so it is replaced by one without it.
	delete app;
	app = new CApplication();
	Root::GetSingletonPtr()->SetApplication(app);
	writeData();
	ASSERT_TRUE(app->StartUp());
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"Start");
	app->Update(16);
	app->Render();
	EXPECT_EQ(app->GetTimer()->GetCurrentTime(), 16);
	EXPECT_EQ(GSManager::msSingleton, nullptr) << "no state stack without the game above";
	// -1 is the answer when there is no game state to ask.
	EXPECT_EQ(CSoundManager::GetSingletonPtr()->GetGameContext().currentStateId(), -1);
}

TEST_F(ApplicationTest, AFailingStepEndsStartUpCleanly)
{
	const struct
	{
		const char* what;
		const char* file;
		const char* replacement; // nullptr: the file is taken away
	} cases[] = {
	    {"no string table", "data/texts/menustr_en.bin", nullptr},
	    {"a cut string table", "data/texts/menustr_en.bin", "\x02"},
	    {"no script", "data/sound_config.lua", nullptr},
	    {"a script that does not parse", "data/game_config.lua", "game = = 1\n"},
	};
	for (const auto& c : cases)
	{
		// Writes all files anew, so the damage done for the row before is gone and only one file
		// is bad at a time.
		writeData();
		ResourceFailure::Clear();
		std::filesystem::remove(env.dir.path() / c.file);
		if (c.replacement)
			env.write(c.file, c.replacement);
		// InitLua alone accepts a script that does not parse, but StartUp treats it as a failure.
		// The same application is started for every row.
		EXPECT_FALSE(app->StartUp()) << c.what;
		// Why, for the one line the player sees.
		EXPECT_EQ(ResourceFailure::Line().rfind(std::string(c.file) + ": ", 0), 0u)
		    << c.what << ": " << ResourceFailure::Line();
		// Nothing half-started is left: no Lua state, no game state.
		EXPECT_EQ(L, nullptr) << c.what;
		EXPECT_EQ(GSManager::msSingleton, nullptr) << c.what;
	}
	EXPECT_FALSE(GSManager::msSingleton);
}

TEST_F(ApplicationTest, DeviceLanguageCodes)
{
	const struct
	{
		const char* code;
		int id;
		bool unsupported;
	} cases[] = {{"en", 0, false}, {"fr", 1, false}, {"it", 2, false}, {"de", 3, false}, {"es", 4, false},
	             {"ja", 5, false}, {"pt", 0, true},  {"", 0, true},    {"EN", 0, true},  {"en-GB", 0, true}};
	for (const auto& c : cases)
	{
		// Begins with the opposite of the expected answer, so the call has to set the flag in both
		// directions.
		bool unsupported = !c.unsupported;
		// Codes are compared exactly: "EN" and "en-GB" count as unsupported and get English, id 0,
		// like any unknown code.
		EXPECT_EQ(CApplication::LangIdFromDeviceCode(c.code, unsupported), c.id) << c.code;
		EXPECT_EQ(unsupported, c.unsupported) << c.code;
	}
}

TEST_F(ApplicationTest, DetectUpdateMountsTheZipArchivesOfTheUpdateFolder)
{
	// There is no update folder yet, so nothing is found.
	EXPECT_FALSE(app->DetectUpdate());
	env.write("data/update/patch.zip", storedZip("data/patched.txt", "new"));
	// A file that is no archive must not keep the one beside it from being mounted.
	env.write("data/update/notes.txt", "not an archive");
	// The working directory has to be the same afterwards, since relative data paths depend on it.
	const std::string before = env.fs->getWorkingDirectory();
	EXPECT_TRUE(app->DetectUpdate());
	EXPECT_EQ(before, env.fs->getWorkingDirectory());
	zov::io::IReadFile* file = env.fs->createAndOpenFile("data/patched.txt");
	ASSERT_NE(file, nullptr);
	char text[4] = {};
	EXPECT_EQ(file->read(text, 3), 3);
	EXPECT_STREQ(text, "new");
	file->drop();
}

TEST_F(ApplicationTest, SingleStepHoldsTheClockUntilAStepIsAllowed)
{
	gSingleStepEnabled = true;
	gStepForward = false;
	app->Update(16);
	EXPECT_EQ(app->GetTimer()->GetCurrentTime(), 0);
	gStepForward = true;
	app->Update(16);
	EXPECT_EQ(app->GetTimer()->GetCurrentTime(), 16);
	// An allowed step is used up by the update that takes it.
	EXPECT_FALSE(gStepForward);
	gSingleStepEnabled = false;
	app->Update(100);
	// The frame clock limits 100 to 60, so the time goes from 16 to 76.
	EXPECT_EQ(app->GetTimer()->GetCurrentTime(), 76);
}

TEST_F(ApplicationTest, AResourceErrorClosesTheDeviceAndStopsTheFrame)
{
	writeData();
	// The logo state flags a resource error itself without its picture, which
	// the null driver cannot make: a stand-in state keeps the flag clear.
	GSManager::SetStateCreator([](GameStateName name) -> GameState* { return new GSPlaceholder(name); });
	ASSERT_TRUE(app->StartUp());
	// The creator is shared by the whole process; left in place, it would hand placeholders to
	// later cases.
	GSManager::SetStateCreator(nullptr);
	EXPECT_TRUE(env.device->run());
	EXPECT_FALSE(IsResourceError());
	EXPECT_STREQ(ResourceErrorMessage(), "");
	ResourceFailure::Note("data/2d/x.celpack", "missing");
	SetResourceError();
	// The update sees the flag and closes the device, so the device's run() answers false from
	// then on.
	app->Update(16);
	EXPECT_FALSE(env.device->run());
	app->Render(); // draws nothing, does not fail
	// The message names the failure noted last; the first error is the one shown.
	EXPECT_STREQ(ResourceErrorMessage(), "data/2d/x.celpack: missing");
	SetResourceError("data/other.png", "later");
	EXPECT_STREQ(ResourceErrorMessage(), "data/2d/x.celpack: missing");
}

TEST_F(ApplicationTest, SoundComingBackAsksForTheRunningLevelsBankAndMusic)
{
	writeData();
	ASSERT_TRUE(app->StartUp());
	const SoundGameContext& context = CSoundManager::GetSingletonPtr()->GetGameContext();
	// The context holds callables that are empty until something sets them, so they are checked
	// before the first call.
	ASSERT_TRUE(context.levelRunning && context.levelSoundBank && context.levelMusicName);
	EXPECT_FALSE(context.levelRunning());
	{
		// The level lives only inside this block. Its end has to clear the registration, or
		// levelRunning would still answer true below.
		GSLevel level;
		CCurrentLevel::RegisterCurrentLevel(&level);
		CCurrentLevel::m_curLevel_SoundBank = "LEVEL_3";
		CCurrentLevel::m_curLevelBG_Sound = "m_lava";
		EXPECT_TRUE(context.levelRunning());
		EXPECT_EQ(context.levelSoundBank(), "LEVEL_3");
		EXPECT_EQ(context.levelMusicName(), "m_lava");
	}
	EXPECT_FALSE(context.levelRunning()) << "the level is gone";
	// These strings are static and do not go away with the level.
	CCurrentLevel::m_curLevel_SoundBank.clear();
	CCurrentLevel::m_curLevelBG_Sound.clear();
}
