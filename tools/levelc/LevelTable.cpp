/*
 * Runs a Lua script and copies what its functions return into plain C++ entries, so nothing of Lua
 * outlives Load. Load asks GetLevelNumber for a count, then calls GetLevelInfo for each number
 * from 1 up to it. The helpers read from the table on top of the Lua stack and leave the stack as
 * they found it, which lets them be called one after another.
 */
#include "LevelTable.h"

#include <lua.hpp>

#include <memory>

namespace levelc
{
namespace
{
// Gives nothing for a field that is absent or not a string; a number is not converted. The text is
// copied before the pop, because Lua's pointer only holds while the value is on the stack.
std::optional<std::string> StringField(lua_State* L, const char* key)
{
	lua_getfield(L, -1, key);
	std::optional<std::string> value;
	if (lua_type(L, -1) == LUA_TSTRING)
		value = lua_tostring(L, -1);
	lua_pop(L, 1);
	return value;
}

int WholeField(lua_State* L, const char* key, int fallback)
{
	lua_getfield(L, -1, key);
	const int value = lua_isnumber(L, -1) ? static_cast<int>(lua_tointeger(L, -1)) : fallback;
	lua_pop(L, 1);
	return value;
}

// Walks indices 1, 2, 3 and stops at the first that holds no table. An element without a string
// "anim" is skipped and does not end the walk.
std::vector<std::string> ForegroundBanks(lua_State* L)
{
	std::vector<std::string> banks;
	lua_getfield(L, -1, "foregrounds");
	if (lua_istable(L, -1))
		for (int i = 1;; ++i)
		{
			lua_rawgeti(L, -1, i);
			if (!lua_istable(L, -1))
			{
				lua_pop(L, 1);
				break;
			}
			if (std::optional<std::string> anim = StringField(L, "anim"))
				banks.push_back(*anim);
			lua_pop(L, 1);
		}
	lua_pop(L, 1);
	return banks;
}
} // namespace

bool LevelTable::Load(const std::string& scriptPath, std::string& error)
{
	// The deleter closes the Lua state on every way out of Load.
	std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
	lua_State* L = state.get();
	if (!L)
	{
		error = scriptPath + ": no memory for Lua";
		return false;
	}
	luaL_openlibs(L);
	if (luaL_dofile(L, scriptPath.c_str()) != 0)
	{
		error = lua_tostring(L, -1) ? lua_tostring(L, -1) : scriptPath + ": does not run";
		return false;
	}
	lua_getglobal(L, "GetLevelNumber");
	if (lua_pcall(L, 0, 1, 0) != 0 || !lua_isnumber(L, -1))
	{
		error = scriptPath + ": GetLevelNumber() gives no number";
		return false;
	}
	const int count = static_cast<int>(lua_tointeger(L, -1));
	lua_pop(L, 1);
	m_entries.clear();
	for (int n = 1; n <= count; ++n)
	{
		lua_getglobal(L, "GetLevelInfo");
		lua_pushinteger(L, n);
		if (lua_pcall(L, 1, 1, 0) != 0 || !lua_istable(L, -1))
		{
			error = scriptPath + ": GetLevelInfo(" + std::to_string(n) + ") gives no table";
			return false;
		}
		LevelEntry e;
		const std::optional<std::string> name = StringField(L, "en_name");
		const std::optional<std::string> actor = StringField(L, "actor"), trigger = StringField(L, "trigger"),
		                                 bonus = StringField(L, "bonus"), layers = StringField(L, "bg"),
		                                 physics = StringField(L, "phy_map");
		// The level's name must also be non-empty; for the files it is enough that each is a
		// string.
		if (!name || name->empty() || !actor || !trigger || !bonus || !layers || !physics)
		{
			error = scriptPath + ": level " + std::to_string(n) + " lacks its name or a file name";
			return false;
		}
		e.tableName = *name;
		e.name = (*name)[0] == '@' ? name->substr(1) : *name;
		lua_getfield(L, -1, "ready");
		e.ready = lua_toboolean(L, -1) != 0;
		lua_pop(L, 1);
		e.actorFile = *actor;
		e.triggerFile = *trigger;
		e.bonusFile = *bonus;
		e.layerFile = *layers;
		e.physicsFile = *physics;
		e.foregroundBanks = ForegroundBanks(L);
		e.levelType = WholeField(L, "ltype", 1);
		e.rightFringe = WholeField(L, "rightFringe", 0);
		e.bottomFringe = WholeField(L, "bottomFringe", 0);
		// The info table may go only now: every read above expects it on top of the stack.
		lua_pop(L, 1);
		m_entries.push_back(std::move(e));
	}
	return true;
}

// The first match in table order wins. The pointer leads into m_entries, so another Load makes it
// invalid.
const LevelEntry* LevelTable::Find(const std::string& name) const
{
	for (const LevelEntry& e : m_entries)
		if (e.name == name || e.tableName == name)
			return &e;
	return nullptr;
}
} // namespace levelc
