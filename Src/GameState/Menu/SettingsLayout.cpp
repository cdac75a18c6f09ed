/*
 * Walks a list that pairs each Lua key with the address of the process-wide int it fills. A call
 * overwrites all of them with what getConfigValue returns, so a page has to take its values after
 * the call. A further layout value needs only another row.
 */
#include "GameState/Menu/SettingsLayout.h"

#include "Common/ConfigValue.h"
#include "GameState/Menu/MenuLayout.h"

namespace settings_layout
{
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
		*k.value = getConfigValue<int>(k.name, "user_interface");
}
} // namespace settings_layout
