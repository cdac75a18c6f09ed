#pragma once
// The built "user_interface" Lua table of the game's config, read once: the
// layout values the HUD and the menus place their pictures and text by.
#include <gtest/gtest.h>
#include <lua.hpp>

namespace quill::test
{
class UiConfig
{
public:
	UiConfig()
	{
		m_lua = luaL_newstate();
		luaL_openlibs(m_lua);
		m_ok = luaL_dofile(m_lua, QM_DATA_DIR "/game_config.lua") == 0;
		if (m_ok)
		{
			lua_getglobal(m_lua, "user_interface");
			m_ok = lua_pcall(m_lua, 0, 1, 0) == 0 && lua_istable(m_lua, -1);
		}
	}
	~UiConfig() { lua_close(m_lua); }
	UiConfig(const UiConfig&) = delete;
	UiConfig& operator=(const UiConfig&) = delete;

	bool Ok() const { return m_ok; }
	// The key's number; NaN when it is missing, so a comparison fails.
	float operator()(const char* key) const
	{
		lua_getfield(m_lua, -1, key);
		const float v =
		    lua_isnumber(m_lua, -1) ? static_cast<float>(lua_tonumber(m_lua, -1)) : __builtin_nanf("");
		lua_pop(m_lua, 1);
		return v;
	}

private:
	lua_State* m_lua = nullptr;
	bool m_ok = false;
};
} // namespace quill::test
