/*
 * Runs the info page, whose items open the help and credits pages or start a link request through
 * InfoLink. Update goes through its states in a fixed order: a running request blocks the page,
 * then an open alert does, and only after both do the items and the back button get their turn.
 * Draw follows the same states, showing just the loading animation during a request and painting
 * an alert last.
 */
#include "GameState/Menu/MSInfoMenu.h"

#include "Common/DebugLog.h"
#include "Common/LangMgr.h"
#include "Game/StateServices.h"
#include "Game/rqDialogBox.h"
#include "GameState/GSMainMenu.h"
#include "GameState/Menu/BackButton.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MSCreditsMenu.h"
#include "GameState/Menu/MSHelpMenu.h"
#include "GameState/Menu/MenuHost.h"
#include "GameState/Menu/MenuLayout.h"
#include "Online/InfoLink.h"
#include "Online/LinkRequest.h"
#include "Utility/AnimObject2D.h"
#include "core/zovAssert.h"
#include "generated/MenuText.h"
#include "generated/NewLoadingBAnim.h"

using namespace state_services;

const char* MSInfoMenu::m_szClassName = "MSInfoMenu";

namespace
{
const int kInfoMenuItemTexts[MSInfoMenu::ITEM_COUNT] = {MenuText::HELP, MenuText::FOLLOW_US,
                                                        MenuText::CREDITS};
} // namespace

MSInfoMenu::~MSInfoMenu()
{
	menu_host::DeleteBackButton(m_pBackButton);
	delete m_pLoading;
	delete m_pAlert;
}

bool MSInfoMenu::IsSocialRequestRunning() const
{
	// Both flags are needed: once s_bTwitterOK drops, m_bSocialRequest is still set, and from that
	// difference Update learns that a request has just ended.
	return s_bTwitterOK && m_bSocialRequest;
}

void MSInfoMenu::Enter(bool)
{
	const int err = SetUpTextItems(MenuText::INFORMATION, kInfoMenuItemTexts, ITEM_COUNT, 3);
	ZOV_ASSERT(err == 0 && "Create MSInfoMenu items error.");
	menu_host::EnsureBackButton(m_pBackButton);
	// Built on the first Enter and kept until the destructor, so a later Enter reuses the
	// animation. A spin is chosen only if its file loaded.
	if (!m_pLoading)
	{
		m_pLoading = new AnimObject2D();
		if (m_pLoading->Load("data/2d/new_loading_b.celpack", true))
		{
			m_pLoading->SetAnimation(NewLoadingBAnim::spin, -1, true);
			m_pLoading->m_bAnimating = true;
		}
		m_pLoading->m_fPosX = 360.f;
		m_pLoading->m_fPosY = 170.f;
		m_pLoading->m_fPosZ = 0.f;
		m_pLoading->GetRenderFX().SetScale(1.6f, 1.6f);
	}
	m_bSocialRequest = false;
}

void MSInfoMenu::DoAction(int id, int)
{
	CMenuStateMachine* machine = g_gsMainMenu;
	switch (id)
	{
	case 0:
		debug_printf("Item Help selected.\n");
		if (machine)
			machine->PushState(new MSHelpMenu());
		m_nCurrentItem = 0;
		break;
	case 1:
		InfoLink::Start();
		m_bSocialRequest = true;
		break;
	case 2:
		debug_printf("Item About selected.\n");
		if (machine)
			machine->PushState(new MSCreditsMenu());
		m_nCurrentItem = 0;
		break;
	default:
		break;
	}
}

void MSInfoMenu::ShowPendingAlert()
{
	// This test must come before TakeAlert, which writes into the strings that a box on screen
	// still points to.
	if (m_pAlert && m_pAlert->IsShow())
		return;
	if (!InfoLink::TakeAlert(m_alertMessage, m_alertButton))
		return;
	if (!m_pAlert)
		m_pAlert = new rqDialogBox();
	// If the box can't be set up it is not shown, and the page stays usable.
	if (!m_pAlert->Init(L"", m_alertMessage.c_str(), 1, 0))
		return;
	m_pAlert->SetBtn(m_alertButton.c_str(), 0, 1);
	m_pAlert->Show();
}

void MSInfoMenu::Update()
{
	// Called ahead of the returns below, so that the link request keeps being driven while the
	// page itself is blocked.
	InfoLink::Update();
	if (IsSocialRequestRunning())
	{
		if (m_pLoading)
			m_pLoading->Update(float(IntervalMs()));
		return;
	}
	if (m_bSocialRequest)
	{
		// Runs once after a request ends: the flag is dropped and no item stays selected.
		m_bSocialRequest = false;
		m_nCurrentItem = -1;
	}
	ShowPendingAlert();
	if (m_pAlert && m_pAlert->IsShow())
	{
		// The alert is modal: the page waits until it is closed.
		m_pAlert->Update();
		return;
	}
	CMenuState::Update();
	if (m_pBackButton)
	{
		m_pBackButton->Update();
		menu_host::BackClickTest(m_pBackButton);
	}
}

void MSInfoMenu::Draw(const CMenuStateMachine*)
{
	GSMainMenu* menu = g_gsMainMenu;
	Graphics* g = Gfx();
	if (!g)
		return;
	if (menu && menu->m_pCornerAnim)
	{
		// The animation belongs to the main menu and is shared with its other pages, so its
		// position is set before each background drawing.
		menu->m_pCornerAnim->m_fPosX = 96.f;
		menu->m_pCornerAnim->m_fPosY = float(SCREEN_HEIGHT - 54);
	}
	g->StartUIRender();
	if (menu)
	{
		menu->DrawBackGround(true);
		if (menu->m_pSideAnim)
			menu->m_pSideAnim->Draw();
	}
	if (IsSocialRequestRunning())
	{
		if (m_pLoading)
			m_pLoading->Draw();
		g->EndUIRender();
		return;
	}
	Font* font = GetFont(FONT_M);
	// Saved because the font is shared and drawing the items may change its scale.
	const float oldScale = font ? font->GetScale() : 1.f;
	if (font)
		DrawAllMenuItems(MENU_PAGE_TITLE_X, MENU_PAGE_TITLE_Y, kItemX, 200, 100,
		                 menu_host::Cursor(menu_host::HOST_MAIN, m_nActivation != 0),
		                 menu ? menu->m_pSocialPicture.get() : nullptr, FONT_ALIGN_LEFT, font);
	if (m_pBackButton)
		m_pBackButton->Draw(false);
	if (font)
		font->SetScale(oldScale);
	g->EndUIRender();
	// Drawn after the page's UI pass has closed, so the alert lies on top of it.
	if (m_pAlert && m_pAlert->IsShow())
		m_pAlert->Draw();
}
