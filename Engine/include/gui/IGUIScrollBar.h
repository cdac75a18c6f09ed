#pragma once

// A horizontal or vertical bar holding an integer position between 0 and a
// maximum; reports user changes with GUIEV_SCROLL_BAR_CHANGED.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class IGUIScrollBar : public IGUIElement
{
public:
	IGUIScrollBar(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_SCROLL_BAR, environment, parent, id, rectangle)
	{
	}

	virtual s32 getMax() const = 0;
	// Negative values become 0; the step buttons are disabled at 0.
	virtual void setMax(s32 max) = 0;
	virtual s32 getSmallStep() const = 0;
	// Values below 1 become 10.
	virtual void setSmallStep(s32 step) = 0;
	virtual s32 getLargeStep() const = 0;
	// Values below 1 become 50.
	virtual void setLargeStep(s32 step) = 0;
	virtual s32 getPos() const = 0;
	// Clamped to 0..max; reports nothing.
	virtual void setPos(s32 pos) = 0;
};
} // namespace zov::gui
