#include "Sound/SoundBankConfig.h"

#include "Common/LuaBootstrap.h"

namespace
{
// Calls a global function with the bank (and an index); leaves one result on the stack.
bool Call(const char* function, const char* bank, int index, bool withIndex)
{
	if (!L || !bank)
		return false;
	lua_getglobal(L, function);
	if (!lua_isfunction(L, -1))
	{
		lua_pop(L, 1);
		return false;
	}
	lua_pushstring(L, bank);
	if (withIndex)
		lua_pushinteger(L, index);
	if (lua_pcall(L, withIndex ? 2 : 1, 1, 0) != 0)
	{
		lua_pop(L, 1); // the error message
		return false;
	}
	return true;
}
} // namespace

int GetSFXCount(const char* bank)
{
	if (!Call("GetSFXCount", bank, 0, false))
		return 0;
	const int n = lua_isnumber(L, -1) ? int(lua_tonumber(L, -1)) : 0;
	lua_pop(L, 1);
	return n < 0 ? 0 : n;
}

std::string GetSFXFileNames(const char* bank, int index)
{
	if (!Call("GetSFXFileNames", bank, index, true))
		return {};
	std::string name;
	if (lua_type(L, -1) == LUA_TSTRING)
		name = lua_tostring(L, -1);
	lua_pop(L, 1);
	return name;
}
