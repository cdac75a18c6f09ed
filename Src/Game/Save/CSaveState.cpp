/*
 * Keeps the progress records in memory and moves record 0 to and from its save file. A change goes
 * into a record and is then flushed: encoded, written through SaveFile unless a damaged file is
 * held at that path, and on success passed to SaveHistory. Reading goes the other way and falls
 * back to a clean record when the file does not decode. Options sit in record 0 too but have their
 * own file, and reading them also applies them to language, controls and sound. Level progress
 * calls are forwarded to a CLevelProgress built for that one call.
 */
#include "Game/Save/CSaveState.h"

#include "Common/Accelerometer.h"
#include "Common/Input/TouchPad.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Common/SignIn.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/CCurrentLevel.h"
#include "Game/CGameTasks.h"
#include "Game/CLevelTable.h"
#include "Game/Save/CLevelProgress.h"
#include "Game/Save/DamagedSave.h"
#include "Game/Save/OptionFileCodec.h"
#include "Game/Save/SaveFile.h"
#include "Game/Save/SaveGameCodec.h"
#include "Game/Save/SaveHistory.h"
#include "Game/Save/TaskSaveError.h"
#include "Sound/CSoundManager.h"

#include <algorithm>
#include <cerrno>
#include <string>

bool g_saveOptWhenQuit = false;

namespace
{
// Far above any real save; a larger file is read only this far.
constexpr std::size_t kMaxSaveBytes = 1 << 20;

// Guards the indexing of m_saveData, which has two entries; the -1 that means every hero in the
// level progress calls does not pass here.
bool ValidPlayer(int player)
{
	return player >= 0 && player < 2;
}

SAVEDATA& Record0()
{
	return CSaveState::m_saveData[0];
}

// Makes lang current with its string table; on failure the previous
// language and its table come back.
void SwitchLanguage(int lang)
{
	const LangMgr::MULTILANG previous = LangMgr::GetLangId();
	if (lang < 0 || lang >= LangMgr::LANG_COUNT)
		return;
	// The same id is not enough: if its menu strings are not loaded, the load below still has to
	// run.
	if (lang == previous && LangMgr::IsStringLoaded(LangMgr::TEXT_MENU))
		return;
	// The id changes before the load because the resource path is built from it, so a failed load
	// has to undo the id as well.
	LangMgr::SetLangId(static_cast<LangMgr::MULTILANG>(lang));
	if (LangMgr::LoadStringRes(LangMgr::GetLangResPath(LangMgr::GetLangId()), LangMgr::TEXT_MENU,
	                           LangMgr::kMenuStringCount))
		return;
	LangMgr::SetLangId(previous);
	LangMgr::LoadStringRes(LangMgr::GetLangResPath(previous), LangMgr::TEXT_MENU, LangMgr::kMenuStringCount);
}
} // namespace

// ---- Save record ----------------------------------------------------------

bool CSaveState::HasSaveGameData()
{
	return Record0().hasSaveData;
}

int CSaveState::GetDifficulty()
{
	return Record0().difficulty;
}

int CSaveState::GetWormCansCollect()
{
	return Record0().wormCansCollect;
}

// Gives a reference into record 0: a change through it counts in memory at once but reaches the
// file only with a later SaveOptionData.
OPTION_DATA& CSaveState::GetOptionData()
{
	return Record0().options;
}

void CSaveState::IncPlayedTimes()
{
	++Record0().options.values[OPTION_DATA::PLAYED_TIMES];
}

// Leaves the options and the level progress alone, so clearing a save does not cost the player the
// settings. The per-level lists end up empty, which is why code that indexes them checks their
// size first.
void CSaveState::CleanGameData(int player)
{
	if (!ValidPlayer(player))
		return;
	SAVEDATA& r = m_saveData[player];
	r.hasSaveData = false;
	r.bestScores.clear();
	r.bestTimes.clear();
	r.lastTimes.clear();
	r.oneUpsCollected.clear();
	r.oneUpsAvailable.clear();
	r.difficulty = DIFFICULTY_NORMAL;
	r.highestMainLevel = 0;
	r.curMainLevel = 0;
	r.reservedInt = 0;
	r.reservedFloat = 0.f;
	r.achievement = ACHIEVEMENT();
	r.wormCansCollect = 0;
}

// Gives the lists their full length of zeros after cleaning. Decode fills only entries that exist,
// and so does the best-score and best-time update after a level, so without this step those values
// would be dropped silently. The level table's counts must be set by then.
void CSaveState::CreateSaveGameData(int player)
{
	if (!ValidPlayer(player))
		return;
	CleanGameData(player);
	SAVEDATA& r = m_saveData[player];
	r.bestScores.assign(CLevelTable::m_mainLevelCount, 0);
	r.oneUpsCollected.assign(CLevelTable::m_mainLevelCount, 0);
	r.oneUpsAvailable.assign(CLevelTable::m_mainLevelCount, 0);
	r.bestTimes.assign(CLevelTable::m_totalLevelNumber, 0);
	r.lastTimes.assign(CLevelTable::m_totalLevelNumber, 0);
	r.hasSaveData = true;
	std::fill(std::begin(r.reserved16), std::end(r.reserved16), 0);
}

// Choosing a difficulty also starts a save when there is none. The value is set after creation
// because creating resets it to normal.
void CSaveState::SaveGameDifficulty(int difficulty)
{
	SAVEDATA& r = Record0();
	if (r.hasSaveData && r.difficulty == difficulty)
		return;
	if (!r.hasSaveData)
		CreateSaveGameData(0);
	r.difficulty = difficulty;
	FlushSaveGameData();
}

void CSaveState::SaveGameCurLevel(int level)
{
	SaveGameCurMainLevel(CLevelTable::GetMainLevelIdByLevel(level));
}

// Only an unlocked main level can become current: with highestMainLevel 4, levels 0 to 4 are
// accepted and 5 is ignored. Asking for the level that is already current returns early and spares
// a file write.
void CSaveState::SaveGameCurMainLevel(int mainLevel)
{
	SAVEDATA& r = Record0();
	if (!r.hasSaveData || mainLevel < 0 || mainLevel > r.highestMainLevel || mainLevel == r.curMainLevel)
		return;
	r.curMainLevel = mainLevel;
	FlushSaveGameData();
}

void CSaveState::SaveGameFinishLevel(int level, int score, float time, int continueLevel, int unlockedLevel,
                                     int player)
{
	if (!ValidPlayer(player) || !m_saveData[player].hasSaveData)
		return;
	SaveGameFinishMainLevel(CLevelTable::GetMainLevelIdByLevel(level), score, time,
	                        CLevelTable::GetMainLevelIdByLevel(continueLevel),
	                        CLevelTable::GetMainLevelIdByLevel(unlockedLevel), player);
}

// Folds one finished run into the record, keeping the better of the old and new values, then
// writes the file. The one-up counts come from the player's running achievement data, so that data
// must still describe this level when the call is made.
void CSaveState::SaveGameFinishMainLevel(int m, int score, float time, int continueMain, int unlockedMain,
                                         int player)
{
	if (!ValidPlayer(player) || !m_saveData[player].hasSaveData)
		return;
	SAVEDATA& r = m_saveData[player];
	const Achievement& a = CAchievements::playersAchievement[player];
	const int seconds = static_cast<int>(time);
	// Rebuilding the list wipes the time of the level finished before, so at most one entry is
	// filled.
	r.lastTimes.assign(CLevelTable::m_totalLevelNumber, 0);
	if (m >= 0 && static_cast<std::size_t>(m) < r.lastTimes.size())
		r.lastTimes[m] = seconds;
	if (m >= 0 && m < CLevelTable::m_mainLevelCount)
	{
		const auto at = static_cast<std::size_t>(m);
		if (at < r.oneUpsCollected.size())
			r.oneUpsCollected[at] = std::max(r.oneUpsCollected[at], a.level1upsCollected);
		if (at < r.oneUpsAvailable.size())
			r.oneUpsAvailable[at] = std::max(r.oneUpsAvailable[at], a.level1upsAvailable);
		// Zero means no time yet: a first run of 95 replaces 0, a later 80 replaces 95, and a 90
		// after that is ignored.
		if (at < r.bestTimes.size() && (seconds < r.bestTimes[at] || r.bestTimes[at] == 0))
			r.bestTimes[at] = seconds;
		if (at < r.bestScores.size())
			r.bestScores[at] = std::max(r.bestScores[at], score);
	}
	// The last three main levels cannot raise the highest one here: with 20 main levels, ids 0 to
	// 16 can. The value only grows, so replaying an early level locks nothing again.
	if (unlockedMain >= 0 && unlockedMain < CLevelTable::m_mainLevelCount - 3 &&
	    unlockedMain > r.highestMainLevel)
		r.highestMainLevel = unlockedMain;
	// Must follow the unlock above, since continuing into the level just unlocked passes the limit
	// only once highestMainLevel has been raised.
	if (continueMain >= 0 && continueMain <= r.highestMainLevel && continueMain != r.curMainLevel)
		r.curMainLevel = continueMain;
	CAchievements::playersAchievement[player].totalTime += time;
	FlushSaveGameData();
}

// Both save files are written through here. A held damaged file has to be moved aside before the
// write, and the history gets the bytes only after the write succeeded. On failure the record in
// memory keeps its values, so a later save can still store them.
bool CSaveState::WriteSaveFile(const char* path, const unsigned char* bytes, unsigned long length,
                               const char* errorText)
{
	// Without a save folder (said once at start) the data stays in memory; no dialog at every save.
	if (!path || !*path)
		return false;
	if (!DamagedSave::MayWrite(path))
	{
		CGameTasks::SaveError(errorText, "the damaged file there could not be set aside");
		return false;
	}
	std::string reason;
	int error = 0;
	if (SaveFile::Write(path, bytes, length, reason, &error))
	{
		SaveHistory::Keep(path, bytes, length);
		return true;
	}
	// A full disk and a used-up quota are both reported as no room, apart from other write
	// failures.
	const bool full = error == ENOSPC || error == EDQUOT;
	CGameTasks::SaveError(errorText, reason.c_str(),
	                      full ? TaskSaveError::NO_ROOM : TaskSaveError::WRITE_FAILED);
	return false;
}

// With no save the file becomes a single 0 byte, which ReadSaveGameData takes as "no save" rather
// than as damage. Once the content is open, every path runs on to close_content, whatever the
// write gave.
bool CSaveState::FlushSaveGameData()
{
	signin::SAVE_SIGN sign{};
	if (!signin::open_content_write(0, "save", &sign, true))
	{
		CGameTasks::SaveError("[save]content_write", nullptr, TaskSaveError::WRITE_FAILED);
		return false;
	}
	bool ok = false;
	if (!Record0().hasSaveData)
	{
		const unsigned char none = 0;
		ok = WriteSaveFile(SAVE_GAME_FILE_NAME, &none, 1, "[save]write");
	}
	else
	{
		std::vector<unsigned char> bytes;
		if (SaveGameCodec::Encode(Record0(), bytes))
			ok = WriteSaveFile(SAVE_GAME_FILE_NAME, bytes.data(), bytes.size(), "[save]write");
		else
			CGameTasks::SaveError("[save]write", "more than 255 levels to store");
	}
	signin::close_content("save", &sign);
	return ok;
}

void CSaveState::ReportDamaged(const std::string& what)
{
	// Only bytes safely set aside may be offered for clearing; otherwise the player is just told.
	const bool kept = DamagedSave::Keep(SAVE_GAME_FILE_NAME, what);
	CGameTasks::SaveError("[save]read", what.c_str(),
	                      kept ? TaskSaveError::DAMAGED : TaskSaveError::ACKNOWLEDGE);
}

void CSaveState::FlushCleanAllSaveData()
{
	for (int player = 0; player < 2; ++player)
		CleanGameData(player);
	FlushSaveGameData();
}

// The first byte decides: 1 is decoded, 0 passes quietly as no save, and any other value or an
// empty file is reported as damaged. A missing file is quiet too. Everything but a full decode
// ends in CleanGameData, so callers do not see half-read progress.
bool CSaveState::ReadSaveGameData()
{
	signin::SAVE_SIGN sign{};
	if (!signin::open_content_read(0, "save", &sign))
		return false;
	std::vector<unsigned char> bytes;
	bool ok = false;
	const bool present = SaveFile::Read(SAVE_GAME_FILE_NAME, bytes, kMaxSaveBytes);
	if (present && !bytes.empty() && bytes[0] == 1)
	{
		// Decode needs the lists at full length. This also sets hasSaveData, which the cleaning
		// below takes back if decoding fails.
		CreateSaveGameData(0);
		ok = SaveGameCodec::Decode(bytes.data(), bytes.size(), CLevelTable::m_mainLevelCount, Record0());
		if (!ok)
			ReportDamaged("the saved progress is cut short or does not decode");
	}
	else if (present && (bytes.empty() || bytes[0] != 0)) // version 0 is the file of no save
		ReportDamaged(bytes.empty() ? "the file is empty" : "unknown version " + std::to_string(bytes[0]));
	if (!ok)
		CleanGameData(0);
	signin::close_content("save", &sign);
	return ok;
}

// ---- Options --------------------------------------------------------------

bool CSaveState::SaveOptionData(const OPTION_DATA& options)
{
	signin::SAVE_SIGN sign{};
	if (!signin::open_content_write(0, "option", &sign, true))
	{
		CGameTasks::SaveError("[save]option:content_write", nullptr, TaskSaveError::WRITE_FAILED);
		return false;
	}
	// Stored before the write, so options whose write fails still hold for this session.
	Record0().options = options;
	Record0().hasOptions = true;
	const auto bytes = OptionFileCodec::Encode(options);
	const bool ok = WriteSaveFile(SAVE_OPTION_FILE_NAME, bytes.data(), bytes.size(), "[save]option:write");
	signin::close_content("option", &sign);
	return ok;
}

// A missing file and an unreadable one both lead to the defaults, but only a file that is present
// is set aside. Decoding goes into a local, so another version leaves the options in memory
// untouched.
bool CSaveState::ReadOptionData()
{
	signin::SAVE_SIGN sign{};
	if (!signin::open_content_read(0, "option", &sign))
		return false;
	std::vector<unsigned char> bytes;
	OPTION_DATA decoded;
	const bool present = SaveFile::Read(SAVE_OPTION_FILE_NAME, bytes, OptionFileCodec::kFileSize);
	const OptionFileCodec::Result result =
	    present ? OptionFileCodec::Decode(bytes.data(), bytes.size(), decoded) : OptionFileCodec::UNREADABLE;
	if (present && result != OptionFileCodec::DECODED)
		DamagedSave::Keep(SAVE_OPTION_FILE_NAME, result == OptionFileCodec::OTHER_VERSION
		                                             ? "unknown version " + std::to_string(bytes[0])
		                                             : "the file is empty or cut short");
	OPTION_DATA& o = Record0().options;
	CSoundManager* sound = CSoundManager::msSingleton;
	if (result == OptionFileCodec::DECODED)
	{
		// The codec does not check the language. SwitchLanguage ignores an id out of range and
		// goes back when the strings do not load, so the id in force afterwards is the one
		// recorded.
		SwitchLanguage(decoded.values[OPTION_DATA::LANGUAGE]);
		decoded.values[OPTION_DATA::LANGUAGE] = static_cast<std::int16_t>(LangMgr::GetLangId());
		o = decoded;
		touchpad_mode = o.values[OPTION_DATA::CONTROL_MODE];
		// Stored 0 to 1000 becomes -0.5 to 0.5, so 750 gives 0.25; SaveGameOptions does the
		// reverse.
		SetMotionSensor(o.values[OPTION_DATA::MOTION_SENSOR] / 1000.f - 0.5f);
		SetReorientationEnabled(o.values[OPTION_DATA::REORIENTATION] != 0);
		if (sound && sound->IsStarted())
		{
			sound->SetSFXVolume(o.values[OPTION_DATA::SFX_VOLUME] / 1000.f);
			sound->SetBGMVolume(o.values[OPTION_DATA::BGM_VOLUME] / 1000.f);
		}
	}
	else if (result == OptionFileCodec::UNREADABLE)
	{
		o.values[OPTION_DATA::SFX_VOLUME] = 0;
		o.values[OPTION_DATA::BGM_VOLUME] = 0;
		o.values[OPTION_DATA::CONTROL_MODE] = 0;
		o.values[OPTION_DATA::LANGUAGE] = static_cast<std::int16_t>(LangMgr::GetLangId());
		o.values[OPTION_DATA::MOTION_SENSOR] = 500;
		o.values[OPTION_DATA::REORIENTATION] = 1;
		touchpad_mode = 0;
		if (sound)
		{
			sound->SetSFXVolume(1.f);
			sound->SetBGMVolume(1.f);
		}
	}
	signin::close_content("option", &sign);
	return result == OptionFileCodec::DECODED;
}

// Starts from a copy of the stored options so that PLAYED_TIMES, which nothing below supplies,
// survives the save. The sound manager must exist when this is called.
void SaveGameOptions()
{
	OPTION_DATA o = CSaveState::GetOptionData();
	CSoundManager* sound = CSoundManager::GetSingletonPtr();
	o.values[OPTION_DATA::BGM_VOLUME] = static_cast<std::int16_t>(sound->GetBGMVolume() * 1000.f);
	o.values[OPTION_DATA::SFX_VOLUME] = static_cast<std::int16_t>(sound->GetSFXVolume() * 1000.f);
	o.values[OPTION_DATA::CONTROL_MODE] = static_cast<std::int16_t>(touchpad_mode);
	o.values[OPTION_DATA::MOTION_SENSOR] = static_cast<std::int16_t>((GetMotionSensor() + 0.5f) * 1000.f);
	o.values[OPTION_DATA::REORIENTATION] = IsReorientationEnabled() ? 1 : 0;
	o.values[OPTION_DATA::LANGUAGE] = static_cast<std::int16_t>(LangMgr::GetLangId());
	CSaveState::SaveOptionData(o);
}

// ---- Level progress: kept in the first save record ------------------------

void CSaveState::SaveCheckPoint(int player, const MAINPLAYER_CHECK_POINT* point)
{
	// The helper holds just a reference to the record and the level pointer, so each call works
	// with the players CCurrentLevel gives at that moment.
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).SaveCheckPoint(player, point);
}

void CSaveState::LoadCheckPoint(int player)
{
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).LoadCheckPoint(player);
}

bool CSaveState::IsCheckPointActivated(int id, int player)
{
	return CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).IsCheckPointActivated(id, player);
}

void CSaveState::CleanCheckPointData(int player)
{
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).CleanCheckPointData(player);
}

void CSaveState::SaveRebirthPoint(int player, const MAINPLAYER_REBIRTH_POINT* point)
{
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).SaveRebirthPoint(player, point);
}

void CSaveState::LoadRebirthPoint(int player)
{
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).LoadRebirthPoint(player);
}

zov::core::vector2df CSaveState::GetRebirthPoint(int player)
{
	return CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).GetRebirthPoint(player);
}

int CSaveState::GetRebirthPointTime(int player)
{
	return CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).GetRebirthPointTime(player);
}

void CSaveState::CleanRebirthPointData()
{
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).CleanRebirthPointData();
}

// SaveGameCodec::Encode writes no checkpoints, rebirth points or statues, so what is kept here
// does not reach "game.sav".
void CSaveState::SaveLevelData(bool resetCounter)
{
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).SaveLevelData(resetCounter);
}

void CSaveState::LoadLevelData(bool restoreCounter)
{
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).LoadLevelData(restoreCounter);
}

void CSaveState::CleanLevelData()
{
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).CleanLevelData();
}

void CSaveState::ResetPlayerData(int player)
{
	CLevelProgress(m_saveData[0], CCurrentLevel::GetLevelPlayers()).ResetPlayerData(player);
}
