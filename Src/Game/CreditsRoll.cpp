#include "Game/CreditsRoll.h"

#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/StateServices.h"

#include <algorithm>

using namespace state_services;

CreditsRoll::CreditsRoll(float textX) : m_fTextX(textX), m_fTextY(float(SCREEN_HEIGHT - 54)) {}

void CreditsRoll::UpdateTextPos()
{
	m_fTextY -= float(IntervalMs()) * m_fSpeed / 1000.f;
}

bool CreditsRoll::DrawLines()
{
	Font* font = GetFont(FONT_M);
	if (!font)
		return false;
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
	return restarted;
}

void CreditsRoll::DrawAlone()
{
	Graphics* g = Gfx();
	if (!g)
		return;
	g->StartUIRender();
	DrawLines();
	g->EndUIRender();
}
