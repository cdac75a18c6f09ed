/*
 * Keeps what the controller hands over (names, an alert, a few flags) and paints it afresh on each
 * Draw. Touches work on the same state: one that ends on the back button asks the running catalog
 * to quit, and one that begins clears an alert.
 */
#include "QPM_Lite/QPMStandInPage.h"

#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMcStr.h"

#include "gui/IGUIFont.h"
#include "video/IVideoDriver.h"

using zov::core::rect;
using zov::video::SColor;

void QPMStandInPage::SetGameLists(const std::vector<QPMGame*>& catalog, const std::vector<QPMGame*>&)
{
	// The names are copied, so the list may change afterwards; its entries must not be null.
	m_names.clear();
	for (const QPMGame* g : catalog)
		m_names.push_back(g->m_name);
}

void QPMStandInPage::ShowAlert(const std::wstring&, const std::wstring& message, const std::wstring&)
{
	m_alert = message;
}

bool QPMStandInPage::HandleTouch(const QPMTouch& touch)
{
	// Both flags start false, so touches are refused until EnableTabs and SetUserInteraction(true)
	// have been called.
	if (!m_enabled || !m_interactive)
		return false;
	const bool onBack = touch.x >= kBackX && touch.x < kBackX + kBackWidth && touch.y >= kBackY &&
	                    touch.y < kBackY + kBackHeight;
	if (touch.phase == QPMTouch::Ended && onBack && QPM::s_qpmInstance)
	{
		QPM::s_qpmInstance->RequestQuit();
		return true;
	}
	if (touch.phase == QPMTouch::Began && !m_alert.empty())
		m_alert.clear();
	// A touch that dismisses an alert counts as handled only when it lies on the back button.
	return onBack;
}

void QPMStandInPage::Draw(zov::video::IVideoDriver* driver)
{
	driver->beginScene2D();
	DrawPage(driver);
	driver->endScene2D();
}

void QPMStandInPage::DrawPage(zov::video::IVideoDriver* driver)
{
	driver->draw2DRectangle(SColor(0xFF2E5E4E), rect<zov::s32>(0, 0, 320, 48));
	if (m_enabled)
		driver->draw2DRectangle(SColor(0xFF6FA86A),
		                        rect<zov::s32>(kBackX, kBackY, kBackX + kBackWidth, kBackY + kBackHeight));
	// The busy mark and the alert come later, so without a font they are not drawn either.
	if (!m_font)
		return;
	const SColor white(0xFFFFFFFF);
	if (m_enabled)
		m_font->draw(QPMcStr::GetNSString(1).c_str(),
		             rect<zov::s32>(kBackX, kBackY, kBackX + kBackWidth, kBackY + kBackHeight), white, true,
		             true);
	m_font->draw(QPMcStr::GetNSString(0).c_str(), rect<zov::s32>(88, 0, 320, 48), white, false, true);
	// The names below the covers.
	int y = 392;
	// Rows start at 392, 406, 420, 434 and 448; 462 is past 460, so at most five names show.
	for (const std::wstring& name : m_names)
	{
		if (y > 460)
			break;
		m_font->draw(name.c_str(), rect<zov::s32>(16, y, 304, y + 14), white);
		y += 14;
	}
	if (m_busy)
		driver->draw2DRectangle(SColor(0xFFE0C060), rect<zov::s32>(150, 270, 170, 290));
	if (!m_alert.empty())
	{
		driver->draw2DRectangle(SColor(0xFF402020), rect<zov::s32>(20, 200, 300, 280));
		m_font->draw(m_alert.c_str(), rect<zov::s32>(28, 208, 292, 272), white, true, true);
	}
}
