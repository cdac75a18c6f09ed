/*
 * Runs the first page of the main menu: two text items handled by CMenuState, and a catalogue and
 * an info button that are pictures tested against raw touch rectangles here. Choosing an item
 * reaches DoAction from within CMenuState::Update. Starting a game or changing to GS_QPM deletes
 * this page, so Update returns straight after either. The animations and cursors it draws are
 * owned by GSMainMenu.
 */
#include "GameState/Menu/MSMainMenu.h"

#include "Common/ByLanguage.h"
#include "Common/Input/MenuInput.h"
#include "Common/Input/Mouse.h"
#include "Common/LangMgr.h"
#include "Game/Application.h"
#include "Game/MenuSound.h"
#include "Game/Root.h"
#include "GameState/GSMainMenu.h"
#include "GameState/GSManager.h"
#include "GameState/Menu/MenuGameLink.h"
#include "GameState/Menu/MenuHost.h"
#include "GameState/Menu/MenuLayout.h"
#include "GameState/Menu/MenuPages.h"
#include "Utility/AnimObject2D.h"
#include "Utility/FontManager.h"
#include "generated/MenuText.h"
#include "generated/SoundIds.h"

const char* MSMainMenu::m_szClassName = "MSMainMenu";
bool g_bInOnlineGame = false;
bool g_justQuitFromQPM = false;

namespace
{
// Pairs by position with the texts below: the entry at index 1 gets ITEM_SETTINGS and the SETTINGS
// label.
const int kMainItemIds[MSMainMenu::ITEM_COUNT] = {MSMainMenu::ITEM_NEW_GAME, MSMainMenu::ITEM_SETTINGS};
const int kMainMenuItemTexts[MSMainMenu::ITEM_COUNT] = {MenuText::NEW_GAME, MenuText::SETTINGS};
} // namespace

void MSMainMenu::Enter(bool)
{
	g_bInOnlineGame = false;
	menugame::SetMaxPlayer(1);
	if (!m_pItems)
		CreateItems(ITEM_COUNT);
	for (int i = 0; m_pItems && i < m_nItems; ++i)
	{
		m_pItems[i].id = kMainItemIds[i];
		const wchar_t* text = LangMgr::GetString(LangMgr::TEXT_MENU, kMainMenuItemTexts[i]);
		// A missing string becomes an empty one, so the item never holds a null text.
		m_pItems[i].text = text ? text : L"";
		m_pItems[i].flags = 0;
	}
	m_pTitle = L"";
	m_nWindowSize = ClampWindowSize(menu_host::Layout().mainMenuMaxVisible, m_nItems);
	if (m_pItems)
	{
		// The last visible item is counted from the first, so the first must be found before it.
		m_nFirstVisible = GetVisibleItem(0, 1);
		m_nLastVisible = GetVisibleItem(m_nFirstVisible, m_nWindowSize);
	}
	m_nRememberedItem = m_nFirstVisible;
	m_nCurrentItem = -1;
	m_nActivation = 0;
	m_fActivationTime = 0.f;

	// Drops button and key states left over from before, which this page could otherwise take as
	// its own input.
	if (Mouse* mouse = menuinput::GetMouse())
		mouse->ClearAllButtons();
	menuinput::ReleaseKeys();
	// Music that is already playing goes on, so coming back to this page doesn't start it over.
	if (!MenuSound::IsMusicPlaying())
		MenuSound::PlayMusic(MusicId::M_MENU);
}

void MSMainMenu::DoAction(int id, int)
{
	switch (id)
	{
	case ITEM_NEW_GAME:
		// Started last in Update: it deletes the menu with this page.
		m_bNewGamePending = true;
		break;
	case ITEM_SETTINGS:
		OpenSettingsPage(g_mainMenuMachine);
		break;
	default:
		break;
	}
}

void MSMainMenu::Update()
{
	if (IsResourceError())
		return;
	CMenuState::Update();
	if (m_bNewGamePending)
	{
		// Must be cleared before the call, because no member may be touched once the page is gone.
		m_bNewGamePending = false;
		menugame::StartNewGameFromMenu(); // deletes this page
		return;
	}
	if (!menuinput::TouchReleased())
		return;
	// While g_justQuitFromQPM is set the button is dead, and CatalogButtonFrame doesn't show it as
	// pressed either.
	if (CatalogButtonTouched() && !g_justQuitFromQPM)
	{
		g_lite_switchToGameStateQPM = true;
		GSManager::GetSingletonPtr()->ChangeGameState(GS_QPM, nullptr, true); // deletes this page
		return;
	}
	// The info button's rectangle, repeated in Draw for its pressed frame, so both must change
	// together. A release at (30, 290) opens the page.
	if (menuinput::RawTouchIn(14, 273, 48, 307))
	{
		m_nCurrentItem = 0;
		if (!OpenInfoPage(g_mainMenuMachine))
		{
			// No page came over this one to reset the activation on its return.
			m_nActivation = 0;
			m_nWobblePeriod = 60;
		}
	}
}

bool MSMainMenu::CatalogButtonTouched()
{
	return menuinput::RawTouchIn(CATALOG_LEFT, CATALOG_TOP, CATALOG_RIGHT, CATALOG_BOTTOM);
}

int MSMainMenu::CatalogButtonFrame()
{
	// Frame 28 is the pressed picture for every language; otherwise the language id picks one of
	// the six frames.
	if (menuinput::TouchHeld() && CatalogButtonTouched() && !g_justQuitFromQPM)
		return 28;
	return ByLanguage(LangMgr::GetLangId(), {27, 31, 32, 33, 34, 35});
}

void MSMainMenu::Draw(const CMenuStateMachine*)
{
	if (IsResourceError() || !g_gsMainMenu)
		return;
	GSMainMenu* menu = g_gsMainMenu;
	if (menu->m_pCornerAnim)
	{
		menu->m_pCornerAnim->m_fPosX = 96;
		// Gives y 666, which is 54 above the bottom of a screen 720 high.
		menu->m_pCornerAnim->m_fPosY = 720 - 54;
	}
	GFX_StartUIRender();
	menu->DrawBackGround(false);
	if (menu->m_pTitleAnim)
		menu->m_pTitleAnim->Draw();
	if (menu->m_pSideAnim)
		menu->m_pSideAnim->Draw();

	Font* font = FontManager::GetSingletonPtr()->GetFont(FONT_M);
	// The font is shared, so its scale is kept here and put back once the items are drawn.
	const float scale = font ? font->GetScale() : 1.f;

	if (AnimObject2D* buttons = menu->m_pButtonBank.get())
	{
		buttons->PaintFrame(CatalogButtonFrame(), CATALOG_PAINT_X, CATALOG_PAINT_Y, 0);
		const bool infoHeld = menuinput::TouchHeld() && menuinput::RawTouchIn(14, 273, 48, 307);
		buttons->PaintFrame(infoHeld ? 3 : 2, MM_MAINMENU_I_BUTTON_X, MM_MAINMENU_I_BUTTON_Y, 0);
	}

	// The cursor changes to the activation animation while a chosen item is being activated.
	AnimObject2D* cursor = m_nActivation ? menu->m_pActivationCursor.get() : menu->m_pCursor.get();
	DrawAllMenuItems(menu_host::Layout().mainMenuTitleX, menu_host::Layout().mainMenuTitleY,
	                 menu_host::Layout().mainMenuItemX, menu_host::Layout().mainMenuItemY,
	                 menu_host::Layout().mainMenuItemVGap, cursor, FONT_ALIGN_CENTER, font);
	if (font)
		font->SetScale(scale);
	GFX_EndUIRender();
}
