#pragma once
// Small fixtures for the game object's tests: a Lua level table from a
// script, a save folder of its own, and fake heroes and level.
#include "../GameProcessState.h"
#include "Common/Accelerometer.h"
#include "Common/Input/TouchPad.h"
#include "Common/LangMgr.h"
#include "Common/LuaBootstrap.h"
#include "Common/ShellGlobals.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/CCurrentLevel.h"
#include "Game/CGameTasks.h"
#include "Game/CLevelTable.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/ILevelPlayers.h"
#include "Game/Save/IMainPlayer.h"
#include "Game/Save/SaveFile.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qm_test
{
// Runs a level-table script in a fresh global Lua state.
class LuaLevelTable
{
public:
	explicit LuaLevelTable(const std::string& script)
	{
		L = luaL_newstate();
		luaL_openlibs(L);
		EXPECT_EQ(0, luaL_dostring(L, script.c_str())) << lua_tostring(L, -1);
	}
	~LuaLevelTable()
	{
		CLevelTable::ReleaseLevelInfo();
		lua_close(L);
		L = nullptr;
	}
	LuaLevelTable(const LuaLevelTable&) = delete;
	LuaLevelTable& operator=(const LuaLevelTable&) = delete;
};

// The level-table functions over a Lua list `levels` of entry tables
// (and optional `foregrounds`, `difficulty` lists) defined before them.
inline std::string LevelFunctions()
{
	return R"(
function GetLevelNumber() return #levels end
function GetLevelInfo(n) return levels[n] end
function GetForegroundAnimNum(n) return foregrounds and foregrounds[n] and #foregrounds[n] or 0 end
function GetForegroundProperty(n, j) return foregrounds[n][j] end
function GetLevelDifficulty(n) return difficulty and difficulty[n] end
)";
}

// The save files go to a temporary folder; every queued task and a level
// table set for the records (SetLevelCounts) are released at the end.
class SaveFolder
{
public:
	SaveFolder()
	{
		ResetSaveState();
		SetSaveFolder(dir.path().string());
	}
	~SaveFolder()
	{
		CGameTasks::ReleaseAllTasks();
		CLevelTable::ReleaseLevelInfo();
		ResetSaveState();
	}
	// What a save or a read leaves behind in the process, as it is at start:
	// the records and the achievements counted into them, the file calls,
	// the language and the options applied.
	static void ResetSaveState() { ResetSaveRecords(); }
	SaveFolder(const SaveFolder&) = delete;
	SaveFolder& operator=(const SaveFolder&) = delete;

	std::string gamePath() const { return (dir.path() / "game.sav").string(); }
	std::string optionPath() const { return (dir.path() / "option.sav").string(); }
	static std::string read(const std::string& path)
	{
		std::ifstream in(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), {});
	}
	static void write(const std::string& path, const std::string& bytes)
	{
		std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
	}

	zov::test::ScopedTempDir dir;
};

// Cases that write the save records or register a level without a save
// folder: the records are as at start and no level is registered afterwards,
// also when a case stops early.
class SaveStateTest : public ::testing::Test
{
protected:
	void TearDown() override
	{
		CCurrentLevel::RegisterCurrentLevel(nullptr, nullptr);
		SaveFolder::ResetSaveState();
	}
};

// A level table of `mains` main levels and `levels` levels set straight into the level table.
inline void SetLevelCounts(int mains, int levels)
{
	CLevelTable::m_totalLevelNumber = levels;
	CLevelTable::m_mainLevelCount = mains;
	CLevelTable::m_mainLevelStartIndex.clear();
	for (int m = 0; m < mains; ++m)
		CLevelTable::m_mainLevelStartIndex.push_back(m * levels / mains);
	CLevelTable::m_pAllLevelNames.assign(levels, L"@sub");
	for (int start : CLevelTable::m_mainLevelStartIndex)
		CLevelTable::m_pAllLevelNames[start] = L"main";
}

class FakeHero : public IMainPlayer
{
public:
	void SetPosition(float px, float py) override
	{
		x = px;
		y = py;
	}
	int GetLives() const override { return lives; }
	void SetLives(int v) override { lives = v; }
	int GetHP() const override { return hp; }
	int GetCounter() const override { return counter; }
	void SetCounter(int v) override { counter = v; }
	int GetAmmo(int w) const override { return ammo[w]; }
	void SetAmmo(int w, int v) override { ammo[w] = v; }

	float x = -1.f, y = -1.f;
	int lives = 3, hp = 100, counter = 7;
	int ammo[4] = {1, 2, 3, 4};
};

class FakeLevel : public ILevelPlayers
{
public:
	explicit FakeLevel(int count) : heroes(count) {}
	int GetMainPlayerCount() const override { return static_cast<int>(heroes.size()); }
	IMainPlayer* GetMainPlayer(int i) override
	{
		return i >= 0 && i < GetMainPlayerCount() ? &heroes[i] : nullptr;
	}
	void KillMainPlayer(int i) override { killed.push_back(i); }
	CLinePhysics* GetLinePhysics() override { return nullptr; }

	std::vector<FakeHero> heroes;
	std::vector<int> killed;
};
} // namespace qm_test
