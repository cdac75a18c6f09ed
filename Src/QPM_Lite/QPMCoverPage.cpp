/*
 * Builds the widgets of one cover screen and fills them from the game at the front of the strip.
 * The constructor leaves most of them hidden until Show, and SetGame then sets the texts, picks
 * the landscape or portrait view and starts the screenshot cycle. Update advances that cycle, and
 * ShowScreenshot carries its alpha and the chosen orientation to the widgets. The flags m_shown
 * and m_loading and a null m_game hold this back while there is nothing to present.
 */
#include "QPM_Lite/QPMCoverPage.h"

#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMGameFace.h"
#include "QPM_Lite/QPMPictures.h"
#include "QPM_Lite/QPMWidgets.h"
#include "QPM_Lite/QPMcStr.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIStaticText.h"

#include <algorithm>
#include <string>

using namespace zov;
using W = QPMWidgets;

namespace
{
// GetNSString numbers indexed by m_coverIndex, which the constructor clamps to 0..2 so that the
// lookup stays in range.
constexpr int kCoverTitleText[3] = {3, 10, 1};
constexpr int kEmptyFYText = 1;
} // namespace

int QPMCoverPage::ViewIdOf(int coverIndex)
{
	return coverIndex == 0 ? 1 : coverIndex == 1 ? 0 : 4;
}

const char* QPMCoverPage::InfoTag() const
{
	return m_coverIndex == 1 ? "BS&ctg=INFO" : m_coverIndex == 2 ? "FY&ctg=INFO" : "WN&ctg=INFO";
}

const char* QPMCoverPage::LinkTag() const
{
	return m_coverIndex == 1 ? "BS" : m_coverIndex == 2 ? "FY" : "WN";
}

QPMCoverPage::QPMCoverPage(QPMWidgets& widgets, gui::IGUIElement* parent, int coverIndex)
    : m_widgets(widgets), m_coverIndex(std::clamp(coverIndex, 0, 2))
{
	m_root = widgets.Panel(parent, W::At(0, 0, 320, 431));
	// The frame pictures are filled panels: the screenshots lie on them.
	m_frame = widgets.Image(m_root, W::At(0, 56, 320, 174), QPMPictures::ScreenshotFrame);
	m_frameP = widgets.Image(m_root, W::At(90, 56, 135, 174), QPMPictures::ScreenshotFramePortrait);
	m_shot = widgets.Image(m_root, W::At(32, 58, 256, 170));
	m_shotP = widgets.Image(m_root, W::At(93, 58, 130, 170));
	m_line1 = widgets.Image(m_root, W::At(0, 240, 320, 2), QPMPictures::Line);
	m_line2 = widgets.Image(m_root, W::At(0, 268, 320, 2), QPMPictures::Line);
	m_header = widgets.Image(m_root, W::At(0, 6, 320, 43), QPMPictures::Header);
	m_rank = widgets.Image(m_root, W::At(11, 303, 116, 111), QPMPictures::RankStar);
	m_rankNumber = widgets.Label(m_root, W::At(55, 339, 35, 40), L"", 22, true, W::kWhite, true);
	m_buy = widgets.Button(m_root, W::At(211, 46, 103, 51), QPMPictures::BuyButton, kBuyButtonId);
	// On the button, so a press on the price is the button's.
	m_buyLabel = widgets.Label(m_buy, W::At(44, -1, 51, 60), L"", 15, true, W::kCatalogRed, true);
	// This text stands on the button until SetGame puts the game's price there.
	m_widgets.SetFittingText(m_buyLabel, QPMcStr::GetNSString(14), 15, true);
	m_video = widgets.Button(m_root, W::At(211, 186, 103, 51), QPMPictures::VideoButton, kVideoButtonId);
	// Cover 0 gets no back button, so m_back stays null there and EnableBack has to test it. On
	// the others it starts hidden and disabled.
	if (m_coverIndex != 0)
	{
		m_back = widgets.BackButton(m_root, kBackButtonId);
		m_back->setEnabled(false);
		m_back->setVisible(false);
	}
	m_name = widgets.Label(m_root, W::At(10, 242, 300, 26), L"", 18, true, W::kWhite, true);
	m_title = widgets.Title(m_root, L"");
	// The name and title are left out of this list: they are visible from the start but hold no
	// text until SetGame.
	for (gui::IGUIElement* e :
	     {static_cast<gui::IGUIElement*>(m_shot), static_cast<gui::IGUIElement*>(m_shotP),
	      static_cast<gui::IGUIElement*>(m_frame), static_cast<gui::IGUIElement*>(m_frameP),
	      static_cast<gui::IGUIElement*>(m_line1), static_cast<gui::IGUIElement*>(m_line2),
	      static_cast<gui::IGUIElement*>(m_header), static_cast<gui::IGUIElement*>(m_rank),
	      static_cast<gui::IGUIElement*>(m_rankNumber), static_cast<gui::IGUIElement*>(m_buy),
	      static_cast<gui::IGUIElement*>(m_buyLabel), static_cast<gui::IGUIElement*>(m_video)})
		e->setVisible(false);
}

void QPMCoverPage::Show()
{
	// ShowScreenshot does nothing before this is set. The screenshot itself is not shown here but
	// by the next SetGame, or by an Update with a game set.
	m_shown = true;
	for (gui::IGUIElement* e :
	     {static_cast<gui::IGUIElement*>(m_buy), static_cast<gui::IGUIElement*>(m_video),
	      static_cast<gui::IGUIElement*>(m_buyLabel), static_cast<gui::IGUIElement*>(m_line1),
	      static_cast<gui::IGUIElement*>(m_line2), static_cast<gui::IGUIElement*>(m_header)})
		e->setVisible(true);
	// Only the best sellers are ranked.
	m_rank->setVisible(m_coverIndex == 1);
	m_rankNumber->setVisible(m_coverIndex == 1);
}

void QPMCoverPage::EnableBack(bool enabled)
{
	if (!m_back)
		return;
	m_back->setEnabled(enabled);
	m_back->setVisible(enabled);
}

void QPMCoverPage::GrayScreen()
{
	// Stops Update, so the cycle stands still until SetGame clears the flag. Both views lose their
	// picture because either may be the one in use.
	m_loading = true;
	m_shot->setImage(nullptr);
	m_shotP->setImage(nullptr);
}

void QPMCoverPage::SetGame(QPMGame* game, int position, double now)
{
	m_loading = false;
	m_game = game;
	if (!game)
	{
		if (m_coverIndex == 2)
		{
			m_name->setText(L"");
			m_buyLabel->setText(L"");
			m_widgets.SetFittingText(m_title, QPMcStr::GetNSString(kEmptyFYText), 22, true);
		}
		// Since m_game is null now, Update returns early and cannot bring these views back before
		// a game is set.
		for (gui::IGUIElement* e : {m_frame, m_frameP, m_shot, m_shotP})
			e->setVisible(false);
		return;
	}
	const QPMGameFace face(*game, true);
	const auto [w, h] = QPMPictures::SizeOf(game->m_screenshot);
	// A square picture counts as landscape: 480 by 320 goes to m_shot, 320 by 480 to m_shotP.
	m_landscape = w >= h;
	gui::IGUIImage* view = m_landscape ? m_shot : m_shotP;
	// The picture is asked for at the size of the view that will show it, so the orientation must
	// be settled first. Without a picture store the view is given no image.
	const auto& r = view->getRelativePosition();
	view->setImage(m_widgets.Pictures()
	                   ? m_widgets.Pictures()->Picture(game->m_screenshot, r.getWidth(), r.getHeight())
	                   : nullptr);
	m_cycle.Start(now);
	m_widgets.SetFittingText(m_buyLabel, face.Price(), 15, true);
	m_widgets.SetFittingText(m_name, face.Name(), 18, true);
	m_widgets.SetFittingText(m_title, QPMcStr::GetNSString(kCoverTitleText[m_coverIndex]), 22, true);
	// The position counts from 0, so the first game of the list shows rank 1.
	m_widgets.SetFittingText(m_rankNumber, std::to_wstring(position + 1), 22, true);
	ShowScreenshot();
}

void QPMCoverPage::Update(double now)
{
	if (!m_game || m_loading)
		return;
	m_cycle.Update(now);
	ShowScreenshot();
}

void QPMCoverPage::ShowScreenshot()
{
	if (!m_shown)
		return;
	// Each frame goes with its own screenshot view, and one pair is hidden whenever the other
	// shows. ShownScreenshot relies on this to tell which view is in use.
	m_frame->setVisible(m_landscape);
	m_shot->setVisible(m_landscape);
	m_frameP->setVisible(!m_landscape);
	m_shotP->setVisible(!m_landscape);
	// Adding a half rounds to the nearest step, so 0.5 becomes 128. The clamp keeps the result
	// within 0..255, and the white colour leaves the picture's own colours unchanged.
	const u32 alpha = u32(std::clamp(m_cycle.Alpha(), 0.0f, 1.0f) * 255.0f + 0.5f);
	(m_landscape ? m_shot : m_shotP)->setColor(video::SColor(alpha, 255, 255, 255));
}

gui::IGUIImage* QPMCoverPage::ShownScreenshot() const
{
	if (m_shot->isVisible())
		return m_shot;
	return m_shotP->isVisible() ? m_shotP : nullptr;
}

bool QPMCoverPage::OnScreenshot(float x, float y) const
{
	// The point is compared with the view's absolute rectangle, so it must be in the GUI's
	// coordinates and not relative to this page.
	const gui::IGUIImage* shown = ShownScreenshot();
	return shown && m_game &&
	       shown->getAbsolutePosition().isPointInside(core::position2d<s32>(s32(x), s32(y)));
}
