#pragma once
// Layout values of the menu pages (design-space units) from the Lua table
// "user_interface": each menu state reads its own as it is entered and its
// pages ask for it through menu_host::Layout.
#include "Game/MenuPageTitle.h"

struct MenuLayout
{
	int selectLevelItemXCap = 0;
	int selectLevelItemZCap = 0;
	// Alternate letters of an item are measured at this times the font scale.
	float scaleBetweenChars = 0.f;
	int mainMenuTitleX = 0;
	int mainMenuTitleY = 0;
	int mainMenuItemVGap = 0;
	int mainMenuItemX = 0;
	int mainMenuItemY = 0;
	int mainMenuMaxVisible = 0;
	int levelSelectTitleX = 0;
	int levelSelectTitleY = 0;
	int levelSelectItemX = 0;
	int levelSelectItemY = 0;
	int levelSelectMaxVisible = 0;
	int optionTitleX = 0;
	int optionTitleY = 0;
	int optionItemVGap = 0;
	int optionItemX = 0;
	int optionItemY = 0;
	int optionMaxVisible = 0;
	int difficultyTitleX = 0;
	int difficultyTitleY = 0;
	int difficultyItemVGap = 0;
	int difficultyItemX = 0;
	int difficultyItemY = 0;
	int difficultyMaxVisible = 0;
	int newOptionTitleX = 0;
	int newOptionTitleY = 0;
	int newOptionItemVGap = 0;
	int newOptionItemX = 0;
	int newOptionItemY = 0;
	int newOptionMaxVisible = 0;
	int multiplayerTitleX = 0;
	int multiplayerTitleY = 0;
	int onlineTitleX = 0;
	int onlineTitleY = 0;
	int igmMainTitleX = 0;
	int igmMainTitleY = 0;
	int igmMainItemX = 0;
	int igmMainItemY = 0;
	int igmMainItemVGap = 0;
	int igmMainMaxVisible = 0;

	// Every member from the running script; a key the table lacks reads 0.
	void ReadFromScript();
};

// The info button of the main page.
inline constexpr int MM_MAINMENU_I_BUTTON_X = 130;
inline constexpr int MM_MAINMENU_I_BUTTON_Y = 720 - 100;

// The gap between the rows of a list: wider when only two or three rows show.
int MenuRowGap(int gap, int visibleRows);

// A page's window size from its Lua value: at least 1, at most the item count.
int ClampWindowSize(int luaValue, int itemCount);
