/*
 * Shows the language grid and switches the menu texts while a finger rests on one of its six
 * rectangles. Update hit-tests the raw touch and calls ChangeLanguage, which loads the string
 * table and runs Enter again so that the title comes from the new texts. Because of that, Enter
 * has to be repeatable: it creates the grid and the back button just when they are absent. Exit
 * stores the language in the options and frees both objects.
 */
#include "GameState/Menu/MSNewLanguageMenu.h"

#include "Common/ByLanguage.h"
#include "Common/Input/MenuInput.h"
#include "Common/LangMgr.h"
#include "Game/MenuSound.h"
#include "Game/Save/CSaveState.h"
#include "Game/StateServices.h"
#include "GameState/Menu/BackButton.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MenuHost.h"
#include "GameState/Menu/MenuLayout.h"
#include "Utility/AnimObject2D.h"
#include "core/zovAssert.h"
#include "generated/MenuResourceAnim.h"
#include "generated/MenuText.h"

using namespace state_services;

const char* MSNewLanguageMenu::m_szClassName = "MSNewLanguageMenu";

namespace
{
// A touch rectangle in raw touch points, both edges inclusive. The vertical pair comes before the
// horizontal one: {0, 76, 124, 126, 234} is language 0 at y 76 to 124 and x 126 to 234.
struct Cell
{
	int lang;
	int top, bottom, left, right;
};
const Cell kCells[] = {
    {0, 76, 124, 126, 234},  {1, 76, 124, 256, 359},  {2, 141, 189, 156, 264},
    {3, 141, 189, 281, 389}, {4, 211, 259, 186, 294}, {5, 211, 259, 311, 419},
};

int MarkFrame(int lang)
{
	return ByLanguage(lang, {15, 17, 19, 21, 23, 25});
}
} // namespace

MSNewLanguageMenu::~MSNewLanguageMenu()
{
	menu_host::DeleteBackButton(m_pBackButton);
	delete m_pGrid;
}

void MSNewLanguageMenu::Enter(bool)
{
	m_nCurrentItem = 0;
	m_nFirstVisible = 0;
	m_nLastVisible = m_nWindowSize - 1;
	m_pTitle = LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::LANGUAGE);
	m_pCurrentMenuStateMachine = menu_host::Machine();
	ZOV_ASSERT(m_pCurrentMenuStateMachine);
	if (!m_pGrid)
	{
		m_pGrid = new AnimObject2D();
		if (m_pGrid->Load("data/2d/menu_resource.celpack", true))
		{
			m_pGrid->SetAnimation(MenuResourceAnim::cursor, -1, true);
			m_pGrid->m_bAnimating = true;
		}
	}
	menu_host::EnsureBackButton(m_pBackButton);
	m_nRememberedItem = 0;
	// No item is current on this page; the language is picked by touch position, not from an item
	// list.
	m_nCurrentItem = -1;
}

void MSNewLanguageMenu::ChangeLanguage(int lang)
{
	const LangMgr::MULTILANG old = LangMgr::GetLangId();
	// A held finger calls this on every update. The comparison with the old language keeps the
	// table from being loaded, and the sound from playing, again each time.
	if (lang >= 0 && lang <= LangMgr::LANG_JA && lang != old)
	{
		const auto next = static_cast<LangMgr::MULTILANG>(lang);
		LangMgr::SetLangId(next);
		if (LangMgr::LoadStringRes(LangMgr::GetLangResPath(next), LangMgr::TEXT_MENU,
		                           LangMgr::kMenuStringCount))
		{
			MenuSound::PlayPageChange();
		}
		else
			LangMgr::SetLangId(old);
	}
	Enter(false);
}

void MSNewLanguageMenu::DoAction(int, int)
{
	ChangeLanguage(1);
}

void MSNewLanguageMenu::Update()
{
	CMenuState::Update();
	if (menu_host::Of(m_pCurrentMenuStateMachine) == menu_host::HOST_NONE)
		return;
	const int tx = menuinput::RawX();
	const int ty = menuinput::RawY();
	if (menuinput::TouchHeld())
		for (const Cell& c : kCells)
			if (ty >= c.top && ty <= c.bottom && tx >= c.left && tx <= c.right)
				ChangeLanguage(c.lang);
	Mouse* mouse = TouchMouse();
	// A press arms the button over a wider strip than the release accepts. Pressing at x 100 and
	// sliding to x 60 clicks; pressing at 60 and releasing at 100 does not.
	if (mouse && mouse->WasButtonPressed(0))
		m_bBackArmed = tx <= 120 && ty >= 250 && ty <= 319;
	if (menuinput::TouchReleased() && m_bBackArmed && tx <= 70 && ty >= 250 && ty <= 319)
	{
		if (m_pBackButton)
			m_pBackButton->OnClick();
		m_bBackArmed = false;
	}
	if (m_pBackButton)
		m_pBackButton->Update();
}

void MSNewLanguageMenu::Draw(const CMenuStateMachine* machine)
{
	const menu_host::Host host = menu_host::Of(machine ? machine : m_pCurrentMenuStateMachine);
	menu_host::BeginPagePass(host);
	Font* font = LangMgr::IsJapanese() ? GetFontLatin(FONT_M) : GetFont(FONT_M);
	if (font)
		DrawMenuTitle(font, menu_host::TitleX(host), menu_host::Layout().optionTitleY,
		              menu_host::TitleAlign(host));
	if (m_pGrid)
	{
		// The whole grid goes first and the current language's mark over it, both from the same
		// origin.
		m_pGrid->PaintFrame(26, 0.f, 0.f, 0);
		m_pGrid->PaintFrame(MarkFrame(LangMgr::GetLangId()), 0.f, 0.f, 0);
	}
	if (m_pBackButton)
		m_pBackButton->Draw(false);
	menu_host::EndPagePass();
}

void MSNewLanguageMenu::Exit()
{
	OPTION_DATA& options = CSaveState::GetOptionData();
	options.values[OPTION_DATA::LANGUAGE] = static_cast<std::int16_t>(LangMgr::GetLangId());
	CSaveState::SaveOptionData(options);
	menu_host::DeleteBackButton(m_pBackButton);
	delete m_pGrid;
	m_pGrid = nullptr;
}

void MSNewLanguageMenu::OnBack()
{
	menu_host::PopPage(m_pCurrentMenuStateMachine);
}
