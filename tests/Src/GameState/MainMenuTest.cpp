// The main menu state and its main page: black first frame, music, the
// catalog and info buttons, the new-game item, the window size and the
// layout values read from Lua.
#include "Game/CCurrentLevel.h"
#include "GameState/GSMainMenu.h"
#include "GameState/Menu/MSMainMenu.h"
#include "GameState/Menu/MenuLayout.h"

#include "Common/ConfigValue.h"
#include "Common/FadeInOut.h"
#include "Common/ShellGlobals.h"
#include "Common/lua_tinker.h"
#include "GSPlaceholder.h"

#include "../MenuTestEnv.h"
#include "TestBuiltLevel.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
// Each test starts in a real main menu state entered through GSManager, with its files, input and
// sounds supplied by the menu member. The fixture keeps two Lua pointers: the global L, which the
// code under test reads and a test may redirect, and m_layout, which remembers the state to close.
class MainMenuTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		menu.AddMenuBanks();
		qm_test::MenuTestEnv::LoadStrings();
		// The menu reads its layout as it is entered: only the window size is given.
		L = m_layout = luaL_newstate();
		const char* layout = "function user_interface() return { MM_MAINMENU_MAX_VISIBLE = 5 } end";
		ASSERT_TRUE(lua_tinker::dobuffer(L, layout, std::strlen(layout)));
		// Writing a file below saves makes that folder exist before it is set as the save folder,
		// so a later save has somewhere to go.
		menu.env.write("saves/keep", "");
		SetSaveFolder(menu.env.path("saves"));
		// This must come last: entering the state already reads the strings, banks, layout and
		// save folder prepared above.
		GSManager::GetSingletonPtr()->ChangeGameState(GS_MAIN_MENU, nullptr, true);
	}
	void TearDown() override
	{
		// A level table a test makes holds a state of its own meanwhile.
		if (L == m_layout)
			L = nullptr;
		// Closing goes through m_layout and not L, because L may by now point elsewhere. Where L
		// still named this state it was set to null first, so no global keeps a closed state.
		lua_close(m_layout);
	}
	// Input is published before the update, so a touch set by a test is seen in this very frame.
	// The fade is drawn last, after the state has had its turn.
	void Frame()
	{
		menu.Publish();
		GSManager::GetSingletonPtr()->Update();
		menu.app->GetFade()->draw();
	}
	int StateId() const { return GSManager::GetSingletonPtr()->GetCurrentState()->GetStateId(); }
	// The cast is unchecked, so this holds only while the top page of the main menu's stack is an
	// MSMainMenu.
	MSMainMenu* Page() const { return static_cast<MSMainMenu*>(g_mainMenuMachine->GetCurrentState()); }
	// Press and release fall in separate frames because a page first highlights the touched item
	// and chooses it on a later release.
	void Tap(int x, int y)
	{
		menu.TouchDown(x, y);
		Frame();
		menu.TouchUp(x, y);
		Frame();
	}
	// Taps the new-game item and runs frames while the main menu stays.
	void ChooseNewGame()
	{
		Frame();
		g_gsMainMenu->Draw(); // places the items
		const TMenuItem& item = Page()->m_pItems[0];
		// Item rectangles are in design units and touches in logical points, 2.25 units to a
		// point. The touch lands 100 units left of the centre: a centre at x 640 gives (640 - 100)
		// / 2.25 = 240.
		const int x = static_cast<int>((item.rect.getCenter().X - 100) / 2.25f);
		const int y = static_cast<int>(item.rect.getCenter().Y / 2.25f);
		Tap(x, y);
		ASSERT_EQ(Page()->m_nActivation, 1);
		// The action runs some frames after the tap, so the loop waits for the state to change.
		// The bound of forty ends the wait when the level is refused and the menu stays.
		for (int i = 0; i < 40 && StateId() == GS_MAIN_MENU; ++i)
			Frame();
	}
	qm_test::MenuTestEnv menu;
	lua_State* m_layout = nullptr;
};
} // namespace

TEST_F(MainMenuTest, EntersWithTheMainPageAndStartsTheMusicOnce)
{
	ASSERT_NE(g_gsMainMenu, nullptr);
	EXPECT_FALSE(IsResourceError());
	EXPECT_EQ(g_gsMainMenu->GetLoadingStep(), 0) << "the first frame draws black";
	ASSERT_NE(Page(), nullptr);
	EXPECT_STREQ(Page()->GetClassName(), "MSMainMenu");
	EXPECT_EQ(Page()->m_nItems, 2);
	EXPECT_EQ(Page()->m_pItems[0].text, LangMgr::GetString(LangMgr::TEXT_MENU, 53));
	EXPECT_EQ(Page()->m_pItems[1].id, MSMainMenu::ITEM_SETTINGS);
	// The layout asks for 5 visible items and the page has 2, so the window is cut to 2 and its
	// last visible index is 1.
	EXPECT_EQ(Page()->m_nWindowSize, 2) << "a window larger than the list holds all items";
	EXPECT_EQ(Page()->m_nLastVisible, 1);
	Frame();
	Frame();
	EXPECT_EQ(g_gsMainMenu->GetLoadingStep(), 2);
	EXPECT_EQ(menu.CountSound("MUSIC/m_menu"), 1);
}

TEST_F(MainMenuTest, AMissingBankFlagsAResourceError)
{
	// The manager and the state entered in SetUp go first, then the loaded banks. Otherwise a bank
	// still in memory could hide that its file is gone when the state is entered again.
	GSManager::DeleteSingleton();
	CelbankManager::GetSingletonPtr()->RemoveAllCelbanks();
	std::filesystem::remove(menu.env.path("data/2d/twitter.celpack"));
	menu.AddBank("data/2d/splash.celpack", qm_test::MenuBankManifest(4, 1));
	GSManager::GetSingletonPtr()->ChangeGameState(GS_MAIN_MENU, nullptr, true);
	EXPECT_TRUE(IsResourceError());
	Frame(); // the page neither updates nor crashes
}

TEST_F(MainMenuTest, CatalogButtonLightsAndActsWhereItIsDrawn)
{
	struct Case
	{
		LangMgr::MULTILANG lang;
		int frame;
	};
	for (const Case& c : {Case{LangMgr::LANG_EN, 27}, Case{LangMgr::LANG_FR, 31}, Case{LangMgr::LANG_IT, 32},
	                      Case{LangMgr::LANG_DE, 33}, Case{LangMgr::LANG_ES, 34}, Case{LangMgr::LANG_JA, 35}})
	{
		LangMgr::SetLangId(c.lang);
		EXPECT_EQ(MSMainMenu::CatalogButtonFrame(), c.frame);
	}
	// The checks below expect the English frames, 27 at rest and 28 when held, so the last
	// language of the loop must not linger.
	LangMgr::SetLangId(LangMgr::LANG_EN);
	// Below the drawn button and right of it: neither lights nor opens.
	for (auto [x, y] : {std::pair{400, 312}, std::pair{470, 270}})
	{
		menu.TouchDown(x, y);
		// Publishing alone makes the touch visible to CatalogButtonFrame without running the
		// state, so the lighting is checked apart from the action.
		menu.Publish();
		EXPECT_EQ(MSMainMenu::CatalogButtonFrame(), 27) << x << "," << y;
		menu.TouchUp(x, y);
		Frame();
		EXPECT_EQ(StateId(), GS_MAIN_MENU) << x << "," << y;
	}
	// While this flag is set, a tap on the button is ignored. The same point opens the catalog
	// further down, so the flag alone makes the difference.
	g_justQuitFromQPM = true;
	Tap(400, 258);
	EXPECT_EQ(StateId(), GS_MAIN_MENU) << "just back from the catalog";
	g_justQuitFromQPM = false;

	// Its top fifth lights it and answers like the rest.
	menu.TouchDown(400, 258);
	menu.Publish();
	EXPECT_EQ(MSMainMenu::CatalogButtonFrame(), 28) << "held on the button's upper part";
	Frame();
	menu.TouchUp(400, 258);
	Frame();
	EXPECT_EQ(StateId(), GS_QPM);
	EXPECT_EQ(g_gsMainMenu, nullptr);
}

TEST_F(MainMenuTest, InfoButtonPlaysOneSoundAndRunsNoItemAction)
{
	Frame();
	// Sounds from entering the menu are dropped, so the count below belongs to the tap.
	menu.sounds.clear();
	Tap(30, 290);
	EXPECT_EQ(menu.CountSound("SFX/BROWSE"), 1);
	// Sixty frames are more than the forty ChooseNewGame allows, so a wrongly started item action
	// would have shown itself by the end.
	for (int i = 0; i < 60; ++i)
		Frame();
	EXPECT_EQ(StateId(), GS_MAIN_MENU) << "the new-game item must not run";
}

TEST_F(MainMenuTest, NewGameItemLeavesTheMenuForTheFirstLevelOnlyWhenItIsReady)
{
	// The refused case runs first because it leaves the main menu in place for the second pass; a
	// successful start destroys that state.
	for (bool ready : {false, true})
	{
		SCOPED_TRACE(ready ? "ready" : "not ready");
		// Without the file from an earlier pass, its presence below can only come from this one.
		std::filesystem::remove(menu.env.path("saves/game.sav"));
		qm_test::TestLevelTable table(
		    {qm_test::LevelEntry("intro"), qm_test::LevelEntry("newScrapton", ready)});
		// States other than the main menu become placeholders, so GS_LEVEL can be entered without
		// loading a real level. Passing nullptr afterwards takes the replacement out again.
		GSManager::SetStateCreator(
		    [](GameStateName name) -> GameState*
		    {
			    if (name == GS_MAIN_MENU)
				    return new GSMainMenu();
			    return new GSPlaceholder(name);
		    });
		CCurrentLevel::m_continueTimes = 0;
		ChooseNewGame();
		GSManager::SetStateCreator(nullptr);
		if (!ready)
		{
			EXPECT_EQ(StateId(), GS_MAIN_MENU) << "an unready level is never entered";
			EXPECT_FALSE(std::filesystem::exists(menu.env.path("saves/game.sav"))) << "the progress stays";
			continue;
		}
		EXPECT_EQ(StateId(), GS_LEVEL);
		EXPECT_EQ(g_gsMainMenu, nullptr);
		EXPECT_TRUE(std::filesystem::exists(menu.env.path("saves/game.sav")))
		    << "cleared progress written first";
		EXPECT_EQ(CCurrentLevel::m_nextLevelId, 1);
		EXPECT_EQ(CCurrentLevel::m_continueTimes, 1);
	}
}

TEST(MainMenuLua, TheLayoutIsReadFromTheTable)
{
	L = luaL_newstate();
	luaL_openlibs(L);
	const char* script =
	    "function user_interface() return { MM_MAINMENU_ITEM_X = 640.9, MM_MAINMENU_MAX_VISIBLE = 3,"
	    " IGM_MAIN_ITEM_VGAP = -12, SCALE_BETWEEN_CHARS = 0.75 } end";
	ASSERT_TRUE(lua_tinker::dobuffer(L, script, std::strlen(script)));
	MenuLayout layout;
	layout.ReadFromScript();
	// The fraction is cut off, not rounded: 640.9 becomes 640 and not 641.
	EXPECT_EQ(layout.mainMenuItemX, 640);
	EXPECT_EQ(layout.mainMenuMaxVisible, 3);
	EXPECT_EQ(layout.igmMainItemVGap, -12);
	EXPECT_FLOAT_EQ(layout.scaleBetweenChars, 0.75f);
	EXPECT_EQ(layout.optionItemY, 0) << "a missing key reads 0";

	// The new chunk redefines user_interface in the same Lua state. 63 is the exact length of the
	// literal, so a change to the script needs a new number.
	ASSERT_TRUE(
	    lua_tinker::dobuffer(L, "function user_interface() return { MM_MAINMENU_ITEM_X = 1 } end", 63));
	layout.ReadFromScript();
	EXPECT_EQ(layout.mainMenuItemX, 1) << "each menu entry reads the script as it stands";
	lua_close(L);
	// L is global, so it must not keep pointing at the closed state.
	L = nullptr;

	struct Case
	{
		int lua, items, window;
	};
	// The window is at least 1 and at most the number of items: 0 and -4 rise to 1, and 9 falls to
	// 2. With no items the upper limit wins and the result is 0.
	for (const Case& c : {Case{0, 2, 1}, Case{-4, 2, 1}, Case{1, 2, 1}, Case{9, 2, 2}, Case{3, 0, 0}})
		EXPECT_EQ(ClampWindowSize(c.lua, c.items), c.window) << c.lua << " " << c.items;
}
