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

void CreditsRoll::Fade(bool in, float ms)
{
	m_fOpacity = std::clamp(m_fOpacity + (in ? ms : -ms) / kFadeMs, 0.f, 1.f);
}

namespace
{
// The colour with its alpha scaled by the opacity.
zov::u32 CreditsFaded(zov::u32 argb, float opacity)
{
	const auto alpha = zov::u32(float(argb >> 24) * std::clamp(opacity, 0.f, 1.f) + 0.5f);
	return (alpha << 24) | (argb & 0x00FFFFFFu);
}
} // namespace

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
		g->Fill2DRect(panel, CreditsFaded(kPanelColour, m_fOpacity), 0.f, false);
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
	const zov::u32 oldColour = font.GetFontColor();
	font.SetScale(0.8f);
	const int h = font.GetCharHeight(L'H') + 5;
	const zov::core::rect<float> panel = Panel();
	// A block of rows fades as its outer row nears the panel's top or bottom.
	auto shade = [&](int top, int rows)
	{
		const float room =
		    std::min(float(top) - panel.UpperLeftCorner.Y, panel.LowerRightCorner.Y - float(top + rows * h));
		font.SetFontColor(CreditsFaded(oldColour, m_fOpacity * std::clamp(room / kFadeBand, 0.f, 1.f)));
	};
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
		shade(y, std::max(n, 1));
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
	font.SetFontColor(oldColour);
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
