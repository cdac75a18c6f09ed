/*
 * Stores a table's contents and interaction state and answers the IGUITable interface from them.
 * Columns holds caption, width and ordering mode, while Rows holds the cells, each with its full
 * text, a shortened copy for drawing, a colour and a caller's pointer. The shortened copies and
 * the item totals are derived from that data, so a change to a text or a column width has to be
 * carried through to them and to the scroll bars. Callers address cells by row and column index,
 * and the indices that mean "nothing" are -1.
 */
#pragma once

// The GUI's table: captions in a header row, text cells cut to their column
// with "...", row selection, ordering by a column, column resizing by the
// header edges, and scroll bars when the content does not fit.
#include "gui/IGUITable.h"

#include <vector>

namespace zov::gui
{
class IGUIFont;
class IGUIScrollBar;

class CGUITable : public IGUITable
{
public:
	CGUITable(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle,
	          bool clip = true, bool drawBack = false, bool moveOverSelect = true);
	~CGUITable() override;

	bool OnEvent(const SEvent& event) override;
	void draw() override;

	// C++ takes default arguments from the static type of the pointer used for the call, so the
	// defaults on these overrides must equal those in IGUITable or the same call would behave
	// differently through each type.
	void addColumn(const wchar_t* caption, s32 columnIndex = -1) override;
	void removeColumn(u32 columnIndex) override;
	s32 getColumnCount() const override { return static_cast<s32>(Columns.size()); }
	bool setActiveColumn(s32 idx, bool doOrder = false) override;
	s32 getActiveColumn() const override { return ActiveColumn; }
	EGUI_ORDERING_MODE getActiveColumnOrdering() const override { return CurrentOrdering; }
	void setColumnWidth(u32 columnIndex, u32 width) override;
	// Changes only the flag. CurrentResizedColumn is left alone, so a resize already recorded
	// there is not cleared by this call.
	void setResizableColumns(bool resizable) override { ResizableColumns = resizable; }
	bool hasResizableColumns() const override { return ResizableColumns; }
	void setColumnOrdering(u32 columnIndex, EGUI_COLUMN_ORDERING mode) override;
	// Answers -1 until a row is selected. Test this before using getSelectedColumn, which starts
	// at 0 and so cannot show that nothing is selected.
	s32 getSelected() const override { return Selected; }
	s32 getSelectedColumn() const override { return SelectedColumn; }
	s32 getRowCount() const override { return static_cast<s32>(Rows.size()); }
	u32 addRow(u32 rowIndex) override;
	void removeRow(u32 rowIndex) override;
	void clearRows() override;
	void swapRows(u32 rowIndexA, u32 rowIndexB) override;
	void orderRows(s32 columnIndex = -1, EGUI_ORDERING_MODE mode = ORDERING_NONE) override;
	void getRowColumn(u32 x, u32 y, s32& row, s32& column) override;
	void setCellText(u32 rowIndex, u32 columnIndex, const wchar_t* text) override;
	void setCellText(u32 rowIndex, u32 columnIndex, const wchar_t* text, video::SColor color) override;
	void setCellData(u32 rowIndex, u32 columnIndex, void* data) override;
	void setCellColor(u32 rowIndex, u32 columnIndex, video::SColor color) override;
	const wchar_t* getCellText(u32 rowIndex, u32 columnIndex) const override;
	void* getCellData(u32 rowIndex, u32 columnIndex) const override;
	void clear() override;
	// Replaces the whole mask. To add one flag, pass getDrawFlags() | flag; passing
	// TABLE_DRAW_ROWS alone drops the column and active-row flags that are set by default.
	void setDrawFlags(s32 flags) override { DrawFlags = flags; }
	s32 getDrawFlags() const override { return DrawFlags; }
	void setSelectableColumn(bool selectable) override { SelectableColumn = selectable; }
	bool getSelectableColumn() const override { return SelectableColumn; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	void refreshControls();
	void checkScrollbars();
	u32 getColumnWidth(u32 columnIndex) const;
	// The text as drawn, cut to the column.
	const wchar_t* getBrokenText(u32 rowIndex, u32 columnIndex) const;
	IGUIScrollBar* getVerticalScrollBar() const { return VerticalScrollBar; }
	IGUIScrollBar* getHorizontalScrollBar() const { return HorizontalScrollBar; }

private:
	struct Cell
	{
		core::stringw Text;
		// Derived from Text and the column width, so it goes stale when either changes and must be
		// made again.
		core::stringw BrokenText;
		video::SColor Color{0};
		// A bare pointer: destroying or clearing a cell does not free what it points to.
		void* Data = nullptr;
	};
	struct Row
	{
		std::vector<Cell> Items;
	};
	struct Column
	{
		core::stringw Name;
		video::SColor TextColor{0};
		u32 Width = 0;
		EGUI_COLUMN_ORDERING OrderingMode = COLUMN_ORDER_NONE;
	};

	void selectNew(s32 ypos, bool onlyHover = false);
	void breakText(const core::stringw& text, core::stringw& brokenText, u32 cellWidth);
	void recalculateHeights();
	void recalculateWidths();
	bool dragColumnStart(s32 xpos, s32 ypos);
	bool selectColumnHeader(s32 xpos, s32 ypos);
	// Left edge of the first column, following the horizontal bar.
	s32 columnsLeft() const;
	s32 columnAt(s32 xpos) const;
	bool forwardToScrollBars(const SEvent& event);
	void send(EGUI_EVENT_TYPE kind);

	std::vector<Column> Columns;
	std::vector<Row> Rows;
	IGUIFont* Font = nullptr;
	IGUIScrollBar* VerticalScrollBar = nullptr;
	IGUIScrollBar* HorizontalScrollBar = nullptr;
	// These three flags have no initial value here, unlike the members around them, so a
	// constructor must set them before they are read.
	bool Clip;
	bool DrawBack;
	bool MoveOverSelect;
	bool Selecting = false;
	s32 CurrentResizedColumn = -1;
	s32 ResizeStart = 0;
	bool ResizableColumns = true;
	bool SelectableColumn = false;
	s32 ItemHeight = 0;
	s32 TotalItemHeight = 0;
	s32 TotalItemWidth = 0;
	s32 Selected = -1;
	s32 SelectedColumn = 0;
	s32 CellHeightPadding = 2;
	s32 CellWidthPadding = 5;
	s32 ActiveColumn = -1;
	EGUI_ORDERING_MODE CurrentOrdering = ORDERING_NONE;
	s32 DrawFlags = TABLE_DRAW_ROWS | TABLE_DRAW_COLUMNS | TABLE_DRAW_ACTIVE_ROW;
};
} // namespace zov::gui
