// Every page title of a menu stands where that menu's others do: the
// settings pages' titles (placed from Lua) where the info page and the
// dialogs stand theirs, top left over the main menu and centred over the
// pause menu.
#include "GameState/Menu/MenuLayout.h"
#include "UiConfig.h"

#include <gtest/gtest.h>

namespace
{
TEST(MenuTitleLayout, SettingsPageTitlesStandWhereTheInfoPageAndTheDialogsStandTheirs)
{
	const quill::test::UiConfig value;
	ASSERT_TRUE(value.Ok());
	const struct
	{
		const char* menu;
		float pageX, dialogX;
	} menus[] = {
	    {"main menu", value("MM_OPTION_TITLE_X"), MENU_PAGE_TITLE_X},
	    {"pause menu", value("IGM_MAIN_ITEM_X"), 1280 / 2},
	};
	for (const auto& m : menus)
		EXPECT_EQ(m.pageX, m.dialogX) << m.menu;
	// Both menus' pages take their title's y from one value.
	EXPECT_EQ(value("MM_OPTION_TITLE_Y"), MENU_PAGE_TITLE_Y);
}
} // namespace
