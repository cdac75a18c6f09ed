/*
 * Runs the credits roll as a menu page. Enter puts the roll back at its starting position, speed
 * and opacity, Update moves and fades the text once a frame, and Draw paints it between the main
 * menu's background and the back button. Leaving goes through OnBack, which pops the page from the
 * machine that Enter looked up.
 */
#include "GameState/Menu/MSCreditsMenu.h"

#include "Game/MenuSound.h"
#include "Game/StateServices.h"
#include "GameState/GSMainMenu.h"
#include "GameState/Menu/BackButton.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MenuHost.h"
#include "GameState/Menu/MenuLayout.h"
#include "core/zovAssert.h"

using namespace state_services;

const char* MSCreditsMenu::m_szClassName = "MSCreditsMenu";

MSCreditsMenu::MSCreditsMenu() : CreditsRoll(float(menu_host::Layout().optionItemX)) {}

MSCreditsMenu::~MSCreditsMenu()
{
	menu_host::DeleteBackButton(m_pBackButton);
}

void MSCreditsMenu::Enter(bool)
{
	m_nCurrentItem = 0;
	m_nFirstVisible = 0;
	m_nLastVisible = -1;
	m_fSpeed = 150.f;
	m_bFinished = false;
	m_pCurrentMenuStateMachine = menu_host::MachineOf(menu_host::HOST_MAIN);
	// Centred on the screen, where the narrow panel clears the back button.
	m_fTextX = float(SCREEN_WIDTH) / 2.f;
	m_fTextY = float(SCREEN_HEIGHT - 54);
	// The text starts fully transparent; the Fade call in Update changes its opacity from here by
	// the frame time.
	m_fOpacity = 0.f;
	ZOV_ASSERT(m_pCurrentMenuStateMachine);
	menu_host::EnsureBackButton(m_pBackButton);
	m_nRememberedItem = 0;
	m_nCurrentItem = -1;
}

void MSCreditsMenu::Update()
{
	UpdateTextPos();
	Fade(true, float(IntervalMs()));
	if (m_pBackButton)
	{
		menu_host::BackClickTest(m_pBackButton);
		m_pBackButton->Update();
	}
}

void MSCreditsMenu::Draw(const CMenuStateMachine* machine)
{
	Graphics* g = Gfx();
	if (!g)
		return;
	// The sky and the back button belong to the main menu, so another machine drawing this page
	// gets the lines alone.
	const bool inMainMenu =
	    machine && g_gsMainMenu && machine == static_cast<const CMenuStateMachine*>(g_gsMainMenu);
	g->StartUIRender();
	if (inMainMenu)
	{
		g->Fill2DRect(zov::core::rect<float>(0.f, 0.f, float(SCREEN_WIDTH), float(SCREEN_HEIGHT)), 0xFF000000,
		              0.f, false);
		g_gsMainMenu->DrawBackGround(false, false);
	}
	// A roll that starts again draws nothing more this frame.
	if (DrawLines())
	{
		// This early way out must also close the UI pass opened above.
		g->EndUIRender();
		return;
	}
	if (inMainMenu && m_pBackButton)
		m_pBackButton->Draw(false);
	g->EndUIRender();
}

void MSCreditsMenu::Exit()
{
	menu_host::DeleteBackButton(m_pBackButton);
}

void MSCreditsMenu::OnBack()
{
	menu_host::PopPage(m_pCurrentMenuStateMachine);
}
