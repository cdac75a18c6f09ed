#pragma once

// A movable frame with a caption bar and its close, restore and minimize
// buttons; a tab group of its own children.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class IGUIButton;

class IGUIWindow : public IGUIElement
{
public:
	IGUIWindow(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_WINDOW, environment, parent, id, rectangle)
	{
	}

	// No reference is added for the caller.
	virtual IGUIButton* getCloseButton() const = 0;
	virtual IGUIButton* getMinimizeButton() const = 0;
	virtual IGUIButton* getMaximizeButton() const = 0;
};
} // namespace zov::gui
