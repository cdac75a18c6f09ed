/*
 * Lays out the page's fixed parts once and leaves the rows to a scroll list that calls back into
 * BuildRow. The row model holds the games and the paid or free choice; SetGameList and SetPaid
 * change the model first and then give the list its new row count. BuildRow reads the same model,
 * so the row numbers it gets are positions in the side now shown.
 */
#include "QPM_Lite/QPMTablePage.h"

#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMGameFace.h"
#include "QPM_Lite/QPMPictures.h"
#include "QPM_Lite/QPMWidgets.h"
#include "QPM_Lite/QPMcStr.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIElement.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIStaticText.h"

using namespace zov;
using W = QPMWidgets;

namespace
{
constexpr int kTableTitleText = 13, kPaidText = 49, kFreeText = 50;
// The switch's two sides, right of the back button to the page's right edge
// less the header's rim; the selection picture's rounded ends, which a side's
// text keeps clear of.
constexpr int kSwitchLeft = 76, kSwitchSide = 114, kSwitchInset = 8;
// Indexed by the star values of QPMGameFace: 0 is full, 1 half and 2 empty.
constexpr int kStarRecord[3] = {QPMPictures::RatingStarFull, QPMPictures::RatingStarHalf,
                                QPMPictures::RatingStarEmpty};
} // namespace

QPMTablePage::QPMTablePage(QPMWidgets& widgets, gui::IGUIElement* parent)
    : m_widgets(widgets), m_root(widgets.Panel(parent, W::At(0, 0, 320, 431)))
{
	widgets.Image(m_root, W::At(0, 0, 320, 431), QPMPictures::Background);
	widgets.Header(m_root);
	widgets.Title(m_root, QPMcStr::GetNSString(kTableTitleText));
	// The switch: its selection picture under a bare button.
	m_selection = widgets.Image(m_root, W::At(kSwitchLeft, 41, kSwitchSide, 33), QPMPictures::Selection);
	// One button spans both sides and has a single id, so a press does not tell which side was
	// hit.
	widgets.Button(m_root, W::At(kSwitchLeft, 41, 2 * kSwitchSide, 33), -1, kSwitchButtonId);
	widgets.BackButton(m_root, kBackButtonId);
	widgets.Image(m_root, W::At(0, 78, 320, 2), QPMPictures::Line);
	// Each side's text takes its half of the switch, inside the selection's rounded ends.
	m_paidLabel =
	    widgets.Label(m_root, W::At(kSwitchLeft + kSwitchInset, 49, kSwitchSide - 2 * kSwitchInset, 20), L"",
	                  15, true, W::kWhite, true);
	m_freeLabel = widgets.Label(
	    m_root, W::At(kSwitchLeft + kSwitchSide + kSwitchInset, 49, kSwitchSide - 2 * kSwitchInset, 20), L"",
	    15, true, W::kGold, true);
	widgets.SetFittingRow(
	    {{m_paidLabel, QPMcStr::GetNSString(kPaidText)}, {m_freeLabel, QPMcStr::GetNSString(kFreeText)}}, 15,
	    true, 0);
	// The callback holds this page's address, so the page must not be moved while the list lives.
	m_list = std::make_unique<QPMScrollList>(
	    widgets, m_root, W::At(0, 80, 320, 351),
	    [this](gui::IGUIElement* p, int row, const QPMScrollList::Rect& at) { BuildRow(p, row, at); });
}

void QPMTablePage::SetGameList(const std::vector<QPMGame*>& list)
{
	// The model takes the list first because Count() is read from it. Unlike SetPaid, this does
	// not ask for a scroll back to the top.
	m_rows.SetGameList(list);
	m_list->SetRows(m_rows.Count(), kRowHeight);
}

void QPMTablePage::SetPaid(bool paid)
{
	m_rows.SetPaid(paid);
	m_selection->setRelativePosition(
	    W::At(paid ? kSwitchLeft : kSwitchLeft + kSwitchSide, 41, kSwitchSide, 33));
	m_paidLabel->setOverrideColor(paid ? W::kWhite : W::kGold);
	m_freeLabel->setOverrideColor(paid ? W::kGold : W::kWhite);
	// The other side has its own rows, so an old scroll position means nothing there and the list
	// goes back to the top.
	m_list->SetOffset(0);
	m_list->SetRows(m_rows.Count(), kRowHeight);
}

void QPMTablePage::BuildRow(gui::IGUIElement* parent, int row, const QPMScrollList::Rect& at)
{
	// A row without a game stays empty; the check comes before the cell is made, so no blank panel
	// is left behind.
	QPMGame* game = m_rows.GameAt(row);
	if (!game)
		return;
	const QPMGameFace face(*game, m_rows.Paid());
	// The parts are children of the cell, so their coordinates count from the row's corner and
	// hold for any row.
	gui::IGUIElement* cell = m_widgets.Panel(parent, at);
	m_widgets.Image(cell, W::At(2, 2, 64, 64), QPMPictures::IconHolder);
	m_widgets.Picture(cell, W::At(6, 6, 57, 57), face.Icon());
	// Names light on the dark backdrop.
	gui::IGUIStaticText* name =
	    m_widgets.Label(cell, W::At(73, 23, 170, 20), L"", 15, true, W::kHighlightCream);
	m_widgets.SetFittingText(name, m_rows.Label(row), 15, true);
	gui::IGUIStaticText* price = m_widgets.Label(cell, W::At(245, 23, 50, 20), L"", 15, true, W::kGold);
	m_widgets.SetFittingText(price, face.Price(), 15, true);
	if (face.ShowsRating())
	{
		const auto stars = face.Stars();
		// Stars sit 18 apart, from 73 to 145, and the last ends at 160, clear of the review line
		// at 170.
		for (int k = 0; k < 5; ++k)
			m_widgets.Image(cell, W::At(73 + 18 * k, 46, 15, 14), kStarRecord[stars[size_t(k)]]);
		m_widgets.Label(cell, W::At(170, 46, 100, 20), face.ReviewLine(), 12, false, W::kGold);
	}
	// Added after the icon, whose right part it overlaps from x 42 on.
	if (game->m_new)
		m_widgets.Image(cell, W::At(42, 0, 43, 23), QPMPictures::NewIcon);
	m_widgets.Image(cell, W::At(298, 27, 16, 16), QPMPictures::ArrowUp);
	m_widgets.Image(cell, W::At(0, kRowHeight - 1, 320, 1), QPMPictures::Line);
}
