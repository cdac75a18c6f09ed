/*
 * Takes the saved game from the record in memory to the bytes on disk and back, and checks what
 * remains when a step fails. Tests set the level counts first, since these size the record's
 * arrays, then fill m_saveData[0], flush it and look at the file directly or through
 * ReadSaveGameData. Failures come from damaged bytes, from folders placed where a file should go,
 * or from replaced entries in SaveFile::SystemCalls. The record, the task list and the call table
 * are global, so loops release the tasks and put the calls back between rounds.
 */
#include "Game/Achievements/CAchievements.h"
#include "Game/CGameTasks.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/SaveFile.h"
#include "Game/Save/SaveGameCodec.h"
#include "Game/Save/TaskSaveError.h"

#include "../GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

using qm_test::SaveFolder;
using qm_test::SetLevelCounts;

namespace
{
void putInt32(std::string& out, int32_t v)
{
	for (int i = 0; i < 4; ++i)
		out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}

// Reads four bytes starting at position at, low byte first; at + 3 must lie inside s. The step
// through unsigned char keeps a byte such as the E8 of 1000 (E8 03) from being sign-extended over
// the higher bytes.
int32_t get32(const std::string& s, std::size_t at)
{
	uint32_t v = 0;
	for (int i = 0; i < 4; ++i)
		v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
	return static_cast<int32_t>(v);
}

// A record with a value in every field the file carries.
void FillRecord()
{
	// This sizes the arrays from the level counts, so SetLevelCounts has to come first, with at
	// least 4 levels because lastTimes[3] is set below.
	CSaveState::CreateSaveGameData(0);
	SAVEDATA& r = CSaveState::m_saveData[0];
	r.highestMainLevel = 5;
	r.curMainLevel = 4;
	r.difficulty = 2;
	r.wormCansCollect = 9;
	r.achievement.counters[0] = 77;
	r.reservedInt = -3;
	// The file holds this as a whole number, so a fraction would not come back.
	r.reservedFloat = 8.f;
	for (std::size_t i = 0; i < r.bestScores.size(); ++i)
	{
		r.bestScores[i] = 1000 + static_cast<int>(i);
		r.oneUpsCollected[i] = static_cast<int>(i);
		r.oneUpsAvailable[i] = 2 * static_cast<int>(i);
	}
	for (std::size_t i = 0; i < r.bestTimes.size(); ++i)
		r.bestTimes[i] = 90000 + static_cast<int>(i);
	r.lastTimes[3] = 4321;
	r.reserved16[0] = 1;
	r.reserved16[2] = 65535;
}
} // namespace

TEST(SaveGame, NewGameWritesTheFieldsInOrderAndReadsBackEqual)
{
	SaveFolder folder;
	SetLevelCounts(12, 40);
	FillRecord();
	ASSERT_TRUE(CSaveState::FlushSaveGameData());
	const std::string bytes = SaveFolder::read(folder.gamePath());
	// 36 fixed bytes, 4 for each of the 12 best scores, 8 for the best and last time of each of
	// the 40 levels, and 8 for each of the 12 one-up pairs: 36 + 48 + 320 + 96 = 500.
	ASSERT_EQ(500u, bytes.size());
	// Version 1, highest main level 5, current one 4, difficulty 2, 9 worm cans, and the number of
	// achievement counters, 1.
	EXPECT_EQ(std::string("\x01\x05\x04\x02\x09\x01", 6), bytes.substr(0, 6));
	EXPECT_EQ(77, get32(bytes, 6));
	EXPECT_EQ(-3, get32(bytes, 10));
	EXPECT_EQ(12, bytes[14]);
	EXPECT_EQ(1000, get32(bytes, 15));
	EXPECT_EQ(1011, get32(bytes, 15 + 44));
	EXPECT_EQ(8, get32(bytes, 63));
	EXPECT_EQ(40, bytes[67]);
	EXPECT_EQ(90000, get32(bytes, 68));
	// The last times follow the 40 * 4 = 160 bytes of best times; level 3 is 12 bytes further.
	EXPECT_EQ(4321, get32(bytes, 68 + 160 + 12));
	EXPECT_EQ(1, get32(bytes, 388));
	EXPECT_EQ(65535, get32(bytes, 396));
	EXPECT_EQ(12, get32(bytes, 400));
	// Collected and available one-ups are stored in pairs of 8 bytes, so pair 11 starts at 404 +
	// 88 and holds 11 and 22.
	EXPECT_EQ(11, get32(bytes, 404 + 88));
	EXPECT_EQ(22, get32(bytes, 404 + 92));
	EXPECT_TRUE(CGameTasks::FindTaskByTag(TaskSaveError::kTag) == nullptr);

	const SAVEDATA written = CSaveState::m_saveData[0];
	CSaveState::CleanGameData(0);
	ASSERT_TRUE(CSaveState::ReadSaveGameData());
	const SAVEDATA& r = CSaveState::m_saveData[0];
	EXPECT_TRUE(r.hasSaveData);
	EXPECT_EQ(written.highestMainLevel, r.highestMainLevel);
	EXPECT_EQ(written.curMainLevel, r.curMainLevel);
	EXPECT_EQ(written.difficulty, r.difficulty);
	EXPECT_EQ(written.wormCansCollect, r.wormCansCollect);
	EXPECT_EQ(written.achievement.counters[0], r.achievement.counters[0]);
	EXPECT_EQ(written.reservedInt, r.reservedInt);
	EXPECT_EQ(written.reservedFloat, r.reservedFloat);
	EXPECT_EQ(written.bestScores, r.bestScores);
	EXPECT_EQ(written.bestTimes, r.bestTimes);
	EXPECT_EQ(written.lastTimes, r.lastTimes);
	EXPECT_EQ(written.oneUpsCollected, r.oneUpsCollected);
	EXPECT_EQ(written.oneUpsAvailable, r.oneUpsAvailable);
	EXPECT_EQ(65535, r.reserved16[2]);
}

TEST(SaveGame, NoGameInProgressIsTheSingleByteZero)
{
	SaveFolder folder;
	SetLevelCounts(2, 4);
	ASSERT_TRUE(CSaveState::FlushSaveGameData());
	// The 0 stands where the version would be; reading it gives false without treating the file as
	// damaged.
	EXPECT_EQ(std::string(1, '\0'), SaveFolder::read(folder.gamePath()));
	EXPECT_FALSE(CSaveState::ReadSaveGameData());
	EXPECT_FALSE(CSaveState::HasSaveGameData());
	EXPECT_FALSE(std::filesystem::exists(folder.gamePath() + ".bad")) << "no save is no damage";
}

TEST(SaveGame, AFailingWriteFsyncOrRenameKeepsTheOldFilesAndLeavesNoTemporary)
{
	using Calls = SaveFile::Calls;
	// The errno of the failed call picks the dialog: ENOSPC and EDQUOT mean no room, EIO and
	// EACCES a failed write. A write that returns 0 makes no progress and sets no errno; it has to
	// count as a failure too, not as a reason to retry for ever. In the lambdas the comma operator
	// sets errno and then returns -1.
	const struct
	{
		const char* step;
		void (*breakIt)(Calls&);
		int kind; // what the dialog offers
	} cases[] = {
	    {"write",
	     [](Calls& c)
	     { c.write = [](int, const void*, std::size_t) -> ssize_t { return errno = ENOSPC, -1; }; },
	     TaskSaveError::NO_ROOM},
	    {"write",
	     [](Calls& c)
	     { c.write = [](int, const void*, std::size_t) -> ssize_t { return errno = EDQUOT, -1; }; },
	     TaskSaveError::NO_ROOM},
	    {"write", [](Calls& c) { c.write = [](int, const void*, std::size_t) -> ssize_t { return 0; }; },
	     TaskSaveError::WRITE_FAILED},
	    {"sync", [](Calls& c) { c.fsync = [](int) { return errno = EIO, -1; }; },
	     TaskSaveError::WRITE_FAILED},
	    {"sync", [](Calls& c) { c.fsync = [](int) { return errno = ENOSPC, -1; }; }, TaskSaveError::NO_ROOM},
	    {"rename", [](Calls& c) { c.rename = [](const char*, const char*) { return errno = EACCES, -1; }; },
	     TaskSaveError::WRITE_FAILED},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.step);
		SaveFolder folder;
		SetLevelCounts(2, 4);
		// Both files must exist before the calls break, or there would be no old contents to
		// compare.
		CSaveState::SaveGameDifficulty(DIFFICULTY_HARD);
		ASSERT_TRUE(CSaveState::SaveOptionData(CSaveState::GetOptionData()));
		const std::string game = SaveFolder::read(folder.gamePath());
		const std::string options = SaveFolder::read(folder.optionPath());

		c.breakIt(SaveFile::SystemCalls());
		// What a new game from the menu saves, then the options at quit.
		CSaveState::CleanGameData(0);
		EXPECT_FALSE(CSaveState::FlushSaveGameData());
		CSaveState::SaveGameDifficulty(DIFFICULTY_EASY);
		EXPECT_FALSE(CSaveState::SaveOptionData(CSaveState::GetOptionData()));
		// The table is shared by the whole program, so it is restored before the checks below, one
		// of which can leave the test early.
		SaveFile::SystemCalls() = Calls();

		EXPECT_EQ(game, SaveFolder::read(folder.gamePath()));
		EXPECT_EQ(options, SaveFolder::read(folder.optionPath()));
		std::vector<std::string> names;
		for (const auto& entry : std::filesystem::directory_iterator(folder.dir.path()))
			names.push_back(entry.path().filename().string());
		// The order of a directory listing is unspecified. Just the two saves may be left: no .tmp
		// from the failed attempt and no .bad.
		std::sort(names.begin(), names.end());
		EXPECT_EQ((std::vector<std::string>{"game.sav", "option.sav"}), names);
		auto* task = static_cast<TaskSaveError*>(CGameTasks::FindTaskByTag(TaskSaveError::kTag));
		ASSERT_NE(nullptr, task);
		EXPECT_NE(std::wstring::npos,
		          task->GetMessage().find(std::wstring(c.step, c.step + std::strlen(c.step))))
		    << "the message says which step failed";
		EXPECT_EQ(c.kind, task->GetKind());
		// Otherwise the next round would find this round's task.
		CGameTasks::ReleaseAllTasks();
	}
}

TEST(SaveGame, WithoutASaveFolderNothingIsWrittenAnywhereAndNoDialogNags)
{
	zov::test::ScopedTempDir cwd;
	const std::filesystem::path before = std::filesystem::current_path();
	// The program stands in an empty folder, so a file written to a relative path would show up in
	// it at the end.
	std::filesystem::current_path(cwd.path());
	SetSaveFolder("");
	SetLevelCounts(2, 4);
	CSaveState::SaveGameDifficulty(DIFFICULTY_HARD);
	EXPECT_FALSE(CSaveState::SaveOptionData(CSaveState::GetOptionData()));
	EXPECT_EQ(DIFFICULTY_HARD, CSaveState::GetDifficulty()) << "the game goes on from memory";
	EXPECT_EQ(nullptr, CGameTasks::FindTaskByTag(TaskSaveError::kTag));
	EXPECT_FALSE(CSaveState::ReadSaveGameData());
	// Leave the folder before cwd goes out of scope and removes it.
	std::filesystem::current_path(before);
	EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
}

TEST(SaveGame, StoredLevelsBeyondTheTableReadAsTheLastMainLevel)
{
	SaveFolder folder;
	SetLevelCounts(12, 40);
	FillRecord();
	ASSERT_TRUE(CSaveState::FlushSaveGameData());
	std::string bytes = SaveFolder::read(folder.gamePath());
	// The last main level is 11. 200 is far beyond it and negative as a signed char, while 12 is
	// the first value too high; both read as 11.
	bytes[1] = static_cast<char>(200);
	bytes[2] = static_cast<char>(12);
	bytes[3] = static_cast<char>(7);
	SaveFolder::write(folder.gamePath(), bytes);
	ASSERT_TRUE(CSaveState::ReadSaveGameData());
	EXPECT_EQ(11, CSaveState::m_saveData[0].highestMainLevel);
	EXPECT_EQ(11, CSaveState::m_saveData[0].curMainLevel);
	EXPECT_EQ(1, CSaveState::GetDifficulty()) << "a difficulty outside 0-3 reads as normal";
}

TEST(SaveGame, LongerArraysInTheFileAreReadAndDropped)
{
	SaveFolder folder;
	SetLevelCounts(4, 6);
	FillRecord();
	ASSERT_TRUE(CSaveState::FlushSaveGameData());
	// The file was written with 4 main levels and 6 levels. The counts stored in it, not the
	// current ones, say how many entries to step over; otherwise the fields after the first array
	// would be read from the wrong place. The stored highest main level of 5 becomes 1, the last
	// of two.
	SetLevelCounts(2, 3);
	ASSERT_TRUE(CSaveState::ReadSaveGameData());
	const SAVEDATA& r = CSaveState::m_saveData[0];
	EXPECT_EQ((std::vector<int>{1000, 1001}), r.bestScores);
	EXPECT_EQ((std::vector<int>{90000, 90001, 90002}), r.bestTimes);
	EXPECT_EQ((std::vector<int>{0, 1}), r.oneUpsCollected);
	EXPECT_EQ(1, r.highestMainLevel);
}

TEST(SaveGame, DamagedFilesGiveTheCleanRecord)
{
	SaveFolder folder;
	SetLevelCounts(3, 5);
	FillRecord();
	std::vector<unsigned char> good;
	ASSERT_TRUE(SaveGameCodec::Encode(CSaveState::m_saveData[0], good));
	const std::string whole(good.begin(), good.end());

	std::vector<std::string> damaged;
	for (std::size_t cut = 0; cut < whole.size(); ++cut)
		damaged.push_back(whole.substr(0, cut));
	std::string version2 = whole;
	version2[0] = 2;
	damaged.push_back(version2);
	std::string manyCounters = whole;
	// Byte 5 counts the achievement counters: 255 of them need 1020 bytes, while the whole file
	// has 36 + 12 + 40 + 24 = 112.
	manyCounters[5] = static_cast<char>(255);
	damaged.push_back(manyCounters);
	std::string manyPairs = whole.substr(0, whole.size() - 24);
	putInt32(manyPairs, 0x7fffffff);
	damaged.push_back(manyPairs);
	std::string negativePairs = whole.substr(0, whole.size() - 24);
	putInt32(negativePairs, -1);
	damaged.push_back(negativePairs);

	for (const std::string& bytes : damaged)
	{
		// Filled again each round, so the empty record found after the read cannot be left over
		// from the round before.
		FillRecord();
		SaveFolder::write(folder.gamePath(), bytes);
		EXPECT_FALSE(CSaveState::ReadSaveGameData()) << bytes.size() << " bytes";
		const SAVEDATA& r = CSaveState::m_saveData[0];
		EXPECT_FALSE(r.hasSaveData);
		EXPECT_TRUE(r.bestScores.empty());
		EXPECT_EQ(1, r.difficulty);
		EXPECT_EQ(0, r.highestMainLevel);
		// The player's bytes are kept aside before anything can write over them.
		EXPECT_EQ(bytes, SaveFolder::read(folder.gamePath() + ".bad")) << bytes.size() << " bytes";
		EXPECT_FALSE(std::filesystem::exists(folder.gamePath()));
		auto* task = static_cast<TaskSaveError*>(CGameTasks::FindTaskByTag(TaskSaveError::kTag));
		ASSERT_NE(nullptr, task) << "the player is told";
		EXPECT_EQ(TaskSaveError::DAMAGED, task->GetKind());
		CGameTasks::ReleaseAllTasks();
	}
	// A new game then writes a sound file; the damaged one stays aside.
	CSaveState::SaveGameDifficulty(DIFFICULTY_HARD);
	// The memory is emptied, so the difficulty checked below must come from the file.
	CSaveState::CleanGameData(0);
	EXPECT_TRUE(CSaveState::ReadSaveGameData());
	EXPECT_EQ(DIFFICULTY_HARD, CSaveState::GetDifficulty());
	EXPECT_EQ(damaged.back(), SaveFolder::read(folder.gamePath() + ".bad"));

	std::filesystem::remove(folder.gamePath());
	FillRecord();
	EXPECT_FALSE(CSaveState::ReadSaveGameData());
	EXPECT_FALSE(CSaveState::HasSaveGameData());
	EXPECT_FALSE(std::filesystem::exists(folder.gamePath()));
}

TEST(SaveGame, MoreThan255LevelsIsASaveErrorAndWritesNothing)
{
	SaveFolder folder;
	// The number of levels is stored in one byte, so 300 does not fit, and the record is refused
	// before a file is made.
	SetLevelCounts(3, 300);
	CSaveState::CreateSaveGameData(0);
	EXPECT_FALSE(CSaveState::FlushSaveGameData());
	EXPECT_FALSE(std::filesystem::exists(folder.gamePath()));
	auto* task = static_cast<TaskSaveError*>(CGameTasks::FindTaskByTag(TaskSaveError::kTag));
	ASSERT_NE(nullptr, task);
	EXPECT_EQ(TaskSaveError::ACKNOWLEDGE, task->GetKind()) << "another device holds no more levels";
}

TEST(SaveGame, AFailedWriteKeepsTheOldFileAndHoldsTheGameUntilAcknowledged)
{
	SaveFolder folder;
	SetLevelCounts(2, 4);
	CSaveState::SaveGameDifficulty(DIFFICULTY_EASY);
	const std::string before = SaveFolder::read(folder.gamePath());
	ASSERT_EQ(36u + 4 * 2 + 8 * 4 + 8 * 2, before.size());

	// The temporary file cannot be made: its name is taken by a folder.
	std::filesystem::create_directory(folder.gamePath() + ".tmp");
	CSaveState::SaveGameDifficulty(DIFFICULTY_HARD);
	CSaveState::SaveGameDifficulty(DIFFICULTY_EASY);
	EXPECT_EQ(before, SaveFolder::read(folder.gamePath()));
	EXPECT_EQ(DIFFICULTY_EASY, CSaveState::GetDifficulty()) << "memory keeps what was asked";
	ASSERT_EQ(1u, CGameTasks::m_tasksError.size()) << "one save-error task for both failures";
	auto* task = static_cast<TaskSaveError*>(CGameTasks::FindTaskByTag(TaskSaveError::kTag));
	ASSERT_NE(nullptr, task);
	EXPECT_STREQ("[save]write", task->GetMessageTag());
	EXPECT_NE(std::wstring::npos, task->GetMessage().find(L"game.sav"));
	EXPECT_TRUE(CGameTasks::UpdateTask()) << "the game state stands still";
	// Asked twice, because the hold has to last longer than a single update.
	EXPECT_TRUE(CGameTasks::UpdateTask());
}

TEST(SaveGame, FinishingLevelsKeepsBestsAndUnlocksBelowTheLastThree)
{
	SaveFolder folder;
	SetLevelCounts(12, 40);
	CSaveState::SaveGameDifficulty(DIFFICULTY_NORMAL);
	// The fifth argument is the main level being unlocked: 4 and 8 raise the highest one, while 9
	// is refused because it is one of the last three, 9 to 11.
	CSaveState::SaveGameFinishMainLevel(3, 500, 90.f, 3, 4, 0);
	CSaveState::SaveGameFinishMainLevel(3, 400, 80.f, 3, 8, 0);
	CSaveState::SaveGameFinishMainLevel(3, 450, 85.f, 3, 9, 0);
	const SAVEDATA& r = CSaveState::m_saveData[0];
	EXPECT_EQ(80, r.bestTimes[3]);
	EXPECT_EQ(500, r.bestScores[3]);
	EXPECT_EQ(8, r.highestMainLevel) << "main level 9 = 12 - 3 is not recorded";
	EXPECT_EQ(3, r.curMainLevel);
	// Each finish starts the last times afresh, so the table holds the latest run alone, 85 at
	// level 3.
	std::vector<int> last(40, 0);
	last[3] = 85;
	EXPECT_EQ(last, r.lastTimes);
	// All three runs count, not the best alone: 90 + 80 + 85 = 255.
	EXPECT_FLOAT_EQ(255.f, CAchievements::playersAchievement[0].totalTime);

	// A finished level outside the table touches no array.
	CSaveState::SaveGameFinishMainLevel(50, 9999, 1.f, 50, 50, 0);
	EXPECT_EQ(std::vector<int>(40, 0), r.lastTimes);
	CSaveState::SaveGameFinishMainLevel(3, 1, 1.f, 0, 0, 7);

	CSaveState::ReadSaveGameData();
	EXPECT_EQ(80, CSaveState::m_saveData[0].bestTimes[3]);
	EXPECT_EQ(8, CSaveState::m_saveData[0].highestMainLevel);
}

TEST(SaveGame, CurrentMainLevelOnlyWithinTheUnlockedOnes)
{
	SaveFolder folder;
	SetLevelCounts(6, 12);
	CSaveState::SaveGameCurMainLevel(1);
	EXPECT_FALSE(CSaveState::HasSaveGameData()) << "no game in progress: nothing happens";
	CSaveState::SaveGameDifficulty(DIFFICULTY_HARD);
	// Set by hand so that 2 is allowed and 3 is the first one still locked.
	CSaveState::m_saveData[0].highestMainLevel = 2;
	CSaveState::SaveGameCurLevel(4); // level 4 belongs to main level 2
	EXPECT_EQ(2, CSaveState::m_saveData[0].curMainLevel);
	CSaveState::SaveGameCurMainLevel(3);
	EXPECT_EQ(2, CSaveState::m_saveData[0].curMainLevel);
	CSaveState::ReadSaveGameData();
	EXPECT_EQ(2, CSaveState::m_saveData[0].curMainLevel);
	EXPECT_EQ(DIFFICULTY_HARD, CSaveState::GetDifficulty());
}

TEST(SaveGame, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver)
{
	const struct
	{
		const char* name;
		bool options;
	} cases[] = {{"progress", false}, {"options", true}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		SaveFolder folder;
		SetLevelCounts(2, 4);
		const std::string path = c.options ? folder.optionPath() : folder.gamePath();
		const std::string damaged = c.options ? std::string("\x07\x01", 2) : std::string("\x09", 1);
		SaveFolder::write(path, damaged);
		// The name it would be kept under is taken by a folder with a file in it.
		std::filesystem::create_directory(path + ".bad");
		SaveFolder::write(path + ".bad/other", "x");
		auto save = [&c]
		{
			if (c.options)
				return CSaveState::SaveOptionData(CSaveState::m_saveData[0].options);
			// Without a game in progress the flush would write just the single byte 0.
			CSaveState::CreateSaveGameData(0);
			return CSaveState::FlushSaveGameData();
		};
		if (c.options)
			CSaveState::ReadOptionData();
		else
			EXPECT_FALSE(CSaveState::ReadSaveGameData());
		// The read may have left its own task; it goes, so the one found below has to come from
		// the save.
		CGameTasks::ReleaseAllTasks();

		EXPECT_FALSE(save());
		EXPECT_EQ(damaged, SaveFolder::read(path)) << "the player's bytes stay";
		auto* task = static_cast<TaskSaveError*>(CGameTasks::FindTaskByTag(TaskSaveError::kTag));
		ASSERT_NE(nullptr, task) << "the player is told";
		EXPECT_NE(std::wstring::npos, task->GetMessage().find(L"could not be set aside"));
		CGameTasks::ReleaseAllTasks();

		// Once the way is free, the next save sets it aside first.
		std::filesystem::remove_all(path + ".bad");
		EXPECT_TRUE(save());
		EXPECT_EQ(damaged, SaveFolder::read(path + ".bad"));
		EXPECT_NE(damaged, SaveFolder::read(path));
		CGameTasks::ReleaseAllTasks();
	}
}

// A long run's saves can be checked afterwards: with a trail folder named,
// every save written leaves a numbered copy as it was at that moment; a save
// that fails leaves none, and without the variable nothing is copied.
TEST(SaveGame, ATrailFolderKeepsACopyOfEachSaveInTheOrderWritten)
{
	SaveFolder folder;
	SetLevelCounts(12, 40);
	const std::filesystem::path trail = std::filesystem::path(folder.gamePath()).parent_path() / "trail";
	setenv("QUILLMOTH_SAVE_HISTORY", trail.c_str(), 1);
	CSaveState::SaveGameDifficulty(DIFFICULTY_NORMAL);
	const std::string first = SaveFolder::read(folder.gamePath());
	CSaveState::SaveGameFinishMainLevel(3, 500, 90.f, 3, 4, 0);
	const std::string second = SaveFolder::read(folder.gamePath());
	// With rename failing, the save never takes the place of the old file, so no copy numbered
	// 0003 may appear.
	SaveFile::SystemCalls().rename = [](const char*, const char*) { return -1; };
	CSaveState::SaveGameFinishMainLevel(4, 600, 70.f, 4, 5, 0);
	SaveFile::SystemCalls() = SaveFile::Calls();
	// The variable is set for the whole process, so it has to go before other tests save.
	unsetenv("QUILLMOTH_SAVE_HISTORY");
	CSaveState::SaveGameFinishMainLevel(5, 700, 60.f, 5, 6, 0);

	ASSERT_FALSE(first.empty());
	ASSERT_NE(first, second);
	EXPECT_EQ(SaveFolder::read((trail / "0001-game.sav").string()), first);
	EXPECT_EQ(SaveFolder::read((trail / "0002-game.sav").string()), second);
	EXPECT_FALSE(std::filesystem::exists(trail / "0003-game.sav"));
}
