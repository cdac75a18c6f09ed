#pragma once

// A grid of text cells under a header row of column captions; rows can be
// selected and ordered by a column. Reports GUIEV_TABLE_CHANGED,
// GUIEV_TABLE_HEADER_CHANGED and GUIEV_TABLE_SELECTED_AGAIN.
#include "gui/IGUIElement.h"
#include "video/SColor.h"

namespace zov::gui
{
// What activating a column with ordering does to the rows.
enum EGUI_COLUMN_ORDERING : s32
{
	COLUMN_ORDER_NONE = 0,
	// The parent is told and orders the rows itself.
	COLUMN_ORDER_CUSTOM,
	COLUMN_ORDER_ASCEND,
	COLUMN_ORDER_DESCEND,
	// Each activation flips between ascending and descending.
	COLUMN_ORDER_ASCEND_DESCEND,
	COLUMN_ORDER_COUNT
};
// "none", "custom", "ascend", "descend", "ascend_descend", then a null entry.
extern const char* const GUIColumnOrderingNames[];

enum EGUI_ORDERING_MODE : s32
{
	ORDERING_NONE = 0,
	ORDERING_ASCENDING,
	ORDERING_DESCENDING
};
// "ascending", "descending", then a null entry; attributes use them by index.
extern const char* const GUIOrderingModeNames[];

enum EGUI_TABLE_DRAW_FLAGS : s32
{
	TABLE_DRAW_ROWS = 1,
	TABLE_DRAW_COLUMNS = 2,
	TABLE_DRAW_ACTIVE_ROW = 4
};

class IGUITable : public IGUIElement
{
public:
	IGUITable(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_TABLE, environment, parent, id, rectangle)
	{
	}

	// Inserts before columnIndex; a negative or too large index appends.
	virtual void addColumn(const wchar_t* caption, s32 columnIndex = -1) = 0;
	virtual void removeColumn(u32 columnIndex) = 0;
	virtual s32 getColumnCount() const = 0;
	virtual bool setActiveColumn(s32 idx, bool doOrder = false) = 0;
	virtual s32 getActiveColumn() const = 0;
	virtual EGUI_ORDERING_MODE getActiveColumnOrdering() const = 0;
	virtual void setColumnWidth(u32 columnIndex, u32 width) = 0;
	virtual void setResizableColumns(bool resizable) = 0;
	virtual bool hasResizableColumns() const = 0;
	virtual void setColumnOrdering(u32 columnIndex, EGUI_COLUMN_ORDERING mode) = 0;
	virtual s32 getSelected() const = 0;
	virtual s32 getSelectedColumn() const = 0;
	virtual s32 getRowCount() const = 0;
	virtual u32 addRow(u32 rowIndex) = 0;
	virtual void removeRow(u32 rowIndex) = 0;
	virtual void clearRows() = 0;
	virtual void swapRows(u32 rowIndexA, u32 rowIndexB) = 0;
	virtual void orderRows(s32 columnIndex = -1, EGUI_ORDERING_MODE mode = ORDERING_NONE) = 0;
	// The row (-1 outside the rows) and column under a screen point.
	virtual void getRowColumn(u32 x, u32 y, s32& row, s32& column) = 0;
	virtual void setCellText(u32 rowIndex, u32 columnIndex, const wchar_t* text) = 0;
	virtual void setCellText(u32 rowIndex, u32 columnIndex, const wchar_t* text, video::SColor color) = 0;
	virtual void setCellData(u32 rowIndex, u32 columnIndex, void* data) = 0;
	virtual void setCellColor(u32 rowIndex, u32 columnIndex, video::SColor color) = 0;
	virtual const wchar_t* getCellText(u32 rowIndex, u32 columnIndex) const = 0;
	virtual void* getCellData(u32 rowIndex, u32 columnIndex) const = 0;
	virtual void clear() = 0;
	virtual void setDrawFlags(s32 flags) = 0;
	virtual s32 getDrawFlags() const = 0;
	virtual void setSelectableColumn(bool selectable) = 0;
	virtual bool getSelectableColumn() const = 0;
};
} // namespace zov::gui
