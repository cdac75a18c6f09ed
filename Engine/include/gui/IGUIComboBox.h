#pragma once

// A drop-down choice among wide-text items; reports GUIEV_COMBO_BOX_CHANGED
// for choices the user makes.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class IGUIComboBox : public IGUIElement
{
public:
	IGUIComboBox(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_COMBO_BOX, environment, parent, id, rectangle)
	{
	}

	virtual u32 getItemCount() const = 0;
	// Null for an index not below the count.
	virtual const wchar_t* getItem(u32 index) const = 0;
	// Selects the new item when nothing was selected; answers its index.
	virtual u32 addItem(const wchar_t* text) = 0;
	virtual void removeItem(u32 index) = 0;
	virtual void clear() = 0;
	virtual s32 getSelected() const = 0;
	// -1 selects nothing; other indices outside the items are ignored. Reports nothing.
	virtual void setSelected(s32 index) = 0;
	virtual void setTextAlignment(EGUI_ALIGNMENT horizontal, EGUI_ALIGNMENT vertical) = 0;
};
} // namespace zov::gui
