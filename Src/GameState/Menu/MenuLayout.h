#pragma once
// Layout values of the menu pages, read from the Lua table "user_interface"
// by GSMainMenu::RefreshLua (design-space units).

extern int SELECT_LEVEL_ITEM_X_CAP;
extern int SELECT_LEVEL_ITEM_Z_CAP;
// Alternate letters of an item are measured at this times the font scale.
extern float SCALE_BETWEEN_CHARS;
extern int MM_MAINMENU_TITLE_X;
extern int MM_MAINMENU_TITLE_Y;
extern int MM_MAINMENU_ITEM_VGAP;
extern int MM_MAINMENU_ITEM_X;
extern int MM_MAINMENU_ITEM_Y;
extern int MM_MAINMENU_MAX_VISIBLE;
extern int MM_LEVELSELECT_TITLE_X;
extern int MM_LEVELSELECT_TITLE_Y;
extern int MM_LEVELSELECT_ITEM_X;
extern int MM_LEVELSELECT_ITEM_Y;
extern int MM_LEVELSELECT_MAX_VISIBLE;
extern int MM_OPTION_TITLE_X;
extern int MM_OPTION_TITLE_Y;
extern int MM_OPTION_ITEM_VGAP;
extern int MM_OPTION_ITEM_X;
extern int MM_OPTION_ITEM_Y;
extern int MM_OPTION_MAX_VISIBLE;
extern int MM_DIFFICULTY_TITLE_X;
extern int MM_DIFFICULTY_TITLE_Y;
extern int MM_DIFFICULTY_ITEM_VGAP;
extern int MM_DIFFICULTY_ITEM_X;
extern int MM_DIFFICULTY_ITEM_Y;
extern int MM_DIFFICULTY_MAX_VISIBLE;
extern int MM_NEWOPTION_TITLE_X;
extern int MM_NEWOPTION_TITLE_Y;
extern int MM_NEWOPTION_ITEM_VGAP;
extern int MM_NEWOPTION_ITEM_X;
extern int MM_NEWOPTION_ITEM_Y;
extern int MM_NEWOPTION_MAX_VISIBLE;
extern int MM_MULTIPLAYER_TITLE_X;
extern int MM_MULTIPLAYER_TITLE_Y;
extern int MM_ONLINE_TITLE_X;
extern int MM_ONLINE_TITLE_Y;
extern int IGM_MAIN_TITLE_X;
extern int IGM_MAIN_TITLE_Y;
extern int IGM_MAIN_ITEM_X;
extern int IGM_MAIN_ITEM_Y;
extern int IGM_MAIN_ITEM_VGAP;
extern int IGM_MAIN_MAX_VISIBLE;

// Where a page title of the main menu stands, left-aligned, and a dialog's
// over either menu: the info page's and the dialogs' own, which the settings
// pages' Lua title position follows.
inline constexpr int MENU_PAGE_TITLE_X = 105;
inline constexpr int MENU_PAGE_TITLE_Y = 54;

// The info button of the main page.
inline constexpr int MM_MAINMENU_I_BUTTON_X = 130;
inline constexpr int MM_MAINMENU_I_BUTTON_Y = 720 - 100;

// The gap between the rows of a list: wider when only two or three rows show.
int MenuRowGap(int gap, int visibleRows);

// A page's window size from its Lua value: at least 1, at most the item count.
int ClampWindowSize(int luaValue, int itemCount);
