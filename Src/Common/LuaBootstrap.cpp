#include "Common/LuaBootstrap.h"

#include "Common/ErrorLog.h"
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
} // namespace

bool InitLua()
{
	ReleaseLua();
	L = luaL_newstate();
	if (!L)
	{
		LogError("Lua: cannot create a state");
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
		LogError("Lua: no file system or state to run %s", path ? path : "(null)");
		return false;
	}
	zov::io::IReadFile* file = fs->createAndOpenFile(path);
	if (!file)
	{
		LogError("Lua: script not found: %s", path);
		return false;
	}
	const long size = file->getSize();
	if (size < 0 || ((static_cast<unsigned long>(size) + 3) & ~3UL) >= MAX_SCRIPT_BUFFER)
	{
		LogError("Lua: script is too large: %s (%ld bytes, at most %u)", path, size, MAX_SCRIPT_BUFFER - 4);
		file->drop();
		return false;
	}
	std::memset(g_scriptBuffer, 0, sizeof g_scriptBuffer);
	const int read = file->read(g_scriptBuffer, static_cast<unsigned int>(size));
	file->drop();
	if (read < 1 || read != size)
	{
		LogError("Lua: cannot read script: %s", path);
		return false;
	}
	// Named "@path" so error messages carry the script's name and line.
	const std::string chunkName = std::string("@") + path;
	lua_tinker::dobuffer(state, g_scriptBuffer, static_cast<size_t>(size), chunkName.c_str());
	return true;
}

void ReleaseLua()
{
	if (L)
		lua_close(L);
	L = nullptr;
}
