/*
 * Turns left-button presses, moves and releases into relative moves of an element, using the
 * pointer position stored in Start.
 */
#include "gui/CGUIDragTracker.h"

#include "gui/IGUIElement.h"

namespace zov::gui
{
void CGUIDragTracker::follow(IGUIElement* element, const core::position2d<s32>& pointer)
{
	if (!element || !Dragging)
		return;
	if (const IGUIElement* parent = element->getParent())
	{
		const core::rect<s32>& r = parent->getAbsolutePosition();
		// Leaving the parent's area keeps Start unchanged, so the element catches up in one step
		// when the pointer returns.
		if (pointer.X < r.UpperLeftCorner.X + 1 || pointer.Y < r.UpperLeftCorner.Y + 1 ||
		    pointer.X > r.LowerRightCorner.X - 1 || pointer.Y > r.LowerRightCorner.Y - 1)
			return;
	}
	element->move(core::position2d<s32>(pointer.X - Start.X, pointer.Y - Start.Y));
	// Advancing Start makes the next step relative: going from 10 to 14 to 15 moves by 4, then 1.
	Start = pointer;
}

bool CGUIDragTracker::onMouse(IGUIElement* element, const SEvent::SMouseInput& mouse)
{
	const core::position2d<s32> pointer(mouse.X, mouse.Y);
	switch (mouse.Event)
	{
	case EMIE_LMOUSE_PRESSED_DOWN:
		start(pointer);
		return true;
	case EMIE_LMOUSE_LEFT_UP:
		stop();
		return true;
	case EMIE_MOUSE_MOVED:
		if (!Dragging)
			return false;
		follow(element, pointer);
		return true;
	default:
		return false;
	}
}
} // namespace zov::gui
