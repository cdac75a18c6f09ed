#pragma once

// A page of a tab control: a container with an optional background and the
// colour of its header caption.
#include "gui/IGUIElement.h"
#include "video/SColor.h"

namespace zov::gui
{
class IGUITab : public IGUIElement
{
public:
	IGUITab(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_TAB, environment, parent, id, rectangle)
	{
	}

	// Index of the page in its control; -1 before it is placed.
	virtual s32 getNumber() const = 0;
	virtual void setDrawBackground(bool draw = true) = 0;
	virtual void setBackgroundColor(video::SColor c) = 0;
	virtual bool isDrawingBackground() const = 0;
	virtual video::SColor getBackgroundColor() const = 0;
	virtual void setTextColor(video::SColor c) = 0;
	virtual video::SColor getTextColor() const = 0;
};
} // namespace zov::gui
