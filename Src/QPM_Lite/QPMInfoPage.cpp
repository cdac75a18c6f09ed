/*
 * Builds the page's widgets once and refills them for each game. SetGame takes name, price, stars
 * and icon from a QPMGameFace, then wraps the description, measures the screenshot and gives the
 * scroll list one row of their total height. The list's callback, BuildDescription, lays that row
 * out from the cached lines, line height and screenshot size, so these must be set before SetRows.
 */
#include "QPM_Lite/QPMInfoPage.h"

#include "QPM_Lite/QPMFonts.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMGameFace.h"
#include "QPM_Lite/QPMPictures.h"
#include "QPM_Lite/QPMReflection.h"
#include "QPM_Lite/QPMWidgets.h"
#include "QPM_Lite/QPMcStr.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIElement.h"
#include "gui/IGUIFont.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIStaticText.h"

using namespace zov;
using W = QPMWidgets;

namespace
{
constexpr int kInfoTitleText = 16;
// Indexed by the values of QPMGameFace::Stars(): 0 is full, 1 half, 2 empty.
constexpr int kInfoStarRecord[3] = {QPMPictures::RatingStarFull, QPMPictures::RatingStarHalf,
                                    QPMPictures::RatingStarEmpty};
constexpr int kIconSide = 63, kNameWidth = 195, kScreenshotGap = 25;
} // namespace

QPMInfoPage::QPMInfoPage(QPMWidgets& widgets, gui::IGUIElement* parent)
    : m_widgets(widgets), m_root(widgets.Panel(parent, W::At(0, 0, 320, 431)))
{
	widgets.Image(m_root, W::At(0, 0, 320, 431), QPMPictures::Background);
	widgets.Header(m_root);
	widgets.BackButton(m_root, kInfoBackButtonId);
	widgets.Title(m_root, QPMcStr::GetNSString(kInfoTitleText));
	for (int k = 0; k < 5; ++k)
		m_stars[size_t(k)] =
		    widgets.Image(m_root, W::At(92 + 18 * k, 90, 15, 14), QPMPictures::RatingStarFull);
	m_review = widgets.Label(m_root, W::At(190, 88, 100, 20), L"", 12, false, W::kGold);
	// The callback captures this, so the page must stay at its address as long as the list can
	// call it.
	m_scroll = std::make_unique<QPMScrollList>(widgets, m_root, W::At(0, 160, 320, 271),
	                                           [this](gui::IGUIElement* p, int, const QPMScrollList::Rect& at)
	                                           { BuildDescription(p, at); });
	m_icon = widgets.Image(m_root, W::At(10, 70, kIconSide, kIconSide));
	const int mirror = int(double(kIconSide) * double(QPMReflection::kHeightShare));
	// Starts at y 133, right where the 63-pixel icon placed at 70 ends, so the two touch.
	m_reflection = widgets.Image(m_root, W::At(10, 70 + kIconSide, kIconSide, mirror));
	// White leaves the picture's colours as they are and only the alpha fades it; adding 0.5
	// rounds to the nearest step.
	m_reflection->setColor(video::SColor(u32(QPMReflection::kDrawAlpha * 255.0f + 0.5f), 255, 255, 255));
	// Light texts: the backdrop is dark.
	m_name = widgets.Label(m_root, W::At(90, 46, 200, 48), L"", 15, true, W::kWhite);
	gui::IGUIButton* buy =
	    widgets.Button(m_root, W::At(198, 107, 103, 51), QPMPictures::BuyButton, kInfoBuyButtonId);
	// A child of the button, so its position counts from the button's corner and not the page's.
	m_buyLabel = widgets.Label(buy, W::At(43, -1, 52, 60), L"", 15, true, W::kCatalogRed, true);
	widgets.SetFittingText(m_buyLabel, QPMcStr::GetNSString(14), 15, true);
	widgets.Button(m_root, W::At(85, 107, 103, 51), QPMPictures::VideoButton, kInfoVideoButtonId);
}

void QPMInfoPage::SetGame(QPMGame* game, bool paid, const std::string& from)
{
	m_game = game;
	m_paid = paid;
	m_from = from;
	// With no game the widgets keep their last content, but BuildDescription adds nothing.
	if (!game)
		return;
	const QPMGameFace face(*game, paid);
	const bool rated = face.ShowsRating();
	const auto stars = face.Stars();
	for (int k = 0; k < 5; ++k)
	{
		gui::IGUIImage* star = m_stars[size_t(k)];
		star->setVisible(rated);
		if (m_widgets.Pictures())
			star->setImage(m_widgets.Pictures()->Window(kInfoStarRecord[stars[size_t(k)]], 15, 14));
	}
	m_review->setVisible(rated);
	m_widgets.SetText(m_review, face.ReviewLine(), 12, false);

	// One line sits lower on the page, two lines higher.
	gui::IGUIFont* font = m_widgets.FontFor(true, 15);
	// A name up to 195 pixels wide stays on one line inside the 200-pixel label; without a font to
	// measure with, one line is assumed.
	const bool oneLine = !font || font->getDimension(face.Name().c_str()).Width <= kNameWidth;
	m_name->setRelativePosition(W::At(90, QPMGameFace::NameTop(oneLine), 200, 48));
	m_name->setTextAlignment(gui::EGUIA_UPPERLEFT, oneLine ? gui::EGUIA_UPPERLEFT : gui::EGUIA_CENTER);
	m_name->setWordWrap(!oneLine);
	m_widgets.SetText(m_name, face.Name(), 15, true);
	m_widgets.SetFittingText(m_buyLabel, face.Price(), 15, true);

	QPMPictures* pictures = m_widgets.Pictures();
	// Without pictures the images are cleared, so the last game's icon does not stay on the page.
	m_icon->setImage(pictures ? pictures->Picture(face.Icon(), kIconSide, kIconSide) : nullptr);
	m_reflectionTexture = pictures ? pictures->Reflection(face.Icon(), kIconSide, kIconSide) : nullptr;
	m_reflection->setImage(m_reflectionTexture);

	// Broken by the font's own widths, so no line runs past the panel's edge
	// and the screenshot starts below the last one.
	m_lines = m_widgets.Wrap(paid ? game->m_description : game->m_demoDescription, kDescriptionPx, false,
	                         kTextWidth);
	m_lineHeight = m_widgets.LineHeight(kDescriptionPx, false);
	m_shot = ScreenshotSize(game->m_screenshot);
	// Must match the offsets in BuildDescription. Ten lines of 15 pixels and a screenshot 100 high
	// give 2 + 150 + 25 + 100 + 10 = 287; without the screenshot its gap goes too, leaving 162.
	const int content = 2 + TextHeight() + (m_shot.second > 0 ? kScreenshotGap + m_shot.second : 0) + 10;
	// Back to the top, so a new game does not open at the last one's scroll position.
	m_scroll->SetOffset(0);
	m_scroll->SetRows(1, content);
}

std::pair<int, int> QPMInfoPage::ScreenshotSize(const std::vector<uint8_t>& bytes)
{
	// Its own size, narrowed to the page.
	const auto [w, h] = QPMPictures::SizeOf(bytes);
	// Covers a missing or unreadable picture and keeps the division below from dividing by zero.
	if (w <= 0 || h <= 0)
		return {0, 0};
	// Keeps the proportions: 620 x 400 becomes 310 x 200, while a picture narrower than 310 keeps
	// its size.
	const int width = std::min(w, kDescriptionWidth);
	return {width, h * width / w};
}

void QPMInfoPage::BuildDescription(gui::IGUIElement* parent, const QPMScrollList::Rect& at)
{
	if (!m_game)
		return;
	const int top = at.UpperLeftCorner.Y;
	for (size_t i = 0; i < m_lines.size(); ++i)
	{
		// Already printable and broken: each line is set as it is.
		gui::IGUIStaticText* line = m_widgets.Label(
		    parent, W::At(kTextLeft, top + 2 + int(i) * m_lineHeight, kTextWidth, m_lineHeight), L"",
		    kDescriptionPx, false, W::kWhite);
		line->setText(m_lines[i].c_str());
	}
	const auto [sw, sh] = m_shot;
	if (sw <= 0 || sh <= 0)
		return;
	// Centred on x 160, the middle of the 320-pixel page: a width of 310 starts at 5.
	m_widgets.Picture(parent, W::At(160 - sw / 2, top + 2 + TextHeight() + kScreenshotGap, sw, sh),
	                  m_game->m_screenshot);
}
