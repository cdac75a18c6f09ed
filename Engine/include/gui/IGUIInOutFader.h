#pragma once

// Covers its rectangle with one colour whose opacity changes over a given
// time: a fade in lets what lies below appear, a fade out hides it.
#include "gui/IGUIElement.h"
#include "video/SColor.h"

namespace zov::gui
{
class IGUIInOutFader : public IGUIElement
{
public:
	IGUIInOutFader(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	               const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_IN_OUT_FADER, environment, parent, id, rectangle)
	{
	}

	// The see-through colour.
	virtual video::SColor getColor() const = 0;
	// The colour opaque as source and transparent as destination.
	virtual void setColor(video::SColor color) = 0;
	virtual void setColor(video::SColor source, video::SColor dest) = 0;
	virtual void fadeIn(u32 time) = 0;
	virtual void fadeOut(u32 time) = 0;
	// True once the engine time has passed the end of the current fade.
	virtual bool isReady() const = 0;
};
} // namespace zov::gui
