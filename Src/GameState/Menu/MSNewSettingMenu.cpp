/*
 * Lists three entries and pushes the page that belongs to the chosen one onto the menu state that
 * exists, main or pause. Enter fills the list and makes sure there is a back button, Update tests
 * that button for a click, and Exit saves the options and deletes it.
 */
#include "GameState/Menu/MSNewSettingMenu.h"

#include "Common/DebugLog.h"
#include "Common/LangMgr.h"
#include "Game/Save/CSaveState.h"
#include "GameState/Menu/BackButton.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MSControlMenu.h"
#include "GameState/Menu/MSNewLanguageMenu.h"
#include "GameState/Menu/MSOptionMenu.h"
#include "GameState/Menu/MenuHost.h"
#include "GameState/Menu/MenuLayout.h"
#include "Utility/FontManager.h"
#include "core/zovAssert.h"
#include "generated/MenuText.h"

const char* MSNewSettingMenu::m_szClassName = "MSNewSettingMenu";

namespace
{
// The order matches the cases in DoAction: 0 sound, 1 controls, 2 language. Change both together,
// or a label opens the wrong page.
const int kNewSettingMenuItemTexts[MSNewSettingMenu::ITEM_COUNT] = {MenuText::SOUND, MenuText::CONTROLS,
                                                                    MenuText::LANGUAGE};
} // namespace

MSNewSettingMenu::~MSNewSettingMenu()
{
	menu_host::DeleteBackButton(m_pBackButton);
}

void MSNewSettingMenu::Enter(bool)
{
	const int err = SetUpTextItems(MenuText::SETTINGS, kNewSettingMenuItemTexts, ITEM_COUNT, 3);
	ZOV_ASSERT(err == 0 && "Create MSNewSettingMenu items error.");
	menu_host::EnsureBackButton(m_pBackButton);
}

void MSNewSettingMenu::Exit()
{
	// Writes the options as they stand in memory, whether or not anything changed.
	CSaveState::SaveOptionData(CSaveState::GetOptionData());
	menu_host::DeleteBackButton(m_pBackButton);
}

void MSNewSettingMenu::Update()
{
	CMenuState::Update();
	if (m_pBackButton)
	{
		m_pBackButton->Update();
		menu_host::BackClickTest(m_pBackButton);
	}
}

void MSNewSettingMenu::Draw(const CMenuStateMachine* machine)
{
	const menu_host::Host host = menu_host::Of(machine);
	menu_host::BeginPagePass(host);
	Font* font = FontManager::msSingleton ? FontManager::msSingleton->GetFont(FONT_M) : nullptr;
	// The list starts at one and a half times the layout's item y, in whole numbers: 101 gives 303
	// / 2 = 151. The cursor is the activation one while m_nActivation is not zero.
	if (font)
		DrawAllMenuItems(menu_host::TitleX(host), menu_host::Layout().optionTitleY, menu_host::ItemX(host),
		                 menu_host::Layout().optionItemY * 3 / 2, menu_host::Layout().optionItemVGap,
		                 menu_host::Cursor(host, m_nActivation != 0), menu_host::TitleAlign(host), font);
	if (m_pBackButton)
		m_pBackButton->Draw(false);
	menu_host::EndPagePass();
}

void MSNewSettingMenu::DoAction(int id, int)
{
	// Looked up at the moment of the choice, since the page keeps no machine pointer. Without a
	// menu state nothing is created, so no page is left without an owner.
	CMenuStateMachine* machine = menu_host::Machine();
	if (!machine)
		return;
	switch (id)
	{
	case 0:
		debug_printf("Item Sound selected.\n");
		machine->PushState(new MSOptionMenu());
		m_nCurrentItem = 0;
		break;
	case 1:
		debug_printf("Item Control selected.\n");
		machine->PushState(new MSControlMenu());
		m_nCurrentItem = 0;
		break;
	case 2:
		machine->PushState(new MSNewLanguageMenu());
		break;
	default:
		break;
	}
}
