#pragma once
// The level being played: its index, the next and the previous level, the
// running level state and its heroes, and the values the level table gives
// it (files, backgrounds, difficulty, sounds, fringes).
#include "Game/ForegroundProperty.h"
#include "Game/LevelType.h"
#include "core/vector2d.h"

#include <map>
#include <string>
#include <vector>

class GSLevel;
class CLinePhysics;
class ILevelPlayers;

enum BACKGROUND_TYPE
{
	BACKGROUND_TYPE_PARALLAX = 1,
	BACKGROUND_TYPE_SWAY = 2,
	BACKGROUND_TYPE_LIGHTNING = 3,
	BACKGROUND_TYPE_THORN = 4,
};

// 100 minus the hurt-box damage reduction of the current level and difficulty.
extern int g_levelSettings;

class CCurrentLevel
{
public:
	CCurrentLevel() = delete;

	static int GetCurLevelId() { return m_curLevelId; }
	// Reads the current level's settings from the Lua level table.
	static void ReadCurrentLevel();
	// Makes the next level current and reads its settings; false (nothing
	// changes) when the next id is not a level of the table.
	static bool EnterNextLevel();
	static void ExitCurLevel();
	// The running level registers itself and its heroes (nulls when it goes).
	static void RegisterCurrentLevel(GSLevel* level, ILevelPlayers* players = nullptr);
	static ILevelPlayers* GetLevelPlayers() { return m_pLevelPlayers; }
	static CLinePhysics* GetCurLinePhysics();
	static float GetCurLevelDifficulty();
	static int AdjustAnimByLanguage(int anim);
	static void SetStartPosition(const zov::core::vector2df& pos);
	static bool GetStartPosition(zov::core::vector2df& out);
	static void CleanStartPosition();
	static int GetMaxLocalLoadPlayers() { return 1; }
	// Splits a "bax_textures" value at "," and ";" skipping empty pieces; "*" when none.
	static std::vector<std::string> SplitTextureNames(const std::string& value);

	// ---- The level being played ------------------------------------------
	inline static int m_curLevelId = -1;
	inline static int m_nextLevelId = -1;
	inline static int m_preLevelId = 1;
	inline static int m_curLevelType = LEVEL_TYPE_NONE;
	inline static int m_preLevelType = LEVEL_TYPE_NONE;
	inline static GSLevel* m_Curlevel = nullptr;
	inline static int m_maxPlayer = 1;
	inline static int m_continueTimes = 0;
	// Left by the continue screen's Yes: the lost level starts again without
	// the start picture its player saw when it began. The level takes it.
	inline static bool m_continuing = false;
	inline static bool m_isStartPosition = false;
	inline static zov::core::vector2df m_startPosition;
	// Time played in the current main level, ms (the record and the score).
	inline static int m_mainLevelTimeForRecord = 0;
	// Scoring enemies of the level by type tag.
	inline static std::map<int, int> m_curLevelEnemyCount;

	// ---- Its values from the level table ---------------------------------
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

private:
	inline static ILevelPlayers* m_pLevelPlayers = nullptr;
};
