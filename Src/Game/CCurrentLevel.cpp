/*
 * Holds the state of the level being played and fills it from the Lua level table. A caller sets
 * m_nextLevelId, EnterNextLevel makes it current, ReadCurrentLevel copies the table's values into
 * the static fields, and ExitCurLevel marks that no level is current. Difficulty comes from the
 * first player's save record and selects both the level factor and the hurt-box setting. All of it
 * is static, so values stay until something overwrites them.
 */
#include "Game/CCurrentLevel.h"

#include "Common/LangMgr.h"
#include "Common/LuaBootstrap.h"
#include "Common/lua_tinker.h"
#include "Game/CLevelTable.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/ILevelPlayers.h"

int g_levelSettings = 100;

std::vector<std::string> CCurrentLevel::SplitTextureNames(const std::string& value)
{
	std::vector<std::string> names;
	std::string piece;
	for (char c : value)
	{
		// Both separators end a piece, and empty pieces are dropped: "a,,b;c" gives a, b and c,
		// while ";" alone gives "*".
		if (c == ',' || c == ';')
		{
			if (!piece.empty())
				names.push_back(piece);
			piece.clear();
		}
		else
		{
			piece.push_back(c);
		}
	}
	if (!piece.empty())
		names.push_back(piece);
	if (names.empty())
		names.emplace_back("*");
	return names;
}

void CCurrentLevel::ReadCurrentLevel()
{
	// Level ids count from 0 but the Lua table counts from 1, so id 0 reads level 1. Lua must be
	// running and m_curLevelId must name a level here; neither is checked.
	const int n = m_curLevelId + 1;
	const auto t = lua_tinker::call<lua_tinker::table>(L, "GetLevelInfo", n);
	m_curLevelPhyFile = t.get<std::string>("phy_map");
	m_curLevelTriggersFile = t.get<std::string>("trigger");
	m_curLevelLayerFile = t.get<std::string>("actor");
	m_curLevelSceneNodeFile = t.get<std::string>("bg");
	m_curLevelBackGroundFile = t.get<std::string>("far_bg");
	m_curLevelBackGroundType = t.get<int>("far_bg_type");
	m_curLevelBackGroundAnim = t.get<std::string>("far_bg_anim");
	m_curLevelBaxTexturesNames = SplitTextureNames(t.get<std::string>("bax_textures"));

	m_foregroundProperties.clear();
	const int layers = lua_tinker::call<int>(L, "GetForegroundAnimNum", n);
	for (int j = 1; j <= layers; ++j)
	{
		const auto f = lua_tinker::call<lua_tinker::table>(L, "GetForegroundProperty", n, j);
		// Layers without a table are skipped, so the list can be shorter than the number Lua
		// reports.
		if (!f.is_valid())
			continue;
		FOREGROUND_PROPERTY p;
		p.groundType = f.get<int>("ground_type");
		p.animFile = f.get<std::string>("anim");
		p.animID = f.get<int>("animID");
		p.initAnimNum = f.get<int>("initAnimNum");
		p.layer = f.get<int>("layer");
		p.vxNear = f.get<float>("vx_near");
		p.vy = f.get<float>("vy");
		p.posMin = f.get<float>("pos_min");
		p.posMax = f.get<float>("pos_max");
		p.posV0 = f.get<float>("pos_v_0");
		p.intervalTimeMin = f.get<float>("interval_time_min");
		p.intervalTimeMax = f.get<float>("interval_time_max");
		m_foregroundProperties.push_back(std::move(p));
	}

	m_curLevelType = t.get<int>("ltype");
	const auto difficulty = lua_tinker::call<lua_tinker::table>(L, "GetLevelDifficulty", n);
	if (difficulty.is_valid())
	{
		// The order matters: GetCurLevelDifficulty indexes the resulting array with the saved
		// difficulty number.
		static const char* const kNames[4] = {"easy", "normal", "hard", "original"};
		for (int i = 0; i < 4; ++i)
			m_curLevelDifficulty[i] = difficulty.get<float>(kNames[i]);
	}

	m_curLevelBonusFile = t.get<std::string>("bonus");
	m_curLevelCameraTargetOffsetY = t.get<int>("camera_offset_y");
	m_curLevelWormJumpSpeedModifierX = t.get<int>("worm_jump_modifier_x");
	m_curLevelBG_Sound = t.get<std::string>("bg_sound");
	m_curLevel_SoundBank = t.get<std::string>("sound_file");
	m_curLevelRightFringe = t.get<int>("rightFringe");
	m_curLevelBottomFringe = t.get<int>("bottomFringe");
	// A zero keeps the threshold already held.
	if (const int threshold = t.get<int>("pass_time_threshold"))
		m_curLevelPassTimeThres = threshold;

	// Reset first, so a saved difficulty outside 0 to 3 leaves full damage instead of the previous
	// level's value.
	g_levelSettings = 100;
	static const char* const kSettingNames[4] = {"easy", "normal", "hard", "original"};
	const int saved = CSaveState::m_saveData[0].difficulty;
	if (saved >= 0 && saved < 4)
	{
		const auto settings = t.get<lua_tinker::table>("settings");
		const auto entry = settings.get<lua_tinker::table>(kSettingNames[saved]);
		// A reduction of 30 percent is stored as 70.
		g_levelSettings = 100 - entry.get<int>("hurt_box_damage_reduce_percent");
	}
}

bool CCurrentLevel::EnterNextLevel()
{
	// The checks come before any change, so a refused call leaves the current level as it was.
	if (!L || m_nextLevelId < 0 || m_nextLevelId >= CLevelTable::m_totalLevelNumber)
		return false;
	m_curLevelId = m_nextLevelId;
	// The request is used up here; another call fails until a new next level is set.
	m_nextLevelId = -1;
	CLevelTable::InitLevelInfo();
	return true;
}

void CCurrentLevel::ExitCurLevel()
{
	m_curLevelId = -1;
	// Saved before the current type is cleared on the next line.
	m_preLevelType = m_curLevelType;
	m_curLevelType = LEVEL_TYPE_NONE;
}

void CCurrentLevel::RegisterCurrentLevel(GSLevel* level, ILevelPlayers* players)
{
	m_Curlevel = level;
	m_pLevelPlayers = players;
}

CLinePhysics* CCurrentLevel::GetCurLinePhysics()
{
	// Null while no heroes are registered, so callers must check the result.
	return m_pLevelPlayers ? m_pLevelPlayers->GetLinePhysics() : nullptr;
}

float CCurrentLevel::GetCurLevelDifficulty()
{
	const int d = CSaveState::m_saveData[0].difficulty;
	// A saved difficulty outside the array falls back to the normal factor.
	return d >= 0 && d < 4 ? m_curLevelDifficulty[d] : m_curLevelDifficulty[DIFFICULTY_NORMAL];
}

int CCurrentLevel::AdjustAnimByLanguage(int anim)
{
	return LangMgr::AdjustAnimByLanguage(anim);
}

void CCurrentLevel::SetStartPosition(const zov::core::vector2df& pos)
{
	m_isStartPosition = true;
	m_startPosition = pos;
}

bool CCurrentLevel::GetStartPosition(zov::core::vector2df& out)
{
	// Written even when no start position is set, so callers must go by the return value.
	out = m_startPosition;
	return m_isStartPosition;
}

void CCurrentLevel::CleanStartPosition()
{
	// Only the flag is cleared; the old coordinates stay in m_startPosition.
	m_isStartPosition = false;
}
