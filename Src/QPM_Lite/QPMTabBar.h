#pragma once
// The catalog's tab bar, 49 high at the bottom of the upright page: five image
// push buttons (BS, FY, WN, catalog, review) with their titles, the selected
// one lit, and the new-games badge on the catalog tab.
#include <array>
#include <cstddef>

namespace zov::gui
{
class IGUIButton;
class IGUIElement;
class IGUIImage;
class IGUIStaticText;
} // namespace zov::gui

class QPMWidgets;

class QPMTabBar
{
public:
	static constexpr int kTabs = 5, kTop = 431, kHeight = 49, kCatalogTab = 3, kReviewTab = 4;
	static constexpr int kWidth = 320 / kTabs;
	// Titles are drawn in the plain face at the smallest size; every language's
	// must fit its tab at that size.
	static constexpr int kTitlePx = 12;
	static constexpr bool kTitleBold = false;
	// Room a title leaves at either end of its tab, so the last one stays off the screen's edge.
	static constexpr int kTitleMargin = 2;

	QPMTabBar(QPMWidgets& widgets, zov::gui::IGUIElement* parent);

	// The view id of the page a tab shows (BS 0, FY 4, WN 1, catalog 2, review 3).
	static int ViewIdOf(int tab);
	// The cover index of a cover tab, -1 for the others.
	static int CoverIndexOf(int tab);
	// The catalog text shown as a tab's title.
	static int TitleTextOf(int tab);

	void Select(int tab);
	int Selected() const { return m_selected; }
	// Disabled tabs take no presses and show dimmed.
	void SetEnabled(bool enabled);
	bool Enabled() const { return m_enabled; }
	// The badge's count; 0 hides it.
	void SetBadge(int count);
	zov::gui::IGUIStaticText* Badge() const { return m_badge; }
	zov::gui::IGUIElement* Root() const { return m_root; }
	zov::gui::IGUIStaticText* Title(int tab) const { return m_titles[std::size_t(tab)]; }
	zov::gui::IGUIImage* Icon(int tab) const { return m_icons[std::size_t(tab)]; }

private:
	QPMWidgets& m_widgets;
	zov::gui::IGUIElement* m_root;
	zov::gui::IGUIStaticText* m_lit;
	zov::gui::IGUIStaticText* m_badge;
	std::array<zov::gui::IGUIButton*, kTabs> m_buttons{};
	std::array<zov::gui::IGUIImage*, kTabs> m_icons{};
	std::array<zov::gui::IGUIStaticText*, kTabs> m_titles{};
	int m_selected = 0;
	bool m_enabled = false;
};
