#include "GameState/Menu/MenuLayout.h"

#include <algorithm>

int SELECT_LEVEL_ITEM_X_CAP = 0;
int SELECT_LEVEL_ITEM_Z_CAP = 0;
float SCALE_BETWEEN_CHARS = 0.f;
int MM_MAINMENU_TITLE_X = 0;
int MM_MAINMENU_TITLE_Y = 0;
int MM_MAINMENU_ITEM_VGAP = 0;
int MM_MAINMENU_ITEM_X = 0;
int MM_MAINMENU_ITEM_Y = 0;
int MM_MAINMENU_MAX_VISIBLE = 0;
int MM_LEVELSELECT_TITLE_X = 0;
int MM_LEVELSELECT_TITLE_Y = 0;
int MM_LEVELSELECT_ITEM_X = 0;
int MM_LEVELSELECT_ITEM_Y = 0;
int MM_LEVELSELECT_MAX_VISIBLE = 0;
int MM_OPTION_TITLE_X = 0;
int MM_OPTION_TITLE_Y = 0;
int MM_OPTION_ITEM_VGAP = 0;
int MM_OPTION_ITEM_X = 0;
int MM_OPTION_ITEM_Y = 0;
int MM_OPTION_MAX_VISIBLE = 0;
int MM_DIFFICULTY_TITLE_X = 0;
int MM_DIFFICULTY_TITLE_Y = 0;
int MM_DIFFICULTY_ITEM_VGAP = 0;
int MM_DIFFICULTY_ITEM_X = 0;
int MM_DIFFICULTY_ITEM_Y = 0;
int MM_DIFFICULTY_MAX_VISIBLE = 0;
int MM_NEWOPTION_TITLE_X = 0;
int MM_NEWOPTION_TITLE_Y = 0;
int MM_NEWOPTION_ITEM_VGAP = 0;
int MM_NEWOPTION_ITEM_X = 0;
int MM_NEWOPTION_ITEM_Y = 0;
int MM_NEWOPTION_MAX_VISIBLE = 0;
int MM_MULTIPLAYER_TITLE_X = 0;
int MM_MULTIPLAYER_TITLE_Y = 0;
int MM_ONLINE_TITLE_X = 0;
int MM_ONLINE_TITLE_Y = 0;
int IGM_MAIN_TITLE_X = 0;
int IGM_MAIN_TITLE_Y = 0;
int IGM_MAIN_ITEM_X = 0;
int IGM_MAIN_ITEM_Y = 0;
int IGM_MAIN_ITEM_VGAP = 0;
int IGM_MAIN_MAX_VISIBLE = 0;

int MenuRowGap(int gap, int visibleRows)
{
	if (visibleRows == 2)
		return gap * 3 / 2;
	if (visibleRows == 3)
		return gap * 6 / 5;
	return gap;
}

int ClampWindowSize(int luaValue, int itemCount)
{
	if (itemCount < 1)
		return 0;
	return std::clamp(luaValue, 1, itemCount);
}
