#pragma once

// A row of page headers and one visible page; reports GUIEV_TAB_CHANGED.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class IGUITab;

class IGUITabControl : public IGUIElement
{
public:
	IGUITabControl(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	               const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_TAB_CONTROL, environment, parent, id, rectangle)
	{
	}

	// Null without a skin; the caller gets no reference of its own.
	virtual IGUITab* addTab(const wchar_t* caption, s32 id = -1) = 0;
	virtual s32 getTabCount() const = 0;
	virtual IGUITab* getTab(s32 idx) const = 0;
	virtual bool setActiveTab(s32 idx) = 0;
	virtual bool setActiveTab(IGUIElement* tab) = 0;
	virtual s32 getActiveTab() const = 0;
	virtual void setTabHeight(s32 height) = 0;
	virtual s32 getTabHeight() const = 0;
	virtual void setTabVerticalAlignment(EGUI_ALIGNMENT alignment) = 0;
	virtual EGUI_ALIGNMENT getTabVerticalAlignment() const = 0;
	virtual void setTabExtraWidth(s32 extraWidth) = 0;
	virtual s32 getTabExtraWidth() const = 0;
};
} // namespace zov::gui
