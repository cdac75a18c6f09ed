#pragma once

// The GUI events elements tell their parents and each other.
#include "SEvent.h"
#include "gui/EGUIElementTypes.h"

namespace zov::gui
{
class IGUIElement;

// A GUI event of the kind from the caller, naming the other element involved.
SEvent guiEvent(IGUIElement* caller, IGUIElement* element, EGUI_EVENT_TYPE kind);

// Tells the receiver of the kind from the caller; the receiver's answer, false
// without a receiver.
bool sendGUIEvent(IGUIElement* receiver, IGUIElement* caller, EGUI_EVENT_TYPE kind);
} // namespace zov::gui
