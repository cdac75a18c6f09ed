/*
 * Keeps a grid of text cells and shows it under a header row with two scroll bars. Columns and
 * Rows belong together: a row holds one cell per column, and adding or removing a column changes
 * the rows in the same step. recalculateWidths and recalculateHeights form the totals that
 * checkScrollbars turns into bar ranges; columnsLeft and the vertical bar's position then feed
 * both drawing and mouse tests. Cells keep the full text for sorting and storage and a shortened
 * BrokenText for drawing. Selection and header changes are reported to the parent.
 */
#include "gui/CGUITable.h"

#include "GUIEvents.h"
#include "GUISkinFont.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUIScrollBar.h"
#include "gui/IGUISkin.h"
#include "io/IAttributes.h"
#include "video/IVideoDriver.h"

#include <algorithm>

namespace zov::gui
{
// The position of a name is the enumeration value that reading casts back, so names must stay in
// enumeration order; the null pointer ends the list.
const char* const GUIColumnOrderingNames[] = {"none",    "custom",         "ascend",
                                              "descend", "ascend_descend", nullptr};
const char* const GUIOrderingModeNames[] = {"ascending", "descending", nullptr};

namespace
{
// Sizes read from files stay far from the limits of int arithmetic.
constexpr s32 FileSizeLimit = 1000000;
// Padding counts twice in a width or row height, so a stored value adds at most 2000.
constexpr s32 PaddingLimit = 1000;

// Sums are formed in 64 bits and cut here: rows of height 20 reach the limit of 2147483647 after
// about 107 million rows instead of wrapping round to a negative total.
s32 clampCellToInt(s64 v)
{
	return static_cast<s32>(std::clamp<s64>(v, -0x7fffffff, 0x7fffffff));
}

// Compares character codes, without regard to language: "Z" (90) comes before "a" (97), and a text
// that is the start of a longer one comes first, as "Tab" before "Table".
bool textLess(const core::stringw& a, const core::stringw& b)
{
	const u32 n = std::min(a.size(), b.size());
	for (u32 i = 0; i < n; ++i)
		if (a[i] != b[i])
			return a[i] < b[i];
	return a.size() < b.size();
}

core::stringw widened(const core::stringc& narrow)
{
	core::stringw wide;
	// The step through unsigned char keeps bytes above 127 positive: 0xE9 becomes 233, where a
	// signed char would be extended to a negative value.
	for (u32 i = 0; i < narrow.size(); ++i)
		wide += static_cast<wchar_t>(static_cast<unsigned char>(narrow[i]));
	return wide;
}

// Builds names such as "Column2width". Writing and reading both use it, so after a change here
// stored tables would no longer match.
core::stringc columnName(u32 i, const char* what)
{
	core::stringc name("Column");
	name += i;
	name += what;
	return name;
}

// Gives "Row3cell1text" for row 3, column 1; shared by writing and reading like columnName.
core::stringc cellName(u32 r, u32 c, const char* what)
{
	core::stringc name("Row");
	name += r;
	name += "cell";
	name += c;
	name += what;
	return name;
}
} // namespace

CGUITable::CGUITable(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                     const core::rect<s32>& rectangle, bool clip, bool drawBack, bool moveOverSelect)
    : IGUITable(environment, parent, id, rectangle), Clip(clip), DrawBack(drawBack),
      MoveOverSelect(moveOverSelect)
{
	if (Environment)
	{
		VerticalScrollBar = Environment->addScrollBar(false, core::rect<s32>(0, 0, 100, 100), this, -1);
		HorizontalScrollBar = Environment->addScrollBar(true, core::rect<s32>(0, 0, 100, 100), this, -1);
	}
	for (IGUIScrollBar* bar : {VerticalScrollBar, HorizontalScrollBar})
		if (bar)
		{
			bar->grab();
			bar->setNotClipped(false);
			bar->setSubElement(true);
		}
	refreshControls();
}

CGUITable::~CGUITable()
{
	if (VerticalScrollBar)
		VerticalScrollBar->drop();
	if (HorizontalScrollBar)
		HorizontalScrollBar->drop();
	if (Font)
		Font->drop();
}

void CGUITable::send(EGUI_EVENT_TYPE kind)
{
	sendGUIEvent(Parent, this, kind);
}

// Must run after a column is added, removed or resized; scrolling, hit tests and row drawing use
// the total as the width of the grid.
void CGUITable::recalculateWidths()
{
	s64 total = 0;
	for (const Column& c : Columns)
		total += c.Width;
	TotalItemWidth = clampCellToInt(total);
}

void CGUITable::addColumn(const wchar_t* caption, s32 columnIndex)
{
	Column column;
	column.Name = caption;
	IGUIFont* font = skinFont(Environment);
	const s32 textWidth = font ? font->getDimension(column.Name.c_str()).Width : 0;
	// A caption 40 wide with padding 5 gives 40 + 10 + 15 = 65.
	column.Width = static_cast<u32>(std::max(0, textWidth + 2 * CellWidthPadding + 15));
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (skin)
		column.TextColor = skin->getColor(EGDC_BUTTON_TEXT);

	// An index outside the list appends. Either way the rows get an empty cell at the same
	// position, which keeps cell and column indices equal.
	if (columnIndex < 0 || columnIndex >= static_cast<s32>(Columns.size()))
	{
		Columns.push_back(column);
		for (Row& row : Rows)
			row.Items.push_back(Cell());
	}
	else
	{
		Columns.insert(Columns.begin() + columnIndex, column);
		for (Row& row : Rows)
			row.Items.insert(row.Items.begin() + columnIndex, Cell());
	}
	if (ActiveColumn == -1)
		ActiveColumn = 0;
	recalculateWidths();
	checkScrollbars();
}

void CGUITable::removeColumn(u32 columnIndex)
{
	if (columnIndex < Columns.size())
	{
		Columns.erase(Columns.begin() + columnIndex);
		for (Row& row : Rows)
			row.Items.erase(row.Items.begin() + columnIndex);
	}
	// Removing the active column or one to its left makes the first column active, or -1 if none
	// is left. The comparison is done in signed 64 bits so that -1 does not turn into a large
	// unsigned number.
	if (static_cast<s64>(ActiveColumn) >= static_cast<s64>(columnIndex))
		ActiveColumn = Columns.empty() ? -1 : 0;
	recalculateWidths();
	checkScrollbars();
}

// Makes a column active and, with doOrder, picks the ordering from that column's own mode and
// sorts. An index out of range changes nothing and returns false.
bool CGUITable::setActiveColumn(s32 idx, bool doOrder)
{
	if (idx < 0 || idx >= static_cast<s32>(Columns.size()))
		return false;
	const s32 previous = ActiveColumn;
	ActiveColumn = idx;
	if (doOrder)
	{
		switch (Columns[idx].OrderingMode)
		{
		case COLUMN_ORDER_CUSTOM:
			// Custom ordering is left to the parent: it gets the event, and orderRows returns at
			// once for ORDERING_NONE.
			CurrentOrdering = ORDERING_NONE;
			send(GUIEV_TABLE_HEADER_CHANGED);
			break;
		case COLUMN_ORDER_ASCEND:
			CurrentOrdering = ORDERING_ASCENDING;
			break;
		case COLUMN_ORDER_DESCEND:
			CurrentOrdering = ORDERING_DESCENDING;
			break;
		case COLUMN_ORDER_ASCEND_DESCEND:
			// The ordering belongs to the table, not to the column: it flips on each such call,
			// and a start from none gives ascending.
			CurrentOrdering =
			    CurrentOrdering == ORDERING_ASCENDING ? ORDERING_DESCENDING : ORDERING_ASCENDING;
			break;
		default:
			CurrentOrdering = ORDERING_NONE;
			break;
		}
		orderRows(ActiveColumn, CurrentOrdering);
	}
	if (idx != previous)
		send(GUIEV_TABLE_HEADER_CHANGED);
	return true;
}

u32 CGUITable::getColumnWidth(u32 columnIndex) const
{
	return columnIndex < Columns.size() ? Columns[columnIndex].Width : 0;
}

void CGUITable::setColumnWidth(u32 columnIndex, u32 width)
{
	if (columnIndex < Columns.size())
	{
		IGUIFont* font = skinFont(Environment);
		// A column cannot become narrower than its caption with padding: for a caption of 40 and
		// padding 5, a request for 20 yields 50.
		const s32 minimum =
		    (font ? font->getDimension(Columns[columnIndex].Name.c_str()).Width : 0) + 2 * CellWidthPadding;
		// Widths stay inside the int arithmetic of the layout.
		width = std::min<u32>(width, FileSizeLimit);
		if (static_cast<s64>(width) < minimum)
			width = static_cast<u32>(std::max(0, minimum));
		Columns[columnIndex].Width = width;
		for (Row& row : Rows)
			breakText(row.Items[columnIndex].Text, row.Items[columnIndex].BrokenText, width);
	}
	recalculateWidths();
	checkScrollbars();
}

void CGUITable::setColumnOrdering(u32 columnIndex, EGUI_COLUMN_ORDERING mode)
{
	if (columnIndex < Columns.size())
		Columns[columnIndex].OrderingMode = mode;
}

// An index equal to the row count appends; a larger one adds nothing but is still returned.
u32 CGUITable::addRow(u32 rowIndex)
{
	if (rowIndex > Rows.size())
		return rowIndex;
	Row row;
	row.Items.resize(Columns.size());
	Rows.insert(Rows.begin() + rowIndex, row);
	recalculateHeights();
	return rowIndex;
}

void CGUITable::removeRow(u32 rowIndex)
{
	if (rowIndex >= Rows.size())
		return;
	Rows.erase(Rows.begin() + rowIndex);
	// A selection past the end moves to the last row and becomes -1 when the table is empty.
	if (Selected >= static_cast<s32>(Rows.size()))
		Selected = static_cast<s32>(Rows.size()) - 1;
	recalculateHeights();
}

void CGUITable::clearRows()
{
	Rows.clear();
	// No row is left to be selected.
	Selected = -1;
	if (VerticalScrollBar)
		VerticalScrollBar->setPos(0);
	recalculateHeights();
}

void CGUITable::clear()
{
	Rows.clear();
	Columns.clear();
	if (VerticalScrollBar)
		VerticalScrollBar->setPos(0);
	if (HorizontalScrollBar)
		HorizontalScrollBar->setPos(0);
	recalculateHeights();
	// recalculateHeights has already checked the bars with the old width, hence the second check
	// after the reset.
	TotalItemWidth = 0;
	checkScrollbars();
}

void CGUITable::swapRows(u32 rowIndexA, u32 rowIndexB)
{
	if (rowIndexA >= Rows.size() || rowIndexB >= Rows.size())
		return;
	std::swap(Rows[rowIndexA], Rows[rowIndexB]);
	// The selection stays with its row, not with its position; orderRows relies on this.
	if (Selected == static_cast<s32>(rowIndexA))
		Selected = static_cast<s32>(rowIndexB);
	else if (Selected == static_cast<s32>(rowIndexB))
		Selected = static_cast<s32>(rowIndexA);
}

void CGUITable::orderRows(s32 columnIndex, EGUI_ORDERING_MODE mode)
{
	// -1 stands for the active column; if there is none either, the check below ends the call.
	if (columnIndex == -1)
		columnIndex = ActiveColumn;
	if (columnIndex < 0 || columnIndex >= static_cast<s32>(Columns.size()))
		return;
	if (mode != ORDERING_ASCENDING && mode != ORDERING_DESCENDING)
		return;
	const s32 count = static_cast<s32>(Rows.size());
	// A stable bubble sort: equal texts keep their order, the selection follows its row.
	for (s32 i = 0; i < count - 1; ++i)
		for (s32 j = 0; j < count - i - 1; ++j)
		{
			const core::stringw& a = Rows[j].Items[columnIndex].Text;
			const core::stringw& b = Rows[j + 1].Items[columnIndex].Text;
			// Only strictly misplaced neighbours swap, which is what keeps equal texts in order.
			// With n rows this takes n(n-1)/2 comparisons, 4950 for 100 rows.
			if (mode == ORDERING_ASCENDING ? textLess(b, a) : textLess(a, b))
				swapRows(static_cast<u32>(j), static_cast<u32>(j + 1));
		}
}

// Translates a point into row and column. Above the rows both outputs stay untouched, and column
// also stays untouched beside the grid, so callers must preset them; below the last row, row
// becomes -1.
void CGUITable::getRowColumn(u32 x, u32 y, s32& row, s32& column)
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin || static_cast<s64>(y) < static_cast<s64>(AbsoluteRect.UpperLeftCorner.Y) + ItemHeight)
		return;
	// For a table at y 100 with ItemHeight 20 and scroll position 30, y = 145 gives 54 and so row
	// 2.
	const s64 offset = static_cast<s64>(y) - AbsoluteRect.UpperLeftCorner.Y - ItemHeight - 1 +
	                   (VerticalScrollBar ? VerticalScrollBar->getPos() : 0);
	// A negative offset is caught first because integer division would round -1 / 20 up to row 0.
	const s64 r = ItemHeight == 0 ? 0 : (offset < 0 ? -1 : offset / ItemHeight);
	row = r >= 0 && r < static_cast<s64>(Rows.size()) ? static_cast<s32>(r) : -1;

	s64 right = static_cast<s64>(columnsLeft()) + TotalItemWidth;
	for (s32 i = static_cast<s32>(Columns.size()) - 1; i >= 0; --i)
	{
		const s64 left = right - Columns[i].Width;
		if (left <= static_cast<s64>(x) && static_cast<s64>(x) < right)
		{
			column = i;
			return;
		}
		right = left;
	}
}

void CGUITable::setCellText(u32 rowIndex, u32 columnIndex, const wchar_t* text)
{
	if (rowIndex >= Rows.size() || columnIndex >= Columns.size())
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	const video::SColor color =
	    skin ? skin->getColor(EGDC_BUTTON_TEXT) : Rows[rowIndex].Items[columnIndex].Color;
	setCellText(rowIndex, columnIndex, text, color);
}

void CGUITable::setCellText(u32 rowIndex, u32 columnIndex, const wchar_t* text, video::SColor color)
{
	if (rowIndex >= Rows.size() || columnIndex >= Columns.size())
		return;
	Cell& cell = Rows[rowIndex].Items[columnIndex];
	cell.Text = text;
	// The full text stays in Text; the drawn form is cut to the column's present width.
	breakText(cell.Text, cell.BrokenText, Columns[columnIndex].Width);
	cell.Color = color;
}

void CGUITable::setCellData(u32 rowIndex, u32 columnIndex, void* data)
{
	if (rowIndex < Rows.size() && columnIndex < Columns.size())
		Rows[rowIndex].Items[columnIndex].Data = data;
}

void CGUITable::setCellColor(u32 rowIndex, u32 columnIndex, video::SColor color)
{
	if (rowIndex < Rows.size() && columnIndex < Columns.size())
		Rows[rowIndex].Items[columnIndex].Color = color;
}

const wchar_t* CGUITable::getCellText(u32 rowIndex, u32 columnIndex) const
{
	if (rowIndex >= Rows.size() || columnIndex >= Columns.size())
		return nullptr;
	return Rows[rowIndex].Items[columnIndex].Text.c_str();
}

const wchar_t* CGUITable::getBrokenText(u32 rowIndex, u32 columnIndex) const
{
	if (rowIndex >= Rows.size() || columnIndex >= Columns.size())
		return nullptr;
	return Rows[rowIndex].Items[columnIndex].BrokenText.c_str();
}

void* CGUITable::getCellData(u32 rowIndex, u32 columnIndex) const
{
	if (rowIndex >= Rows.size() || columnIndex >= Columns.size())
		return nullptr;
	return Rows[rowIndex].Items[columnIndex].Data;
}

// Cuts a text to one line for a column of the given width. Text that ends within the width and
// holds no line break is stored whole; anything else gets three dots at its end. Nothing happens
// until Font is set, which recalculateHeights does.
void CGUITable::breakText(const core::stringw& text, core::stringw& brokenText, u32 cellWidth)
{
	IGUIFont* font = skinFont(Environment);
	if (!font || !Font)
		return;
	const u32 maxLength = cellWidth - 2u * static_cast<u32>(CellWidthPadding);
	const u32 dotsLimit = maxLength - static_cast<u32>(font->getDimension(L"...").Width);
	core::stringw line;
	core::stringw lineDots;
	u32 pos = 0;
	u32 taken = 0;
	for (; taken < text.size(); ++taken)
	{
		const wchar_t c = text[taken];
		if (c == L'\n')
			break;
		const wchar_t single[2] = {c, 0};
		pos += static_cast<u32>(font->getDimension(single).Width);
		if (pos > maxLength)
			break;
		core::stringw longer = line;
		longer += c;
		if (static_cast<u32>(font->getDimension(longer.c_str()).Width) > dotsLimit)
			lineDots = line;
		line = longer;
	}
	if (taken == text.size())
		brokenText = line;
	else
	{
		brokenText = lineDots;
		brokenText += L"...";
	}
}

void CGUITable::recalculateHeights()
{
	TotalItemHeight = 0;
	IGUIFont* font = skinFont(Environment);
	// ItemHeight is recomputed only when the font changes. A new CellHeightPadding therefore takes
	// effect only if Font is cleared first, as deserializeAttributes does.
	if (font != Font)
	{
		if (Font)
			Font->drop();
		Font = font;
		ItemHeight = 0;
		if (Font)
		{
			// A letter height of 14 with padding 2 gives rows of 18; the header uses the same
			// height.
			ItemHeight = Font->getDimension(L"A").Height + 2 * CellHeightPadding;
			Font->grab();
		}
	}
	TotalItemHeight = clampCellToInt(static_cast<s64>(ItemHeight) * static_cast<s64>(Rows.size()));
	checkScrollbars();
}

void CGUITable::refreshControls()
{
	updateAbsolutePosition();
	// Hiding the bars first makes checkScrollbars treat them as newly shown, so a bar that is
	// needed starts again at position 0.
	if (VerticalScrollBar)
		VerticalScrollBar->setVisible(false);
	if (HorizontalScrollBar)
		HorizontalScrollBar->setVisible(false);
	recalculateHeights();
	recalculateWidths();
	// Needed after recalculateWidths, as the check inside recalculateHeights still used the old
	// total width.
	checkScrollbars();
}

// Shows the bars the content needs, sets their ranges and places them. Each bar takes room from
// the other direction, which is why the horizontal need is tested again once the vertical bar
// appears.
void CGUITable::checkScrollbars()
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin || !VerticalScrollBar || !HorizontalScrollBar)
		return;
	const s32 size = skin->getSize(EGDS_SCROLLBAR_SIZE);
	const bool wasVertical = VerticalScrollBar->isVisible();
	const bool wasHorizontal = HorizontalScrollBar->isVisible();
	VerticalScrollBar->setVisible(false);
	HorizontalScrollBar->setVisible(false);

	const s32 available = AbsoluteRect.LowerRightCorner.X - (AbsoluteRect.UpperLeftCorner.X + 1);
	s32 bottom = AbsoluteRect.LowerRightCorner.Y;
	if (TotalItemWidth > available)
	{
		bottom -= size;
		HorizontalScrollBar->setVisible(true);
		HorizontalScrollBar->setMax(TotalItemWidth - available);
	}
	// Room for rows after the header: without a horizontal bar, a table 200 high with ItemHeight
	// 20 has 178, so 10 rows of 20 give a range of 22.
	const s32 clientHeight = bottom - AbsoluteRect.UpperLeftCorner.Y - ItemHeight - 2;
	if (TotalItemHeight > clientHeight)
	{
		VerticalScrollBar->setVisible(true);
		VerticalScrollBar->setMax(clampCellToInt(static_cast<s64>(TotalItemHeight) - clientHeight));
		// With a table 200 wide and bars of 16, columns totalling 190 fit into 199 but not into
		// 183, so the vertical bar brings in a horizontal one with range 7.
		const s32 narrower = AbsoluteRect.LowerRightCorner.X - size - (AbsoluteRect.UpperLeftCorner.X + 1);
		if (!HorizontalScrollBar->isVisible() && TotalItemWidth > narrower)
		{
			HorizontalScrollBar->setVisible(true);
			HorizontalScrollBar->setMax(TotalItemWidth - narrower);
		}
	}

	const s32 w = RelativeRect.getWidth();
	const s32 h = RelativeRect.getHeight();
	if (VerticalScrollBar->isVisible())
	{
		// A bar that was already visible keeps its position, so adding rows does not throw the
		// view back to the top.
		if (!wasVertical)
			VerticalScrollBar->setPos(0);
		VerticalScrollBar->setRelativePosition(
		    core::rect<s32>(w - size, 1, w - 1, h - 1 - (HorizontalScrollBar->isVisible() ? size : 0)));
	}
	if (HorizontalScrollBar->isVisible())
	{
		if (!wasHorizontal)
			HorizontalScrollBar->setPos(0);
		HorizontalScrollBar->setRelativePosition(
		    core::rect<s32>(1, h - size, w - 1 - (VerticalScrollBar->isVisible() ? size : 0), h - 1));
	}
}

s32 CGUITable::columnsLeft() const
{
	s32 left = AbsoluteRect.UpperLeftCorner.X + 1;
	// The position of a hidden bar is ignored, since it may be left over from wider content.
	if (HorizontalScrollBar && HorizontalScrollBar->isVisible())
		left -= HorizontalScrollBar->getPos();
	return left;
}

s32 CGUITable::columnAt(s32 xpos) const
{
	s64 left = columnsLeft();
	for (u32 i = 0; i < Columns.size(); ++i)
	{
		const s64 right = left + Columns[i].Width;
		// The left edge belongs to the column and the right edge to the next one, so a point is
		// never in two columns.
		if (left <= xpos && xpos < right)
			return static_cast<s32>(i);
		left = right;
	}
	return -1;
}

void CGUITable::selectNew(s32 ypos, bool onlyHover)
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin || static_cast<s64>(ypos) < static_cast<s64>(AbsoluteRect.UpperLeftCorner.Y) + ItemHeight)
		return;
	const s32 previous = Selected;
	if (ItemHeight != 0)
	{
		const s64 offset = static_cast<s64>(ypos) - AbsoluteRect.UpperLeftCorner.Y - ItemHeight - 1 +
		                   (VerticalScrollBar ? VerticalScrollBar->getPos() : 0);
		Selected = clampCellToInt(offset / ItemHeight);
	}
	// Unlike in getRowColumn, a point below the rows picks the last one: with 5 rows, row 7
	// becomes row 4.
	if (Selected >= static_cast<s32>(Rows.size()))
		Selected = static_cast<s32>(Rows.size()) - 1;
	else if (Selected < 0)
		Selected = 0;
	// With onlyHover the selection changes silently; otherwise the parent hears of a repeated
	// choice too, under its own event.
	if (Parent && !onlyHover)
		send(Selected == previous ? GUIEV_TABLE_SELECTED_AGAIN : GUIEV_TABLE_CHANGED);
}

bool CGUITable::dragColumnStart(s32 xpos, s32 ypos)
{
	if (!ResizableColumns)
		return false;
	if (static_cast<s64>(ypos) > static_cast<s64>(AbsoluteRect.UpperLeftCorner.Y) + ItemHeight)
		return false;
	// Walks the right edges from the last column back and accepts x from edge - 3 to edge + 2.
	// Starting at the right means that of columns sharing an edge the last is taken, so a column
	// of width 0 can be pulled open.
	s64 edge = static_cast<s64>(columnsLeft()) + TotalItemWidth;
	for (s32 i = static_cast<s32>(Columns.size()) - 1; i >= 0; --i)
	{
		if (edge - 3 <= xpos && xpos < edge + 3)
		{
			CurrentResizedColumn = i;
			ResizeStart = xpos;
			return true;
		}
		edge -= Columns[i].Width;
	}
	return false;
}

bool CGUITable::selectColumnHeader(s32 xpos, s32 ypos)
{
	if (static_cast<s64>(ypos) > static_cast<s64>(AbsoluteRect.UpperLeftCorner.Y) + ItemHeight)
		return false;
	const s32 column = columnAt(xpos);
	if (column < 0)
		return false;
	setActiveColumn(column, true);
	return true;
}

bool CGUITable::forwardToScrollBars(const SEvent& event)
{
	// A bar gets the mouse event only while the table itself has the focus and the point lies on
	// the visible bar.
	if (!Environment || !Environment->hasFocus(this))
		return false;
	const core::position2d<s32> p(event.MouseInput.X, event.MouseInput.Y);
	for (IGUIScrollBar* bar : {VerticalScrollBar, HorizontalScrollBar})
		if (bar && bar->isVisible() && bar->getAbsolutePosition().isPointInside(p) && bar->OnEvent(event))
			return true;
	return false;
}

bool CGUITable::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	switch (event.EventType)
	{
	case EET_GUI_EVENT:
		if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUS_LOST)
		{
			// A lost focus ends column resizing and selecting, as the button release may then go
			// elsewhere.
			CurrentResizedColumn = -1;
			Selecting = false;
		}
		else if (event.GUIEvent.EventType == GUIEV_SCROLL_BAR_CHANGED &&
		         (event.GUIEvent.Caller == VerticalScrollBar || event.GUIEvent.Caller == HorizontalScrollBar))
			return true;
		break;
	case EET_MOUSE_INPUT_EVENT:
	{
		const s32 x = event.MouseInput.X;
		const s32 y = event.MouseInput.Y;
		const core::position2d<s32> p(x, y);
		switch (event.MouseInput.Event)
		{
		case EMIE_MOUSE_WHEEL:
		{
			if (VerticalScrollBar)
			{
				const f32 w = event.MouseInput.Wheel;
				// Only NaN differs from itself, so it counts as no step; the clamp keeps the cast
				// to int in range. A wheel value of 1 moves the position back by 10.
				const s32 steps = w == w ? static_cast<s32>(std::clamp(w, -1e6f, 1e6f)) : 0;
				VerticalScrollBar->setPos(
				    clampCellToInt(static_cast<s64>(VerticalScrollBar->getPos()) - 10 * steps));
			}
			return true;
		}
		case EMIE_LMOUSE_PRESSED_DOWN:
			// Order matters: bars lie over the grid, and a column edge lies inside the header row,
			// so dragging has to be tried before selecting a header.
			if (forwardToScrollBars(event))
				return true;
			if (dragColumnStart(x, y))
			{
				Environment->setFocus(this);
				return true;
			}
			if (selectColumnHeader(x, y))
				return true;
			Selecting = true;
			Environment->setFocus(this);
			return true;
		case EMIE_MOUSE_MOVED:
			if (CurrentResizedColumn >= 0)
			{
				if (ResizableColumns && CurrentResizedColumn < static_cast<s32>(Columns.size()))
				{
					// Adds the movement since the last event: width 80 with ResizeStart 200 and x
					// 205 becomes 85, and ResizeStart then moves on to 205.
					const s64 width = static_cast<s64>(Columns[CurrentResizedColumn].Width) + x -
					                  static_cast<s64>(ResizeStart);
					setColumnWidth(static_cast<u32>(CurrentResizedColumn),
					               static_cast<u32>(std::clamp<s64>(width, 0, FileSizeLimit)));
					ResizeStart = x;
				}
				else
					CurrentResizedColumn = -1;
			}
			if ((Selecting || MoveOverSelect) && AbsoluteRect.isPointInside(p))
			{
				selectNew(y, false);
				return true;
			}
			break;
		case EMIE_LMOUSE_LEFT_UP:
		{
			CurrentResizedColumn = -1;
			Selecting = false;
			if (!AbsoluteRect.isPointInside(p) && Environment)
				Environment->removeFocus(this);
			if (forwardToScrollBars(event))
				return true;
			// The parent may remove this table while told of the selection.
			grab();
			selectNew(y, false);
			if (SelectableColumn)
			{
				const s32 column = columnAt(x);
				if (column >= 0)
				{
					const s32 previous = SelectedColumn;
					SelectedColumn = column;
					send(column == previous ? GUIEV_TABLE_SELECTED_AGAIN : GUIEV_TABLE_CHANGED);
				}
			}
			// May destroy the table if the parent let go of it, so no member is touched
			// afterwards.
			drop();
			return true;
		}
		default:
			break;
		}
		break;
	}
	default:
		break;
	}
	return IGUIElement::OnEvent(event);
}

void CGUITable::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return;
	IGUIFont* font = skin->getFont(EGDF_DEFAULT);
	if (!font)
		return;
	video::IVideoDriver* driver = Environment->getVideoDriver();

	const core::rect<s32>* clip = Clip ? &AbsoluteClippingRect : nullptr;
	skin->draw3DSunkenPane(this, skin->getColor(EGDC_3D_HIGH_LIGHT), true, DrawBack, AbsoluteRect, clip);

	const s32 barSize = skin->getSize(EGDS_SCROLLBAR_SIZE);
	core::rect<s32> area = AbsoluteRect;
	area.UpperLeftCorner.X += 1;
	area.UpperLeftCorner.Y += 1;
	if (VerticalScrollBar && VerticalScrollBar->isVisible())
		area.LowerRightCorner.X -= barSize;
	if (HorizontalScrollBar && HorizontalScrollBar->isVisible())
		area.LowerRightCorner.Y -= barSize;
	// Rows start below the header; bodyClip keeps scrolled rows out of the header and off the
	// bars.
	const s32 bodyTop = AbsoluteRect.UpperLeftCorner.Y + ItemHeight + 2;
	core::rect<s32> bodyClip(area.UpperLeftCorner.X, bodyTop, area.LowerRightCorner.X,
	                         area.LowerRightCorner.Y);
	if (clip)
		bodyClip.clipAgainst(*clip);
	const s32 left = columnsLeft();
	const s32 right = clampCellToInt(static_cast<s64>(left) + TotalItemWidth);
	const s32 scroll = VerticalScrollBar ? VerticalScrollBar->getPos() : 0;
	const video::SColor gray = skin->getColor(EGDC_GRAY_TEXT);

	for (u32 i = 0; i < Rows.size(); ++i)
	{
		// With bodyTop 122, ItemHeight 20 and scroll 30, row 2 starts at 132.
		const s64 top = static_cast<s64>(bodyTop) - scroll + static_cast<s64>(i) * ItemHeight;
		// Rows run downwards, so the first one below the table ends the loop, while rows above are
		// just passed over. After both tests top is near the table and fits an int.
		if (top > AbsoluteRect.LowerRightCorner.Y)
			break;
		if (top + ItemHeight < AbsoluteRect.UpperLeftCorner.Y)
			continue;
		const core::rect<s32> row(left, static_cast<s32>(top), right, static_cast<s32>(top) + ItemHeight);
		if (DrawFlags & TABLE_DRAW_ROWS)
			driver->draw2DRectangle(
			    skin->getColor(EGDC_3D_SHADOW),
			    core::rect<s32>(left, row.LowerRightCorner.Y - 1, right, row.LowerRightCorner.Y), &bodyClip);
		const bool selected = static_cast<s32>(i) == Selected;
		if (selected && (DrawFlags & TABLE_DRAW_ACTIVE_ROW))
			driver->draw2DRectangle(skin->getColor(EGDC_HIGH_LIGHT), row, &bodyClip);
		s32 x = left;
		for (u32 c = 0; c < Columns.size(); ++c)
		{
			const s32 w = static_cast<s32>(Columns[c].Width);
			const core::rect<s32> text(x + CellWidthPadding, row.UpperLeftCorner.Y, x + w - CellWidthPadding,
			                           row.LowerRightCorner.Y);
			const Cell& cell = Rows[i].Items[c];
			const video::SColor color =
			    !IsEnabled ? gray : (selected ? skin->getColor(EGDC_HIGH_LIGHT_TEXT) : cell.Color);
			font->draw(cell.BrokenText.c_str(), text, color, false, true, &bodyClip);
			x += w;
		}
	}

	// The header is painted after the rows and clipped to the area without the bars.
	core::rect<s32> headerClip = area;
	if (clip)
		headerClip.clipAgainst(*clip);
	s32 x = left;
	for (u32 c = 0; c < Columns.size(); ++c)
	{
		const s32 w = static_cast<s32>(Columns[c].Width);
		const core::rect<s32> header(x, area.UpperLeftCorner.Y, x + w, area.UpperLeftCorner.Y + ItemHeight);
		skin->draw3DButtonPaneStandard(this, header, &headerClip);
		if (DrawFlags & TABLE_DRAW_COLUMNS)
			driver->draw2DRectangle(skin->getColor(EGDC_3D_SHADOW),
			                        core::rect<s32>(x, bodyTop, x + 1, area.LowerRightCorner.Y), &headerClip);
		if (SelectableColumn && static_cast<s32>(c) == SelectedColumn)
			driver->draw2DRectangle(
			    skin->getColor(EGDC_HIGH_LIGHT),
			    core::rect<s32>(x, area.UpperLeftCorner.Y, x + w, area.LowerRightCorner.Y), &headerClip);
		core::rect<s32> caption = header;
		caption.UpperLeftCorner.X += CellWidthPadding;
		font->draw(Columns[c].Name.c_str(), caption, IsEnabled ? skin->getColor(EGDC_BUTTON_TEXT) : gray,
		           false, true, &headerClip);
		if (static_cast<s32>(c) == ActiveColumn)
			skin->drawIcon(this, CurrentOrdering == ORDERING_ASCENDING ? EGDI_CURSOR_UP : EGDI_CURSOR_DOWN,
			               core::position2d<s32>(header.LowerRightCorner.X - CellWidthPadding - 5,
			                                     header.UpperLeftCorner.Y + 7),
			               0, 0, false, &headerClip);
		x += w;
	}
	skin->draw3DButtonPaneStandard(this,
	                               core::rect<s32>(x, area.UpperLeftCorner.Y, area.LowerRightCorner.X,
	                                               area.UpperLeftCorner.Y + ItemHeight),
	                               &headerClip);
	IGUIElement::draw();
}

// Saves columns, cells and settings. BrokenText is left out since reading derives it again; cell
// data pointers and the selection are not saved either.
void CGUITable::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IGUITable::serializeAttributes(out, options);
	if (!out)
		return;
	out->addInt("ColumnCount", static_cast<s32>(Columns.size()));
	for (u32 i = 0; i < Columns.size(); ++i)
	{
		out->addString(columnName(i, "name").c_str(), Columns[i].Name.c_str());
		out->addColor(columnName(i, "color").c_str(), Columns[i].TextColor);
		out->addInt(columnName(i, "width").c_str(), static_cast<s32>(Columns[i].Width));
		out->addEnum(columnName(i, "OrderingMode").c_str(), Columns[i].OrderingMode, GUIColumnOrderingNames);
	}
	out->addInt("RowCount", static_cast<s32>(Rows.size()));
	for (u32 r = 0; r < Rows.size(); ++r)
		for (u32 c = 0; c < Columns.size(); ++c)
		{
			out->addString(cellName(r, c, "text").c_str(), Rows[r].Items[c].Text.c_str());
			out->addColor(cellName(r, c, "color").c_str(), Rows[r].Items[c].Color);
		}
	out->addBool("Clip", Clip);
	out->addBool("DrawBack", DrawBack);
	out->addBool("MoveOverSelect", MoveOverSelect);
	out->addBool("ResizableColumns", ResizableColumns);
	out->addInt("CellWidthPadding", CellWidthPadding);
	out->addInt("CellHeightPadding", CellHeightPadding);
	out->addEnum("CurrentOrdering", CurrentOrdering, GUIOrderingModeNames);
	out->addInt("DrawFlags", DrawFlags);
}

void CGUITable::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	IGUITable::deserializeAttributes(in, options);
	if (!in)
		return;
	// Counts beyond the attributes present come from a damaged file: every
	// column and every cell is stored as attributes of its own.
	const u32 present = in->getAttributeCount();
	const s32 storedColumns = in->getAttributeAsInt("ColumnCount");
	const u32 columns = std::min<u32>(storedColumns > 0 ? static_cast<u32>(storedColumns) : 0u, present);
	Columns.clear();
	for (u32 i = 0; i < columns; ++i)
	{
		Column column;
		column.Name = widened(in->getAttributeAsString(columnName(i, "name").c_str()));
		column.TextColor = in->getAttributeAsColor(columnName(i, "color").c_str());
		column.Width = static_cast<u32>(
		    std::clamp(in->getAttributeAsInt(columnName(i, "width").c_str()), 0, FileSizeLimit));
		const s32 mode =
		    in->getAttributeAsEnumeration(columnName(i, "OrderingMode").c_str(), GUIColumnOrderingNames);
		// Index 0 is the name "none", so it and values out of range both give COLUMN_ORDER_NONE.
		column.OrderingMode = mode > 0 && mode < COLUMN_ORDER_COUNT ? static_cast<EGUI_COLUMN_ORDERING>(mode)
		                                                            : COLUMN_ORDER_NONE;
		Columns.push_back(column);
	}

	Rows.clear();
	if (Font)
		Font->drop();
	Font = nullptr;
	ItemHeight = 0;
	TotalItemHeight = 0;
	TotalItemWidth = 0;
	// breakText does nothing without Font, so a font is held for the cells below and given back
	// afterwards.
	Font = skinFont(Environment);
	if (Font)
		Font->grab();

	const s32 storedRows = in->getAttributeAsInt("RowCount");
	// A row needs at least one attribute per column: 1000 attributes and 4 columns allow 250 rows.
	// Dividing also avoids an overflowing product.
	const u32 rowLimit = columns ? present / columns : present;
	const u32 rows = std::min<u32>(storedRows > 0 ? static_cast<u32>(storedRows) : 0u, rowLimit);
	for (u32 r = 0; r < rows; ++r)
	{
		Row row;
		row.Items.resize(columns);
		for (u32 c = 0; c < columns; ++c)
		{
			Cell& cell = row.Items[c];
			cell.Text = widened(in->getAttributeAsString(cellName(r, c, "text").c_str()));
			breakText(cell.Text, cell.BrokenText, Columns[c].Width);
			cell.Color = in->getAttributeAsColor(cellName(r, c, "color").c_str());
		}
		Rows.push_back(row);
	}
	if (Font)
		Font->drop();
	// With Font cleared, refreshControls takes the font anew and computes ItemHeight from the
	// padding read below.
	Font = nullptr;

	Clip = in->getAttributeAsBool("Clip");
	DrawBack = in->getAttributeAsBool("DrawBack");
	MoveOverSelect = in->getAttributeAsBool("MoveOverSelect");
	CurrentResizedColumn = -1;
	ResizeStart = 0;
	ResizableColumns = in->getAttributeAsBool("ResizableColumns");
	Selected = -1;
	CellWidthPadding = std::clamp(in->getAttributeAsInt("CellWidthPadding"), 0, PaddingLimit);
	CellHeightPadding = std::clamp(in->getAttributeAsInt("CellHeightPadding"), 0, PaddingLimit);
	ActiveColumn = -1;
	Selecting = false;
	const s32 ordering = in->getAttributeAsEnumeration("CurrentOrdering", GUIOrderingModeNames);
	// Stored by index into a two-name table: -1 (no name) reads back as it was written.
	CurrentOrdering = ordering == ORDERING_ASCENDING
	                      ? ORDERING_ASCENDING
	                      : (ordering == 0 ? ORDERING_NONE : static_cast<EGUI_ORDERING_MODE>(-1));
	DrawFlags = in->getAttributeAsInt("DrawFlags");
	// Comes last because it lays out the bars from the rows, widths and padding now in place.
	refreshControls();
}
} // namespace zov::gui
