#pragma once

// A text-entry field: single or multi-line, with caret, selection, clipboard
// commands, a maximum length, word wrap and a password mode. Reports
// GUIEV_EDITBOX_ENTER to its parent when Return is pressed on a single line.
#include "core/dimension2d.h"
#include "gui/IGUIElement.h"
#include "video/SColor.h"

namespace zov::gui
{
class IGUIFont;

class IGUIEditBox : public IGUIElement
{
public:
	IGUIEditBox(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_EDIT_BOX, environment, parent, id, rectangle)
	{
	}

	virtual void setOverrideFont(IGUIFont* font = nullptr) = 0;
	virtual void setOverrideColor(video::SColor color) = 0;
	virtual void enableOverrideColor(bool enable) = 0;
	virtual void setDrawBorder(bool border) = 0;
	virtual void setTextAlignment(EGUI_ALIGNMENT horizontal, EGUI_ALIGNMENT vertical) = 0;
	virtual void setWordWrap(bool enable) = 0;
	virtual bool isWordWrapEnabled() const = 0;
	virtual void setMultiLine(bool enable) = 0;
	virtual bool isMultiLineEnabled() const = 0;
	virtual void setAutoScroll(bool enable) = 0;
	virtual bool isAutoScrollEnabled() const = 0;
	virtual void setPasswordBox(bool passwordBox, wchar_t passwordChar = L'*') = 0;
	virtual bool isPasswordBox() const = 0;
	// Size of the box that holds every line as last laid out.
	virtual core::dimension2d<s32> getTextDimension() = 0;
	// 0 is unlimited; a longer text is cut to the new maximum.
	virtual void setMax(u32 max) = 0;
	virtual u32 getMax() const = 0;
};
} // namespace zov::gui
