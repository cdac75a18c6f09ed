#include "Game/Game.h"

#include "3D/Graphics.h"
#include "3D/VKTextSceneNode.h"
#include "Common/LangMgr.h"
#include "Common/LuaBootstrap.h"
#include "Common/lua_tinker.h"
#include "Game/Application.h"
#include "Game/IActorPools.h"
#include "Game/Level/ILevelPlayers.h"
#include "Game/Root.h"
#include "Game/Save/CLevelProgress.h"
#include "MenuText.h"
#include "Sound/CSoundManager.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"
#include "ZovDevice.h"
#include "video/IVideoDriver.h"

#include <cwchar>

int g_levelSettings = 100;

namespace
{
const wchar_t kEmpty[] = L"";

// Level names and titles are 8-bit text, widened byte by byte.
std::wstring Widen(const std::string& text)
{
	std::wstring wide;
	wide.reserve(text.size());
	for (unsigned char c : text)
		wide.push_back(static_cast<wchar_t>(c));
	return wide;
}

const wchar_t* WithoutAt(const std::wstring& name)
{
	return !name.empty() && name[0] == L'@' ? name.c_str() + 1 : name.c_str();
}

bool InTable(int i)
{
	return i >= 0 && i < Game::m_totalLevelNumber &&
	       static_cast<std::size_t>(i) < Game::m_pAllLevelNames.size();
}
} // namespace

std::vector<std::string> Game::SplitTextureNames(const std::string& value)
{
	std::vector<std::string> names;
	std::string piece;
	for (char c : value)
	{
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

void Game::InitLevelInfo()
{
	m_totalLevelNumber = std::max(0, lua_tinker::call<int>(L, "GetLevelNumber"));
	if (m_curLevelId >= 0)
		ReadCurrentLevel();
	else if (!m_levelListBuilt)
		ReadLevelList();
}

void Game::ReadLevelList()
{
	m_levelListBuilt = true;
	m_pAllLevelNames.assign(m_totalLevelNumber, std::wstring());
	m_pAllLevelMenuTitles.assign(m_totalLevelNumber, std::wstring());
	m_pAllLevelMenuAnimIDs.assign(m_totalLevelNumber, 0);
	m_mainLevelStartIndex.clear();
	m_mainLevelStartIndex.reserve(m_totalLevelNumber);
	for (int i = 0; i < m_totalLevelNumber; ++i)
	{
		const auto t = lua_tinker::call<lua_tinker::table>(L, "GetLevelInfo", i + 1);
		m_pAllLevelNames[i] = Widen(t.get<std::string>("en_name"));
		m_pAllLevelMenuTitles[i] = Widen(t.get<std::string>("menu_title"));
		m_pAllLevelMenuAnimIDs[i] = t.get<int>("menu_animID");
		if (m_pAllLevelNames[i].empty() || m_pAllLevelNames[i][0] != L'@')
			m_mainLevelStartIndex.push_back(i);
	}
	m_mainLevelCount = static_cast<int>(m_mainLevelStartIndex.size());
}

void Game::ReadCurrentLevel()
{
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
	if (const int threshold = t.get<int>("pass_time_threshold"))
		m_curLevelPassTimeThres = threshold;

	g_levelSettings = 100;
	static const char* const kSettingNames[4] = {"easy", "normal", "hard", "original"};
	const int saved = m_saveData[0].difficulty;
	if (saved >= 0 && saved < 4)
	{
		const auto settings = t.get<lua_tinker::table>("settings");
		const auto entry = settings.get<lua_tinker::table>(kSettingNames[saved]);
		g_levelSettings = 100 - entry.get<int>("hurt_box_damage_reduce_percent");
	}
}

void Game::ReleaseLevelInfo()
{
	m_pAllLevelNames.clear();
	m_pAllLevelMenuTitles.clear();
	m_pAllLevelMenuAnimIDs.clear();
	m_mainLevelStartIndex.clear();
	m_mainLevelCount = 0;
	m_levelListBuilt = false;
}

const wchar_t* Game::GetLevelName(int i)
{
	return InTable(i) ? WithoutAt(m_pAllLevelNames[i]) : kEmpty;
}

bool Game::IsLevelSelectable(int i)
{
	return InTable(i) && (m_pAllLevelNames[i].empty() || m_pAllLevelNames[i][0] != L'@');
}

const wchar_t* Game::GetLevelMenuTitle(int i)
{
	if (i >= 0 && i <= 27)
	{
		const wchar_t* text = LangMgr::GetString(
		    LangMgr::TEXT_MENU, i <= 1 ? MenuText::LEVEL_TITLE_0 + i : MenuText::LEVEL_TITLE_2 + (i - 2));
		return text ? text : kEmpty;
	}
	return InTable(i) && static_cast<std::size_t>(i) < m_pAllLevelMenuTitles.size()
	           ? WithoutAt(m_pAllLevelMenuTitles[i])
	           : kEmpty;
}

int Game::GetLevelMenuAnimID(int i)
{
	return InTable(i) && static_cast<std::size_t>(i) < m_pAllLevelMenuAnimIDs.size()
	           ? m_pAllLevelMenuAnimIDs[i]
	           : 0;
}

int Game::GetLevelIdxByName(const wchar_t* name)
{
	if (!name)
		return -1;
	for (int i = 0; InTable(i); ++i)
		if (std::wcscmp(WithoutAt(m_pAllLevelNames[i]), name) == 0)
			return i;
	return -1;
}

int Game::GetMainLevelIdByLevel(int i)
{
	// Level 0 stands in for the level the space race recorded; that level is
	// looked up as itself (it may be 0 too).
	if (i == 0 && m_preLevelId != 0)
		i = m_preLevelId;
	if (!InTable(i))
		return -1;
	int starts = 0;
	for (int start : m_mainLevelStartIndex)
		if (start <= i)
			++starts;
	return starts - 1;
}

bool Game::IsLevelReady(int i)
{
	if (!L || !InTable(i))
		return false;
	return lua_tinker::call<bool>(L, "IsLevelReady", i + 1);
}

bool Game::EnterNextLevel()
{
	if (!L || m_nextLevelId < 0 || m_nextLevelId >= m_totalLevelNumber)
		return false;
	m_curLevelId = m_nextLevelId;
	m_nextLevelId = -1;
	InitLevelInfo();
	return true;
}

void Game::ExitCurLevel()
{
	m_curLevelId = -1;
	m_preLevelType = m_curLevelType;
	m_curLevelType = LEVEL_TYPE_NONE;
}

void Game::RegisterCurrentLevel(GSLevel* level, ILevelPlayers* players)
{
	m_Curlevel = level;
	m_pLevelPlayers = players;
}

CLinePhysics* Game::GetCurLinePhysics()
{
	return m_pLevelPlayers ? m_pLevelPlayers->GetLinePhysics() : nullptr;
}

float Game::GetCurLevelDifficulty()
{
	const int d = m_saveData[0].difficulty;
	return d >= 0 && d < 4 ? m_curLevelDifficulty[d] : m_curLevelDifficulty[DIFFICULTY_NORMAL];
}

int Game::AdjustAnimByLanguage(int anim)
{
	return anim + static_cast<int>(LangMgr::GetLangId());
}

void Game::SetStartPosition(const zov::core::vector2df& pos)
{
	m_isStartPosition = true;
	m_startPosition = pos;
}

bool Game::GetStartPosition(zov::core::vector2df& out)
{
	out = m_startPosition;
	return m_isStartPosition;
}

void Game::CleanStartPosition()
{
	m_isStartPosition = false;
}

void Game::ResetActorPools()
{
	if (m_pActorPools)
	{
		m_pActorPools->ResetAttachActors();
		m_pActorPools->ResetFlyEyePool();
	}
}

void Game::ReleaseAllResource()
{
	ResetActorPools();
	CSoundManager* sound = CSoundManager::GetSingletonPtr();
	sound->ReleaseSound(-1);
	sound->Reset();
	FontManager::GetSingletonPtr()->Destory();
	CelbankManager::GetSingletonPtr()->RemoveAllCelbanks();
	Root* root = Root::GetSingletonPtr();
	if (zov::video::IVideoDriver* driver = root->GetVideoDriver())
		driver->removeAllTextures();
	if (CApplication* app = root->GetApplication())
		if (VKTextSceneNode* layer = app->GetTextLayer())
			layer->ClearMeshBuffers();
	if (Graphics* graphics = root->GetGraphics())
	{
		graphics->m_batchLayer = nullptr;
		graphics->m_batchEnabled = false;
	}
	if (zov::ZovDevice* device = root->GetDevice())
		if (zov::ILogger* logger = device->getLogger())
			logger->log("----remove all textures----", zov::ELL_INFORMATION);
}

// ---- Level progress: kept in the first save record ------------------------

void Game::SaveCheckPoint(int player, const MAINPLAYER_CHECK_POINT* point)
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).SaveCheckPoint(player, point);
}

void Game::LoadCheckPoint(int player)
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).LoadCheckPoint(player);
}

bool Game::IsCheckPointActivated(int id, int player)
{
	return CLevelProgress(m_saveData[0], m_pLevelPlayers).IsCheckPointActivated(id, player);
}

void Game::CleanCheckPointData(int player)
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).CleanCheckPointData(player);
}

void Game::SaveRebirthPoint(int player, const MAINPLAYER_REBIRTH_POINT* point)
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).SaveRebirthPoint(player, point);
}

void Game::LoadRebirthPoint(int player)
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).LoadRebirthPoint(player);
}

zov::core::vector2df Game::GetRebirthPoint(int player)
{
	return CLevelProgress(m_saveData[0], m_pLevelPlayers).GetRebirthPoint(player);
}

int Game::GetRebirthPointTime(int player)
{
	return CLevelProgress(m_saveData[0], m_pLevelPlayers).GetRebirthPointTime(player);
}

void Game::CleanRebirthPointData()
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).CleanRebirthPointData();
}

void Game::SaveLevelData(bool resetCounter)
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).SaveLevelData(resetCounter);
}

void Game::LoadLevelData(bool restoreCounter)
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).LoadLevelData(restoreCounter);
}

void Game::CleanLevelData()
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).CleanLevelData();
}

void Game::ResetPlayerData(int player)
{
	CLevelProgress(m_saveData[0], m_pLevelPlayers).ResetPlayerData(player);
}
