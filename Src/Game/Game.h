#pragma once
// The game's memory of the level table, of the level being played and of the
// player's progress: static members only. Level side in Game.cpp, saves and
// options in GameSave.cpp, achievements in GameAchievement.cpp, the task queue
// in GameTasks.cpp.
#include "Game/Achievements/Achievement.h"
#include "Game/Save/SaveData.h"
#include "core/vector2d.h"

#include <list>
#include <map>
#include <string>
#include <vector>

class GSLevel;
class CLinePhysics;
class GameTaskInterface;
class ILevelPlayers;
class IActorPools;

enum LEVEL_TYPE
{
	LEVEL_TYPE_NONE = 0,
	LEVEL_TYPE_NORMAL = 1,
	LEVEL_TYPE_SPACE_RACE = 2,
	LEVEL_TYPE_BUNGEE = 3,
	LEVEL_TYPE_FALL = 4,
	LEVEL_TYPE_NO_PAUSE = 5,
};

enum BACKGROUND_TYPE
{
	BACKGROUND_TYPE_PARALLAX = 1,
	BACKGROUND_TYPE_SWAY = 2,
	BACKGROUND_TYPE_LIGHTNING = 3,
	BACKGROUND_TYPE_THORN = 4,
};

enum GAME_DIFFICULTY
{
	DIFFICULTY_EASY = 0,
	DIFFICULTY_NORMAL = 1,
	DIFFICULTY_HARD = 2,
	DIFFICULTY_ORIGINAL = 3,
};

// One foreground animation layer of a level.
struct FOREGROUND_PROPERTY
{
	int groundType = 0;
	std::string animFile;
	int animID = 0;
	int initAnimNum = 0;
	int layer = 0;
	float vxNear = 0.f;
	float vy = 0.f;
	float posMin = 0.f;
	float posMax = 0.f;
	float posV0 = 0.f;
	float intervalTimeMin = 0.f;
	float intervalTimeMax = 0.f;
};

// 100 minus the hurt-box damage reduction of the current level and difficulty.
extern int g_levelSettings;
// Save the options when the application terminates (set by the menus).
extern bool g_saveOptWhenQuit;

// Collects the current options (volumes, control mode, language, motion
// sensor, reorientation) and saves them.
void SaveGameOptions();

class Game
{
public:
	Game() = delete;

	// ---- Level table -----------------------------------------------------
	// Reads the level list once (no current level) or the current level's
	// settings from the Lua level table.
	static void InitLevelInfo();
	static void ReleaseLevelInfo();
	// Empty text for an index outside the table.
	static const wchar_t* GetLevelName(int i);
	static bool IsLevelSelectable(int i);
	// Whether level i's files exist so that it may be started (the level
	// table's "ready"); false outside the table or without a table.
	static bool IsLevelReady(int i);
	static const wchar_t* GetLevelMenuTitle(int i);
	static int GetLevelMenuAnimID(int i);
	static int GetLevelIdxByName(const wchar_t* name);
	// -1 outside the table; level 0 answers for m_preLevelId when that is set.
	static int GetMainLevelIdByLevel(int i);
	static int GetCurLevelId() { return m_curLevelId; }
	// Makes the next level current and reads its settings; false (nothing
	// changes) when the next id is not a level of the table.
	static bool EnterNextLevel();
	static void ExitCurLevel();
	// The running level registers itself and its heroes (nulls when it goes).
	static void RegisterCurrentLevel(GSLevel* level, ILevelPlayers* players = nullptr);
	static CLinePhysics* GetCurLinePhysics();
	static float GetCurLevelDifficulty();
	static int AdjustAnimByLanguage(int anim);
	static void SetStartPosition(const zov::core::vector2df& pos);
	static bool GetStartPosition(zov::core::vector2df& out);
	static void CleanStartPosition();
	static int GetMaxLocalLoadPlayers() { return 1; }
	// Drops every pooled actor, sound, font, sprite bank and texture.
	static void ReleaseAllResource();
	static void SetActorPools(IActorPools* pools) { m_pActorPools = pools; }
	// Empties the attach-actor and fly-eye pools (when pools are registered).
	static void ResetActorPools();
	// Splits a "bax_textures" value at "," and ";" skipping empty pieces; "*" when none.
	static std::vector<std::string> SplitTextureNames(const std::string& value);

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
	static void FlushCleanAllSaveData() {}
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

	// ---- Achievements (player p: 0 or 1; others are ignored) --------------
	static void InitPlayers_Achievement(bool levelOnly, int p);
	static void SetAchievementFirstStartLevel(int p, const wchar_t* name);
	static void AddScore_Achievement(int n, int p);
	static void Get1UP_Achievement(int n, int p);
	static void AddBonusScores_Achievement(int p, int n);
	static void SetAchievementBaxDead(int p);
	static void AddCurLevel1upCollected_Achievement(int, int) {}
	static void InitAchivementLevel1upNum(int, int) {}
	// threshold and time in ms.
	static void SetEvaluatedCurScores_Achievement(int p, int threshold, int time);
	static int GetEvaluatedCurScores_Achievement(int p);
	static void SetKillEnemyStats_Achievement(int p, int classId, int n);
	static void AddAtomCounter(int p);
	static void AddBubblesCounter(int p);
	static void SetAchievementWhipBanker(int p);
	static void SetAchievementCaribouMeet(int p);
	static void FlushAchieveData();

	// ---- Game tasks ------------------------------------------------------
	// Takes ownership; a task of an unknown type is deleted.
	static void PushTask(GameTaskInterface* task);
	// Runs the current task; true while it holds the game state still.
	static bool UpdateTask();
	static void RenderTask();
	static void RemoveCurrentGameTask();
	static GameTaskInterface* FindTaskByTag(int tag);
	static void ReleaseAllTasks();
	// Queues the save-error task unless one is queued; reason is the system's
	// account of the failure (may be null).
	static void SaveError(const char* text, const char* reason = nullptr);

	// ---- Level table state -----------------------------------------------
	inline static int m_totalLevelNumber = 0;
	inline static std::vector<std::wstring> m_pAllLevelNames;
	inline static std::vector<std::wstring> m_pAllLevelMenuTitles;
	inline static std::vector<int> m_pAllLevelMenuAnimIDs;
	inline static std::vector<int> m_mainLevelStartIndex;
	inline static int m_mainLevelCount = 0;
	inline static int m_curLevelId = -1;
	inline static int m_nextLevelId = -1;
	inline static int m_preLevelId = 1;
	inline static int m_curLevelType = LEVEL_TYPE_NONE;
	inline static int m_preLevelType = LEVEL_TYPE_NONE;
	inline static GSLevel* m_Curlevel = nullptr;
	inline static int m_maxPlayer = 1;
	inline static int m_continueTimes = 0;
	inline static bool m_isStartPosition = false;
	inline static zov::core::vector2df m_startPosition;
	// Time played in the current main level, ms (the record and the score).
	inline static int m_mainLevelTimeForRecord = 0;
	// Scoring enemies of the level by type tag.
	inline static std::map<int, int> m_curLevelEnemyCount;

	// ---- Current level settings ------------------------------------------
	inline static std::string m_curLevelPhyFile;
	inline static std::string m_curLevelTriggersFile;
	inline static std::string m_curLevelLayerFile;
	inline static std::string m_curLevelSceneNodeFile;
	inline static std::string m_curLevelBackGroundFile;
	inline static int m_curLevelBackGroundType = 0;
	inline static std::string m_curLevelBackGroundAnim;
	inline static std::vector<std::string> m_curLevelBaxTexturesNames;
	inline static std::vector<FOREGROUND_PROPERTY> m_foregroundProperties;
	inline static float m_curLevelDifficulty[4] = {1.f, 1.f, 1.f, 1.f};
	inline static std::string m_curLevelBonusFile;
	inline static int m_curLevelCameraTargetOffsetY = 0;
	inline static int m_curLevelWormJumpSpeedModifierX = 0;
	inline static std::string m_curLevelBG_Sound;
	inline static std::string m_curLevel_SoundBank;
	inline static int m_curLevelRightFringe = 0;
	inline static int m_curLevelBottomFringe = 0;
	inline static int m_curLevelPassTimeThres = 0;
	inline static int* m_curLevelSettings = &g_levelSettings;

	// ---- Progress and tasks ----------------------------------------------
	inline static SAVEDATA m_saveData[2];
	inline static Achievement playersAchievement[2];
	inline static std::list<GameTaskInterface*> m_tasks;
	inline static std::list<GameTaskInterface*> m_tasksError;
	inline static std::list<GameTaskInterface*> m_tasksWarning;
	inline static GameTaskInterface* m_pCurrentTask = nullptr;
	inline static std::list<GameTaskInterface*>* m_pCurrentTaskList = nullptr;

private:
	static void ReadLevelList();
	static void ReadCurrentLevel();
	static bool WriteSaveFile(const char* path, const unsigned char* bytes, unsigned long length,
	                          const char* errorText);
	static void QueueAchievement(int p, const int* ids, int count);

	inline static bool m_levelListBuilt = false;
	inline static ILevelPlayers* m_pLevelPlayers = nullptr;
	inline static IActorPools* m_pActorPools = nullptr;
	// Achievements 0 and 8 are reported once per run.
	inline static bool m_killReported[2][2] = {};
};
