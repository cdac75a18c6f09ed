#pragma once

// A strip of buttons across the top of its parent, below bars already there.
#include "gui/IGUIElement.h"

namespace zov::video
{
class ITexture;
} // namespace zov::video

namespace zov::gui
{
class IGUIButton;

class IGUIToolBar : public IGUIElement
{
public:
	IGUIToolBar(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_TOOL_BAR, environment, parent, id, rectangle)
	{
	}

	// Appends a button; the caller gets no reference of its own.
	virtual IGUIButton* addButton(s32 id = -1, const wchar_t* text = nullptr,
	                              const wchar_t* tooltiptext = nullptr, video::ITexture* img = nullptr,
	                              video::ITexture* pressedimg = nullptr, bool isPushButton = false,
	                              bool useAlphaChannel = false) = 0;
};
} // namespace zov::gui
