#pragma once

// A menu of text items with command ids, separators and sub menus; reports a
// chosen item with GUIEV_MENU_ITEM_SELECTED.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class IGUIContextMenu : public IGUIElement
{
public:
	IGUIContextMenu(EGUI_ELEMENT_TYPE type, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	                const core::rect<s32>& rectangle)
	    : IGUIElement(type, environment, parent, id, rectangle)
	{
	}

	virtual u32 getItemCount() const = 0;
	// A null text adds a separator. Answers the new item's index.
	virtual u32 addItem(const wchar_t* text, s32 commandId = -1, bool enabled = true, bool hasSubMenu = false,
	                    bool checked = false) = 0;
	virtual void addSeparator() = 0;
	// Getters answer null, false or -1 and setters do nothing for an index not below the count.
	virtual const wchar_t* getItemText(u32 idx) const = 0;
	virtual void setItemText(u32 idx, const wchar_t* text) = 0;
	virtual bool isItemEnabled(u32 idx) const = 0;
	virtual void setItemEnabled(u32 idx, bool enabled) = 0;
	virtual void setItemChecked(u32 idx, bool enabled) = 0;
	virtual bool isItemChecked(u32 idx) const = 0;
	virtual void removeItem(u32 idx) = 0;
	virtual void removeAllItems() = 0;
	// The highlighted item, which after a choice names the chosen one; -1 for none.
	virtual s32 getSelectedItem() const = 0;
	virtual s32 getItemCommandId(u32 idx) const = 0;
	virtual void setItemCommandId(u32 idx, s32 id) = 0;
	virtual IGUIContextMenu* getSubMenu(u32 idx) const = 0;
};
} // namespace zov::gui
