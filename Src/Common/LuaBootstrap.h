#pragma once
// The one global Lua state of the game and the three configuration scripts
// run into it at start-up.
#include <lua.hpp>

#include <string>

// Null until InitLua and again after ReleaseLua.
extern lua_State* L;

// Scripts are read whole into a buffer of this size: a script may hold at
// most MAX_SCRIPT_BUFFER - 4 bytes.
constexpr unsigned MAX_SCRIPT_BUFFER = 0x20000;

// A new state with the standard libraries, then RefreshLua. On failure the
// state is closed again.
bool InitLua();
// Runs "data/game_config.lua", "data/level_config.lua" and
// "data/sound_config.lua" in that order, stopping at the first that cannot
// be read; running again redefines their globals in the same state.
bool RefreshLua();
// Reads the script through the engine's file system and runs it. A missing,
// empty, unreadable or oversized script answers false; an error inside the
// script answers true (the next scripts still run) and is kept as
// LuaScriptError. Both are noted in ResourceFailure with the script's name.
bool ExecuteLua(lua_State* state, const char* path);
// The first error inside a script since InitLua ("path: line n: message");
// empty when every script ran.
const std::string& LuaScriptError();
void ReleaseLua();
