#include "Game/CreditsRoll.h"

#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/Root.h"
#include "Game/StateServices.h"
#include "video/IVideoDriver.h"

#include <algorithm>

using namespace state_services;

CreditsRoll::CreditsRoll(float textX) : m_fTextX(textX), m_fTextY(float(SCREEN_HEIGHT - 54)) {}

void CreditsRoll::UpdateTextPos()
{
	m_fTextY -= float(IntervalMs()) * m_fSpeed / 1000.f;
}

zov::core::rect<float> CreditsRoll::Panel() const
{
	return zov::core::rect<float>(m_fTextX - kPanelHalfWidth, kPanelMargin, m_fTextX + kPanelHalfWidth,
	                              float(SCREEN_HEIGHT) - kPanelMargin);
}

bool CreditsRoll::DrawLines()
{
	Graphics* g = Gfx();
	const zov::core::rect<float> panel = Panel();
	if (g)
		g->Fill2DRect(panel, kPanelColour, 0.f, false);
	Font* font = GetFont(FONT_M);
	if (!font)
		return false;
	// The lines come out from under the panel's lower edge and go under its
	// upper one, never up to the screen's edges.
	zov::video::IVideoDriver* driver = Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr;
	if (g && driver)
	{
		g->Flush2DCache();
		// The screen pass fits the design's height to the screen's and centres
		// its width; the scissor is in screen points.
		const float s = float(LOGIC_SCREEN_HEIGHT) / float(SCREEN_HEIGHT);
		const float x0 = float(LOGIC_SCREEN_WIDTH) / 2.f - float(SCREEN_WIDTH) / 2.f * s;
		driver->setScissor(zov::core::rect<zov::s32>(
		    zov::s32(x0 + panel.UpperLeftCorner.X * s), zov::s32(panel.UpperLeftCorner.Y * s),
		    zov::s32(x0 + panel.LowerRightCorner.X * s), zov::s32(panel.LowerRightCorner.Y * s)));
	}
	const bool restarted = DrawText(*font);
	if (g && driver)
	{
		g->Flush2DCache();
		driver->resetScissor();
	}
	return restarted;
}

bool CreditsRoll::DrawText(Font& font)
{
	const float oldScale = font.GetScale();
	font.SetScale(0.8f);
	const int h = font.GetCharHeight(L'H') + 5;
	const int pageHeight = 100 * h;
	// Long lines wrap within the panel, short of its sides.
	const int width = int(2.f * kPanelHalfWidth - 40.f);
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
		const int n = text ? font.GetPageRow(text, width) : 0;
		if ((n <= 1 && y < 0) || (n >= 2 && y < -n * h))
		{
			y += std::max(n, 1) * h;
			continue;
		}
		if (y > SCREEN_HEIGHT)
			break;
		if (i == VERSION_STRING)
			font.DrawText(version, int(m_fTextX), y, FONT_ALIGN_CENTER);
		else if (text)
		{
			font.DrawPage(text, int(m_fTextX), y, FONT_ALIGN_CENTER, width, pageHeight, nullptr);
			if (n > 1)
				y += (n - 1) * h;
		}
		y += h;
	}
	font.SetScale(oldScale);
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
