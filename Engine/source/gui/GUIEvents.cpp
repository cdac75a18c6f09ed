/*
 * Builds GUI events and hands them straight to the receiver's OnEvent, so the answer is known when
 * sendGUIEvent returns.
 */
#include "GUIEvents.h"

#include "gui/IGUIElement.h"

namespace zov::gui
{
SEvent guiEvent(IGUIElement* caller, IGUIElement* element, EGUI_EVENT_TYPE kind)
{
	SEvent e{};
	e.EventType = EET_GUI_EVENT;
	e.GUIEvent.Caller = caller;
	e.GUIEvent.Element = element;
	e.GUIEvent.EventType = kind;
	return e;
}

bool sendGUIEvent(IGUIElement* receiver, IGUIElement* caller, EGUI_EVENT_TYPE kind)
{
	return receiver && receiver->OnEvent(guiEvent(caller, nullptr, kind));
}
} // namespace zov::gui
