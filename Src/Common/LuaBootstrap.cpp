/*
 * Reads the configuration scripts through the engine's file system and runs them in one global Lua
 * state. InitLua opens the state and hands over to RefreshLua, which calls ExecuteLua for one
 * script after another. A script that cannot be read ends the sequence, and InitLua then closes
 * the state; one that raises a Lua error does not. The text of the first Lua error stays in
 * g_scriptError until the next InitLua.
 */
#include "Common/LuaBootstrap.h"

#include "Common/ResourceFailure.h"
#include "Common/lua_tinker.h"
#include "Game/Root.h"
#include "ZovDevice.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"

#include <cstring>
#include <string>

lua_State* L = nullptr;

namespace
{
char g_scriptBuffer[MAX_SCRIPT_BUFFER];

const char* const kScripts[] = {"data/game_config.lua", "data/level_config.lua", "data/sound_config.lua"};

std::string g_scriptError;

// Lua names the chunk "path:line: message"; the path is said once, before it.
std::string WithoutChunkName(const std::string& message, const std::string& path)
{
	const std::string prefix = path + ":";
	if (message.compare(0, prefix.size(), prefix) != 0)
		return message;
	return "line " + message.substr(prefix.size());
}
} // namespace

const std::string& LuaScriptError()
{
	return g_scriptError;
}

bool InitLua()
{
	// Closes the state of an earlier call, so InitLua may be called again and the scripts start
	// without old globals.
	ReleaseLua();
	g_scriptError.clear();
	L = luaL_newstate();
	if (!L)
	{
		ResourceFailure::Note("Lua", "cannot create a state");
		return false;
	}
	luaL_openlibs(L);
	if (RefreshLua())
		return true;
	ReleaseLua();
	return false;
}

bool RefreshLua()
{
	for (const char* script : kScripts)
		if (!ExecuteLua(L, script))
			return false;
	return true;
}

bool ExecuteLua(lua_State* state, const char* path)
{
	zov::ZovDevice* device = Root::GetSingletonPtr()->GetDevice();
	zov::io::IFileSystem* fs = device ? device->getFileSystem() : nullptr;
	if (!fs || !state || !path)
	{
		ResourceFailure::Note(path ? path : "(null)", "no file system or Lua state to run it");
		return false;
	}
	zov::io::IReadFile* file = fs->createAndOpenFile(path);
	if (!file)
	{
		ResourceFailure::Note(path, "script not found");
		return false;
	}
	const long size = file->getSize();
	// The size is rounded up to a multiple of 4 before the test: 131068 bytes still fit, 131069
	// round up to 131072 and are refused.
	if (size < 0 || ((static_cast<unsigned long>(size) + 3) & ~3UL) >= MAX_SCRIPT_BUFFER)
	{
		ResourceFailure::Note(path, "script is too large (" + std::to_string(size) + " bytes, at most " +
		                                std::to_string(MAX_SCRIPT_BUFFER - 4) + ")");
		file->drop();
		return false;
	}
	std::memset(g_scriptBuffer, 0, sizeof g_scriptBuffer);
	const int read = file->read(g_scriptBuffer, static_cast<unsigned int>(size));
	file->drop();
	// An empty file reads 0 bytes, which equals its size, so only the first test catches it.
	if (read < 1 || read != size)
	{
		ResourceFailure::Note(path, "cannot read the script");
		return false;
	}
	// Named "@path" so error messages carry the script's name and line.
	const std::string chunkName = std::string("@") + path;
	std::string error;
	// A later error neither replaces the first one nor is noted.
	if (!lua_tinker::dobuffer(state, g_scriptBuffer, static_cast<size_t>(size), chunkName.c_str(), &error) &&
	    g_scriptError.empty())
	{
		const std::string reason = WithoutChunkName(error, path);
		g_scriptError = std::string(path) + ": " + reason;
		ResourceFailure::Note(path, reason);
	}
	return true;
}

void ReleaseLua()
{
	if (L)
		lua_close(L);
	L = nullptr;
}
