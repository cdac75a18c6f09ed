/*
 * Reads integers from the running script into process-wide ints, each paired with its key in one
 * list. ReadUiInt writes only when it finds a number, so RefreshMenuLayout can ignore its result
 * and a failed read leaves the earlier value standing.
 */
#include "GameState/SettingsLayout.h"

#include "Common/LuaBootstrap.h"
#include "GameState/MenuLayout.h"

namespace settings_layout
{
bool ReadUiInt(const char* key, int& value)
{
	if (!L)
		return false;
	lua_getglobal(L, "user_interface");
	bool ok = false;
	if (lua_istable(L, -1))
	{
		lua_getfield(L, -1, key);
		if (lua_isnumber(L, -1))
		{
			value = static_cast<int>(lua_tointeger(L, -1));
			ok = true;
		}
		lua_pop(L, 1);
	}
	// Takes off the table, or whatever else the global held, so the Lua stack ends at the height
	// it had on entry.
	lua_pop(L, 1);
	return ok;
}

void RefreshMenuLayout()
{
	struct Key
	{
		const char* name;
		int* value;
	};
	const Key keys[] = {
	    {"MM_OPTION_TITLE_X", &MM_OPTION_TITLE_X},     {"MM_OPTION_TITLE_Y", &MM_OPTION_TITLE_Y},
	    {"MM_OPTION_ITEM_VGAP", &MM_OPTION_ITEM_VGAP}, {"MM_OPTION_ITEM_X", &MM_OPTION_ITEM_X},
	    {"MM_OPTION_ITEM_Y", &MM_OPTION_ITEM_Y},       {"MM_OPTION_MAX_VISIBLE", &MM_OPTION_MAX_VISIBLE},
	    {"IGM_MAIN_TITLE_X", &IGM_MAIN_TITLE_X},       {"IGM_MAIN_TITLE_Y", &IGM_MAIN_TITLE_Y},
	    {"IGM_MAIN_ITEM_X", &IGM_MAIN_ITEM_X},         {"IGM_MAIN_ITEM_Y", &IGM_MAIN_ITEM_Y},
	    {"IGM_MAIN_ITEM_VGAP", &IGM_MAIN_ITEM_VGAP},   {"IGM_MAIN_MAX_VISIBLE", &IGM_MAIN_MAX_VISIBLE},
	};
	for (const Key& k : keys)
		ReadUiInt(k.name, *k.value);
}
} // namespace settings_layout
