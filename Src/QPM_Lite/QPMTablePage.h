#pragma once
// The catalog tab's root page: header, back button, title, the paid / free
// switch and the table of games (icon, name, price, stars, review count, new
// badge) in a scrolling list whose visible rows alone are built.
#include "QPM_Lite/QPMCatalogRows.h"
#include "QPM_Lite/QPMScrollList.h"

#include <memory>
#include <vector>

namespace zov::gui
{
class IGUIElement;
class IGUIImage;
class IGUIStaticText;
} // namespace zov::gui

class QPMGame;
class QPMWidgets;

class QPMTablePage
{
public:
	static constexpr int kRowHeight = 70;

	QPMTablePage(QPMWidgets& widgets, zov::gui::IGUIElement* parent);

	zov::gui::IGUIElement* Root() const { return m_root; }
	void SetGameList(const std::vector<QPMGame*>& list);
	// The switch: the paid list (every game) or the free list (games with demo files).
	void SetPaid(bool paid);
	bool Paid() const { return m_rows.Paid(); }
	// The rows are drawn again (a new flag went).
	void Reload() { m_list->Rebuild(); }
	const QPMCatalogRows& Rows() const { return m_rows; }
	QPMScrollList& List() { return *m_list; }

	zov::gui::IGUIStaticText* PaidLabel() const { return m_paidLabel; }
	zov::gui::IGUIStaticText* FreeLabel() const { return m_freeLabel; }

private:
	void BuildRow(zov::gui::IGUIElement* parent, int row, const QPMScrollList::Rect& at);

	QPMWidgets& m_widgets;
	QPMCatalogRows m_rows;
	zov::gui::IGUIElement* m_root;
	zov::gui::IGUIImage* m_selection;
	zov::gui::IGUIStaticText *m_paidLabel, *m_freeLabel;
	std::unique_ptr<QPMScrollList> m_list;
};
