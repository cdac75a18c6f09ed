#include "GameState/Menu/MSCreditsMenu.h"

#include "Common/LangMgr.h"
#include "GameState/Menu/BackButton.h"
#include "Game/MenuSound.h"
#include "GameState/GSMainMenu.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MenuHost.h"
#include "GameState/Menu/MenuLayout.h"
#include "Game/StateServices.h"
#include "core/zovAssert.h"

#include <algorithm>

using namespace state_services;

const char* MSCreditsMenu::m_szClassName = "MSCreditsMenu";

MSCreditsMenu::MSCreditsMenu()
{
	m_fTextX = float(menu_host::Layout().optionItemX);
	m_fTextY = float(SCREEN_HEIGHT - 54);
}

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
	m_fTextX = float(menu_host::Layout().optionItemX - 50);
	m_fTextY = float(SCREEN_HEIGHT - 54);
	ZOV_ASSERT(m_pCurrentMenuStateMachine);
	menu_host::EnsureBackButton(m_pBackButton);
	m_nRememberedItem = 0;
	m_nCurrentItem = -1;
}

void MSCreditsMenu::UpdateTextPos()
{
	m_fTextY -= float(IntervalMs()) * m_fSpeed / 1000.f;
}

void MSCreditsMenu::Update()
{
	UpdateTextPos();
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
	const bool inMainMenu =
	    machine && g_gsMainMenu && machine == static_cast<const CMenuStateMachine*>(g_gsMainMenu);
	g->StartUIRender();
	if (inMainMenu)
	{
		g->Fill2DRect(zov::core::rect<float>(0.f, 0.f, float(SCREEN_WIDTH), float(SCREEN_HEIGHT)), 0xFF000000,
		              0.f, false);
		g_gsMainMenu->DrawBackGround(false, false);
	}
	Font* font = GetFont(FONT_M);
	if (font)
	{
		const float oldScale = font->GetScale();
		font->SetScale(0.8f);
		const int h = font->GetCharHeight(L'H') + 5;
		const int pageHeight = 100 * h;
		const int width = int(float(SCREEN_WIDTH) - m_fTextX + 250.f);
		wchar_t version[128];
		const wchar_t* label = LangMgr::GetString(LangMgr::TEXT_MENU, VERSION_STRING);
		Font::Vswprintf(version, 128, L"%ls%ls", label ? label : L"", L"1.1.4");

		int y = int(m_fTextY);
		bool restarted = false;
		for (int i = FIRST_STRING; i <= LAST_STRING; ++i)
		{
			const wchar_t* text = LangMgr::GetString(LangMgr::TEXT_MENU, i);
			const wchar_t* next = i < LAST_STRING ? LangMgr::GetString(LangMgr::TEXT_MENU, i + 1) : nullptr;
			const bool empty = !text || !*text;
			if (empty && (!next || !*next) && i != LAST_STRING)
				continue;
			if (i == LAST_STRING && y <= 54 - h)
			{
				m_fTextY = float(SCREEN_HEIGHT - 54);
				m_bFinished = true;
				restarted = true;
				break;
			}
			const int n = text ? font->GetPageRow(text, width) : 0;
			if ((n <= 1 && y < 0) || (n >= 2 && y < -n * h))
			{
				y += std::max(n, 1) * h;
				continue;
			}
			if (y > SCREEN_HEIGHT)
				break;
			if (i == VERSION_STRING)
				font->DrawText(version, int(m_fTextX), y, FONT_ALIGN_CENTER);
			else if (text)
			{
				font->DrawPage(text, int(m_fTextX), y, FONT_ALIGN_CENTER, width, pageHeight, nullptr);
				if (n > 1)
					y += (n - 1) * h;
			}
			y += h;
		}
		font->SetScale(oldScale);
		if (restarted)
		{
			g->EndUIRender();
			return;
		}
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
