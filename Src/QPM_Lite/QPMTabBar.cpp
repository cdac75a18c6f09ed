/*
 * Builds the bar from widgets once and afterwards only changes their state. Fixed tables, indexed
 * by tab, give each tab its icon, title text, view id and cover index, and the static lookups
 * answer from them with -1 for a tab out of range. Select, SetEnabled and SetBadge work
 * independently on the widgets the constructor made, so one can be called without the others.
 */
#include "QPM_Lite/QPMTabBar.h"

#include "QPM_Lite/QPMPictures.h"
#include "QPM_Lite/QPMWidgets.h"
#include "QPM_Lite/QPMcStr.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIElement.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIStaticText.h"

#include <string>
#include <vector>

using namespace zov;
using W = QPMWidgets;

namespace
{
// These tables share one order, that of the tabs from left to right; a tab that moves must move in
// all of them. The values differ from the tab number: tab 1 has view id 4, and tab 3 has title
// text 2.
constexpr int kIcon[QPMTabBar::kTabs] = {QPMPictures::BSTab, QPMPictures::FYTab, QPMPictures::WNTab,
                                         QPMPictures::CatalogTab, QPMPictures::FeedbackTab};
constexpr int kTitle[QPMTabBar::kTabs] = {0, 1, 3, 2, 5};
constexpr int kViewId[QPMTabBar::kTabs] = {0, 4, 1, 2, 3};
constexpr int kCoverIndex[QPMTabBar::kTabs] = {1, 2, 0, -1, -1};
const video::SColor kLitIcon(0xFFFFFFFF), kDimIcon(0x66FFFFFF), kDimTitle(0xFF707070);
} // namespace

int QPMTabBar::ViewIdOf(int tab)
{
	return tab >= 0 && tab < kTabs ? kViewId[tab] : -1;
}

int QPMTabBar::TitleTextOf(int tab)
{
	return tab >= 0 && tab < kTabs ? kTitle[tab] : -1;
}

int QPMTabBar::CoverIndexOf(int tab)
{
	return tab >= 0 && tab < kTabs ? kCoverIndex[tab] : -1;
}

QPMTabBar::QPMTabBar(QPMWidgets& widgets, gui::IGUIElement* parent)
    : m_widgets(widgets), m_root(widgets.Panel(parent, W::At(0, kTop, 320, kHeight)))
{
	gui::IGUIStaticText* back = widgets.Label(m_root, W::At(0, 0, 320, kHeight), L"", 12, false, W::kWhite);
	back->setBackgroundColor(video::SColor(0xFF181818));
	back->setDrawBackground(true);
	m_lit = widgets.Label(m_root, W::At(0, 1, kWidth, kHeight - 1), L"", 12, false, W::kWhite);
	m_lit->setBackgroundColor(video::SColor(0xFF4A4A4A));
	m_lit->setDrawBackground(true);
	std::vector<W::RowLabel> titles;
	for (int tab = 0; tab < kTabs; ++tab)
	{
		// Tabs are 320 / 5 = 64 wide, so tab 2 starts at 128 and its icon, 17 further in, at 145.
		const int x = tab * kWidth;
		m_icons[size_t(tab)] = widgets.Image(m_root, W::At(x + (kWidth - 30) / 2, 3, 30, 30), kIcon[tab]);
		gui::IGUIStaticText* title =
		    widgets.Label(m_root, W::At(x, 33, kWidth, 15), L"", kTitlePx, kTitleBold, W::kTitleGrey, true);
		titles.push_back({title, QPMcStr::GetNSString(kTitle[tab])});
		m_titles[size_t(tab)] = title;
	}
	// The titles are set together after the loop because the call takes the whole row.
	widgets.SetFittingRow(titles, kTitlePx, kTitleBold, kTitleMargin);
	m_badge =
	    widgets.Label(m_root, W::At(kCatalogTab * kWidth + 38, 1, 22, 17), L"", 12, true, W::kWhite, true);
	m_badge->setBackgroundColor(video::SColor(0xFFD01010));
	m_badge->setDrawBackground(true);
	m_badge->setVisible(false);
	// The buttons lie over what they show, so a press on a title or an icon is theirs.
	for (int tab = 0; tab < kTabs; ++tab)
	{
		m_buttons[size_t(tab)] =
		    widgets.Button(m_root, W::At(tab * kWidth, 0, kWidth, kHeight), -1, kTabButtonId + tab);
		m_buttons[size_t(tab)]->setIsPushButton(true);
	}
	// Both calls go through the buttons, icons and titles, whose pointers are null until the loops
	// above have filled them. The bar starts disabled with tab 0 selected.
	SetEnabled(false);
	Select(0);
}

void QPMTabBar::Select(int tab)
{
	// A tab out of range leaves the old selection standing.
	if (tab < 0 || tab >= kTabs)
		return;
	m_selected = tab;
	// Each button's state is set, not just the new one's, so exactly one stays down whatever a
	// press has changed.
	for (int i = 0; i < kTabs; ++i)
		m_buttons[size_t(i)]->setPressed(i == tab);
	m_lit->setRelativePosition(W::At(tab * kWidth, 1, kWidth, kHeight - 1));
}

void QPMTabBar::SetEnabled(bool enabled)
{
	m_enabled = enabled;
	for (gui::IGUIButton* button : m_buttons)
		button->setEnabled(enabled);
	// Disabled tabs are dimmed: icons faded into the bar, titles greyed.
	for (gui::IGUIImage* icon : m_icons)
		icon->setColor(enabled ? kLitIcon : kDimIcon);
	for (gui::IGUIStaticText* title : m_titles)
		title->setOverrideColor(enabled ? W::kTitleGrey : kDimTitle);
}

void QPMTabBar::SetBadge(int count)
{
	// A negative count hides the badge as 0 does; the old text then stays in the label unseen
	// until the next positive count replaces it.
	m_badge->setVisible(count > 0);
	if (count > 0)
		m_widgets.SetFittingText(m_badge, std::to_wstring(count), 12, true);
}
