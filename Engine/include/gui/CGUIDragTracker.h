#pragma once

// Follows a left-button drag of a frame: the frame moves with the pointer but
// stops while the pointer is outside its parent (shrunk by one pixel).
#include "SEvent.h"
#include "core/vector2d.h"

namespace zov::gui
{
class IGUIElement;

class CGUIDragTracker
{
public:
	void start(const core::position2d<s32>& pointer)
	{
		Start = pointer;
		Dragging = true;
	}
	void stop() { Dragging = false; }
	bool isDragging() const { return Dragging; }
	// Moves the element by the pointer's travel since the last applied step.
	void follow(IGUIElement* element, const core::position2d<s32>& pointer);
	// Starts on a left press, stops on its release and follows moves between;
	// true where the mouse event was one of these and so is used up.
	bool onMouse(IGUIElement* element, const SEvent::SMouseInput& mouse);

private:
	core::position2d<s32> Start{0, 0};
	bool Dragging = false;
};
} // namespace zov::gui
