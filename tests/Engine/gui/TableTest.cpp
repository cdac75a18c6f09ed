// The table: columns and fitted cell texts, ordering by the header, column
// resizing, row selection and its reports, row edits, attributes, no skin.
#include "WidgetFixture.h"

#include <string>

using namespace zov;
using core::rect;
using test::mouseEvent;

namespace
{
// Builds small tables in the logging panel, works them by calls or by clicks at computed points,
// and reads back texts, selection and reports. `table()` makes one column named "Name" with a row
// per given text and then empties the log. `tableKinds()` reduces the log to table events, and
// `column()` copies a column so that a whole row order is compared at once. The click points rest
// on the fixed font: body row r starts at y 17 + 16 × r, and the first column spans x 1 to 50.
class TableTest : public test::WidgetTest
{
protected:
	// A table at (0, 0) 200 × 200 with rows of 16 (12 + 2 × 2) under a header of 16.
	gui::CGUITable* table(std::initializer_list<const wchar_t*> column0)
	{
		auto* t = static_cast<gui::CGUITable*>(env->addTable(rect<s32>(0, 0, 200, 200), panel, 9));
		t->addColumn(L"Name");
		u32 r = 0;
		for (const wchar_t* text : column0)
		{
			// The row has to exist before its cell can be filled; `r` advances only in the second
			// call.
			t->addRow(r);
			t->setCellText(r++, 0, text);
		}
		log.Events.clear();
		return t;
	}
	std::vector<s32> tableKinds() const
	{
		std::vector<s32> k;
		// Relies on the table events standing from `GUIEV_TABLE_CHANGED` upwards in the
		// enumeration; kinds with lower values are dropped.
		for (s32 kind : log.kinds())
			if (kind >= gui::GUIEV_TABLE_CHANGED)
				k.push_back(kind);
		return k;
	}
	std::vector<std::wstring> column(gui::CGUITable* t, u32 c = 0) const
	{
		std::vector<std::wstring> texts;
		// `c` has to name an existing column: `getCellText` gives null outside the table, and a
		// string can't be built from null.
		for (s32 r = 0; r < t->getRowCount(); ++r)
			texts.push_back(t->getCellText(static_cast<u32>(r), c));
		return texts;
	}
};
} // namespace

TEST_F(TableTest, NewTableAndFirstColumn)
{
	auto* t = static_cast<gui::CGUITable*>(env->addTable(rect<s32>(0, 0, 200, 200), panel));
	EXPECT_EQ(t->getSelected(), -1);
	EXPECT_EQ(t->getActiveColumn(), -1);
	EXPECT_EQ(t->getDrawFlags(), 7);
	EXPECT_FALSE(t->getVerticalScrollBar()->isVisible());
	EXPECT_FALSE(t->getHorizontalScrollBar()->isVisible());
	t->addColumn(L"Name");
	// The first column added becomes active by itself.
	EXPECT_EQ(t->getActiveColumn(), 0);
	EXPECT_EQ(t->getColumnWidth(0), 24u + 25u);
	// Inserted at 0, so "Name" moves to 1 and the width read next is that of "First", 5 × 6 + 25.
	t->addColumn(L"First", 0);
	EXPECT_EQ(t->getColumnWidth(0), 30u + 25u);
	EXPECT_EQ(t->getCellText(0, 0), nullptr);
}

TEST_F(TableTest, LongCellsEndInDots)
{
	gui::CGUITable* t = table({});
	// Room for 60 pixels (10 glyphs); past 42 pixels (60 less the dots) the
	// prefix kept before the dots grows with every glyph that still fits.
	t->setColumnWidth(0, 70);
	const struct
	{
		const wchar_t* text;
		const wchar_t* shown;
	} cases[] = {
	    {L"", L""},
	    {L"abcdefghij", L"abcdefghij"},
	    {L"abcdefghijk", L"abcdefghi..."},
	    {L"ab\ncd", L"..."},
	};
	u32 r = 0;
	for (const auto& c : cases)
	{
		t->addRow(r);
		t->setCellText(r, 0, c.text);
		// Eleven glyphs need 66 pixels, more than 60, and nine are kept before the dots. In the
		// last case "ab" is only 12 pixels wide at the line ending, short of 42, so no prefix is
		// kept. The full text stays available through `getCellText`.
		EXPECT_STREQ(t->getBrokenText(r, 0), c.shown) << r;
		EXPECT_STREQ(t->getCellText(r, 0), c.text);
		++r;
	}
}

TEST_F(TableTest, HeaderClicksOrderStablyAndKeepTheSelectedRow)
{
	gui::CGUITable* t = table({L"pear", L"apple", L"fig", L"apple"});
	t->addColumn(L"Id");
	// The second column records each row's starting place, which tells the two "apple" rows apart
	// after ordering.
	for (u32 r = 0; r < 4; ++r)
		t->setCellText(r, 1, std::to_wstring(r).c_str());
	t->setColumnOrdering(0, gui::COLUMN_ORDER_ASCEND_DESCEND);
	// Select "fig" (row 2: body from y 17, rows 16 high).
	click(t, 20, 17 + 2 * 16 + 5);
	ASSERT_EQ(t->getSelected(), 2);
	// The selecting click has reported too; dropped so that only header clicks are judged.
	log.Events.clear();

	click(t, 20, 8); // header of column 0
	EXPECT_EQ(t->getActiveColumnOrdering(), gui::ORDERING_ASCENDING);
	EXPECT_EQ(column(t), (std::vector<std::wstring>{L"apple", L"apple", L"fig", L"pear"}));
	EXPECT_EQ(column(t, 1), (std::vector<std::wstring>{L"1", L"3", L"2", L"0"}));
	EXPECT_STREQ(t->getCellText(static_cast<u32>(t->getSelected()), 0), L"fig");
	click(t, 20, 8);
	EXPECT_EQ(t->getActiveColumnOrdering(), gui::ORDERING_DESCENDING);
	// Equal texts keep their order in this direction as well: the apples stay 1 before 3, where
	// merely reversing the ascending rows would give 3 before 1. "fig" moves from row 2 to row 1
	// and the selection goes with it.
	EXPECT_EQ(column(t, 1), (std::vector<std::wstring>{L"0", L"2", L"1", L"3"}));
	EXPECT_STREQ(t->getCellText(static_cast<u32>(t->getSelected()), 0), L"fig");
	// The header press and release of an already active column report nothing.
	EXPECT_TRUE(tableKinds().empty());

	// A custom column tells the parent and leaves the rows alone.
	t->setColumnOrdering(1, gui::COLUMN_ORDER_CUSTOM);
	// The "Id" header starts at x 50, so 60 is inside it and well clear of the edge that starts a
	// resize.
	click(t, 60, 8);
	// A count and a value: one click on the custom column sends two header reports.
	EXPECT_EQ(tableKinds(), std::vector<s32>(2, gui::GUIEV_TABLE_HEADER_CHANGED));
	EXPECT_EQ(column(t, 1), (std::vector<std::wstring>{L"0", L"2", L"1", L"3"}));
}

TEST_F(TableTest, HeaderEdgeDragResizesDownToTheCaption)
{
	gui::CGUITable* t = table({L"a"});
	ASSERT_EQ(t->getColumnWidth(0), 49u); // right edge at x 50
	// The edge can be grabbed from either side. The width grows by the distance moved, 10, and
	// does not jump to the pointer, so both starts end at 59.
	for (s32 x : {47, 52})
	{
		t->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, x, 5));
		t->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, x + 10, 5));
		t->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, x + 10, 5));
		EXPECT_EQ(t->getColumnWidth(0), 59u) << x;
		// Puts the edge back at x 50 for the next start.
		t->setColumnWidth(0, 49);
	}
	t->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 50, 5));
	t->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, -100, 5));
	t->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, -100, 5));
	// However far left the pointer goes, the caption's 24 pixels and 10 more remain.
	EXPECT_EQ(t->getColumnWidth(0), 24u + 10u);
}

TEST_F(TableTest, ReleasesSelectRowsAndReportOnlyChanges)
{
	gui::CGUITable* t = table({L"a", L"b", L"c"});
	click(t, 20, 17 + 16 + 3);
	click(t, 20, 17 + 16 + 3);
	click(t, 20, 8);   // header: nothing selected, nothing reported
	click(t, 20, 190); // below the rows: the last row
	EXPECT_EQ(t->getSelected(), 2);
	EXPECT_EQ(tableKinds(), (std::vector<s32>{gui::GUIEV_TABLE_CHANGED, gui::GUIEV_TABLE_SELECTED_AGAIN,
	                                          gui::GUIEV_TABLE_CHANGED}));
	// Filled with values that no answer here uses, so an output left unwritten would show.
	s32 row = 7, col = 7;
	t->getRowColumn(20, 17 + 3, row, col);
	EXPECT_EQ(row, 0);
	EXPECT_EQ(col, 0);
	t->getRowColumn(190, 190, row, col);
	// Below the rows the lookup answers -1, although a click at that height selects the last row.
	// The column is still 0 at x 190, far beyond the column's edge at 50.
	EXPECT_EQ(row, -1);
	EXPECT_EQ(col, 0);
}

TEST_F(TableTest, RowEditsKeepTheSelectionInsideTheRows)
{
	gui::CGUITable* t = table({L"a", L"b", L"c"});
	click(t, 20, 17 + 2 * 16 + 3);
	ASSERT_EQ(t->getSelected(), 2);
	t->removeRow(0);
	// The selection follows the row "c" as its index changes, here from 2 to 1 and then to 0 by
	// the swap.
	EXPECT_EQ(t->getSelected(), 1);
	t->swapRows(0, 1);
	EXPECT_EQ(t->getSelected(), 0);
	// A place beyond the end comes back unchanged, but no row is added, so the return value is no
	// sign of success.
	EXPECT_EQ(t->addRow(9), 9u);
	EXPECT_EQ(t->getRowCount(), 2);
	t->clearRows();
	EXPECT_EQ(t->getSelected(), -1);
	EXPECT_EQ(t->getCellText(0, 0), nullptr);

	// 20 × 16 = 320 pixels of rows exceed the table's 200, which brings up the vertical bar, 13
	// wide and inside the one-pixel border.
	for (int i = 0; i < 20; ++i)
		t->addRow(0);
	EXPECT_TRUE(t->getVerticalScrollBar()->isVisible());
	EXPECT_EQ(t->getVerticalScrollBar()->getRelativePosition(), rect<s32>(186, 1, 199, 199));
}

TEST_F(TableTest, AttributesRoundTripAndHugeCountsStayBounded)
{
	gui::CGUITable* t = table({L"a", L"b"});
	t->addColumn(L"c2");
	t->setCellText(1, 1, L"x", video::SColor(0xff112233));
	t->setColumnOrdering(1, gui::COLUMN_ORDER_DESCEND);
	io::IAttributes* a = device->getFileSystem()->createEmptyAttributes();
	t->serializeAttributes(a);
	auto* copy = static_cast<gui::CGUITable*>(env->addTable(rect<s32>(0, 0, 10, 10), panel));
	copy->deserializeAttributes(a);
	ASSERT_EQ(copy->getColumnCount(), 2);
	ASSERT_EQ(copy->getRowCount(), 2);
	EXPECT_STREQ(copy->getCellText(1, 1), L"x");
	// A second save from the copy shows what it took over, including the width and colour that are
	// not read through the table here.
	io::IAttributes* b = device->getFileSystem()->createEmptyAttributes();
	copy->serializeAttributes(b);
	EXPECT_EQ(b->getAttributeAsInt("Column1width"), a->getAttributeAsInt("Column1width"));
	EXPECT_EQ(b->getAttributeAsColor("Row1cell1color").color(), 0xff112233u);
	EXPECT_STREQ(b->getAttributeAsEnumeration("Column1OrderingMode"), "descend");

	const struct
	{
		s32 columns, rows;
	} cases[] = {{0x7fffffff, 0x7fffffff}, {-3, 5}, {2, -1}, {1, 0x40000000}};
	// The cell attributes in `a` stay as saved while the counts claim far more, or less than
	// nothing. The same copy is loaded again each time.
	for (const auto& c : cases)
	{
		a->setAttribute("ColumnCount", c.columns);
		a->setAttribute("RowCount", c.rows);
		copy->deserializeAttributes(a);
		// The size has to stay in proportion to the attributes present, whatever the counts say.
		// Zero rows count as one, so the number of columns is bounded even then.
		EXPECT_LE(static_cast<u32>(copy->getColumnCount()) *
		              std::max(1u, static_cast<u32>(copy->getRowCount())),
		          a->getAttributeCount() * 2);
	}
	a->drop();
	b->drop();
}

TEST_F(TableTest, WorksWithoutASkin)
{
	env->setSkin(nullptr);
	gui::IGUITable* t = env->addTable(rect<s32>(0, 0, 200, 200), panel);
	t->addColumn(L"Name");
	t->addRow(0);
	t->setCellText(0, 0, L"a");
	env->drawAll();
	click(t, 20, 30);
	click(t, 20, 5);
	// The click at y 30 would meet the first row if there were a skin; without one it selects
	// nothing.
	EXPECT_EQ(t->getSelected(), -1);
}
