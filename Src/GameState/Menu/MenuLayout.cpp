/*
 * Fills the menu positions, gaps and row counts from a tuning table and adjusts two of those kinds
 * of value for use. ReadFromScript copies the table into the fields; MenuRowGap then widens the
 * spacing of short lists, and ClampWindowSize keeps a row count within the items that exist.
 */
#include "GameState/Menu/MenuLayout.h"

#include "AI/Framework/TuningTable.h"

#include <algorithm>

namespace
{
constexpr char kMenuLayoutTable[] = "user_interface";
// Pairs each key of the table with the field it fills. A new layout field needs a row here to be
// read, and the key must match the table's spelling exactly.
constexpr TuningRow<MenuLayout> kMenuLayoutRows[] = {
    {"SELECT_LEVEL_ITEM_X_CAP", &MenuLayout::selectLevelItemXCap},
    {"SELECT_LEVEL_ITEM_Z_CAP", &MenuLayout::selectLevelItemZCap},
    {"SCALE_BETWEEN_CHARS", &MenuLayout::scaleBetweenChars},
    {"MM_MAINMENU_TITLE_X", &MenuLayout::mainMenuTitleX},
    {"MM_MAINMENU_TITLE_Y", &MenuLayout::mainMenuTitleY},
    {"MM_MAINMENU_ITEM_VGAP", &MenuLayout::mainMenuItemVGap},
    {"MM_MAINMENU_ITEM_X", &MenuLayout::mainMenuItemX},
    {"MM_MAINMENU_ITEM_Y", &MenuLayout::mainMenuItemY},
    {"MM_MAINMENU_MAX_VISIBLE", &MenuLayout::mainMenuMaxVisible},
    {"MM_LEVELSELECT_TITLE_X", &MenuLayout::levelSelectTitleX},
    {"MM_LEVELSELECT_TITLE_Y", &MenuLayout::levelSelectTitleY},
    {"MM_LEVELSELECT_ITEM_X", &MenuLayout::levelSelectItemX},
    {"MM_LEVELSELECT_ITEM_Y", &MenuLayout::levelSelectItemY},
    {"MM_LEVELSELECT_MAX_VISIBLE", &MenuLayout::levelSelectMaxVisible},
    {"MM_OPTION_TITLE_X", &MenuLayout::optionTitleX},
    {"MM_OPTION_TITLE_Y", &MenuLayout::optionTitleY},
    {"MM_OPTION_ITEM_VGAP", &MenuLayout::optionItemVGap},
    {"MM_OPTION_ITEM_X", &MenuLayout::optionItemX},
    {"MM_OPTION_ITEM_Y", &MenuLayout::optionItemY},
    {"MM_OPTION_MAX_VISIBLE", &MenuLayout::optionMaxVisible},
    {"MM_DIFFICULTY_TITLE_X", &MenuLayout::difficultyTitleX},
    {"MM_DIFFICULTY_TITLE_Y", &MenuLayout::difficultyTitleY},
    {"MM_DIFFICULTY_ITEM_VGAP", &MenuLayout::difficultyItemVGap},
    {"MM_DIFFICULTY_ITEM_X", &MenuLayout::difficultyItemX},
    {"MM_DIFFICULTY_ITEM_Y", &MenuLayout::difficultyItemY},
    {"MM_DIFFICULTY_MAX_VISIBLE", &MenuLayout::difficultyMaxVisible},
    {"MM_NEWOPTION_TITLE_X", &MenuLayout::newOptionTitleX},
    {"MM_NEWOPTION_TITLE_Y", &MenuLayout::newOptionTitleY},
    {"MM_NEWOPTION_ITEM_VGAP", &MenuLayout::newOptionItemVGap},
    {"MM_NEWOPTION_ITEM_X", &MenuLayout::newOptionItemX},
    {"MM_NEWOPTION_ITEM_Y", &MenuLayout::newOptionItemY},
    {"MM_NEWOPTION_MAX_VISIBLE", &MenuLayout::newOptionMaxVisible},
    {"MM_MULTIPLAYER_TITLE_X", &MenuLayout::multiplayerTitleX},
    {"MM_MULTIPLAYER_TITLE_Y", &MenuLayout::multiplayerTitleY},
    {"MM_ONLINE_TITLE_X", &MenuLayout::onlineTitleX},
    {"MM_ONLINE_TITLE_Y", &MenuLayout::onlineTitleY},
    {"IGM_MAIN_TITLE_X", &MenuLayout::igmMainTitleX},
    {"IGM_MAIN_TITLE_Y", &MenuLayout::igmMainTitleY},
    {"IGM_MAIN_ITEM_X", &MenuLayout::igmMainItemX},
    {"IGM_MAIN_ITEM_Y", &MenuLayout::igmMainItemY},
    {"IGM_MAIN_ITEM_VGAP", &MenuLayout::igmMainItemVGap},
    {"IGM_MAIN_MAX_VISIBLE", &MenuLayout::igmMainMaxVisible},
};
} // namespace

// Writes into this object through the member pointers above, so it has to run before the values
// are used for drawing.
void MenuLayout::ReadFromScript()
{
	ReadTuning<MenuLayout>(*this, kMenuLayoutTable, kMenuLayoutRows);
}

// Spreads two or three rows further apart and leaves other counts as they are: a gap of 50 becomes
// 75 for two rows and 60 for three. The multiplication comes first because these are whole
// numbers; 6 / 5 alone would be 1 and change nothing.
int MenuRowGap(int gap, int visibleRows)
{
	if (visibleRows == 2)
		return gap * 3 / 2;
	if (visibleRows == 3)
		return gap * 6 / 5;
	return gap;
}

// Keeps at least one row visible and no more than there are items: with 5 items, 8 gives 5 and 0
// gives 1. An empty list is answered before the clamp, whose upper bound must not lie below its
// lower bound of 1.
int ClampWindowSize(int luaValue, int itemCount)
{
	if (itemCount < 1)
		return 0;
	return std::clamp(luaValue, 1, itemCount);
}
