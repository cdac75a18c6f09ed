#pragma once
// The player's progress record and options as kept in memory and in the save
// files: creating, updating, writing and reading them, and the heroes'
// progress through the level being played, kept in the first record.
#include "Game/Save/SaveData.h"
#include "core/vector2d.h"

#include <string>

enum GAME_DIFFICULTY
{
	DIFFICULTY_EASY = 0,
	DIFFICULTY_NORMAL = 1,
	DIFFICULTY_HARD = 2,
	DIFFICULTY_ORIGINAL = 3,
};

// Save the options when the application terminates (set by the menus).
extern bool g_saveOptWhenQuit;

// Collects the current options (volumes, control mode, language, motion
// sensor, reorientation) and saves them.
void SaveGameOptions();

class CSaveState
{
public:
	CSaveState() = delete;

	// ---- Save record -----------------------------------------------------
	static bool HasSaveGameData();
	static int GetDifficulty();
	static int GetWormCansCollect();
	static OPTION_DATA& GetOptionData();
	static void IncPlayedTimes();
	static void CleanGameData(int player);
	static void CreateSaveGameData(int player);
	static void SaveGameDifficulty(int difficulty);
	static void SaveGameCurLevel(int level);
	static void SaveGameCurMainLevel(int mainLevel);
	static void SaveGameFinishLevel(int level, int score, float time, int continueLevel, int unlockedLevel,
	                                int player);
	static void SaveGameFinishMainLevel(int mainLevel, int score, float time, int continueMain,
	                                    int unlockedMain, int player);
	// Writes "game.sav" from record 0; false (and a save-error task) on failure.
	static bool FlushSaveGameData();
	// Reads "game.sav" into record 0; false when it gave the clean record.
	static bool ReadSaveGameData();
	// Both records start afresh and "game.sav" is written from the clean one.
	static void FlushCleanAllSaveData();
	static void SaveGameFinishSubLevel(int /*level*/, int /*score*/, float /*time*/) {}

	// ---- Options ---------------------------------------------------------
	static bool SaveOptionData(const OPTION_DATA& options);
	// False when the file was missing or unreadable (defaults applied) or of
	// another version (nothing changed).
	static bool ReadOptionData();

	// ---- Checkpoints, rebirth points, hero status (player -1: all) --------
	static void SaveCheckPoint(int player, const MAINPLAYER_CHECK_POINT* point);
	static void LoadCheckPoint(int player);
	static bool IsCheckPointActivated(int id, int player);
	static void CleanCheckPointData(int player);
	static void SaveRebirthPoint(int player, const MAINPLAYER_REBIRTH_POINT* point);
	static void LoadRebirthPoint(int player);
	static zov::core::vector2df GetRebirthPoint(int player);
	static int GetRebirthPointTime(int player);
	static void CleanRebirthPointData();
	static void SaveLevelData(bool resetCounter);
	static void LoadLevelData(bool restoreCounter);
	static void CleanLevelData();
	static void ResetPlayerData(int player);

	inline static SAVEDATA m_saveData[2];

private:
	// Sets the damaged "game.sav" aside and tells the player.
	static void ReportDamaged(const std::string& what);
	static bool WriteSaveFile(const char* path, const unsigned char* bytes, unsigned long length,
	                          const char* errorText);
};
