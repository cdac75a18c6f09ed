#pragma once
// Tuning values from the configuration scripts: a Lua function named after a
// table returns that table, and one field of it is read as a number.
#include "Common/LuaBootstrap.h"
#include "Common/lua_tinker.h"

// The field `key` of the table the Lua function `table` returns; 0 when the
// function, the table or the field is missing or not a number.
template <typename T>
T getConfigValue(const char* key, const char* table)
{
	if (!L)
		return T();
	const lua_tinker::table t = lua_tinker_ext::call<lua_tinker::table>(L, table);
	return t.get<T>(key, T());
}
