#pragma once

// Kinds of GUI elements, their type names (used by GUI files and the element
// factory) and the edge alignments by which an element follows its parent.
#include "core/zovTypes.h"

namespace zov::gui
{
enum EGUI_ELEMENT_TYPE : s32
{
	EGUIT_BUTTON = 0,
	EGUIT_CHECK_BOX,
	EGUIT_COMBO_BOX,
	EGUIT_CONTEXT_MENU,
	EGUIT_MENU,
	EGUIT_EDIT_BOX,
	EGUIT_FILE_OPEN_DIALOG,
	EGUIT_COLOR_SELECT_DIALOG,
	EGUIT_IN_OUT_FADER,
	EGUIT_IMAGE,
	EGUIT_LIST_BOX,
	EGUIT_MESH_VIEWER,
	EGUIT_MESSAGE_BOX,
	EGUIT_MODAL_SCREEN,
	EGUIT_SCROLL_BAR,
	EGUIT_SPIN_BOX,
	EGUIT_STATIC_TEXT,
	EGUIT_TAB,
	EGUIT_TAB_CONTROL,
	EGUIT_TABLE,
	EGUIT_TOOL_BAR,
	EGUIT_WINDOW,
	// Number of creatable types.
	EGUIT_COUNT,
	// A plain element: the GUI root.
	EGUIT_ELEMENT
};

// The 22 type names, index = type, then a null entry.
extern const char* const GUIElementTypeNames[];

enum EGUI_ALIGNMENT : s32
{
	// The edge keeps its distance to the parent's upper or left side.
	EGUIA_UPPERLEFT = 0,
	// The edge keeps its distance to the parent's lower or right side.
	EGUIA_LOWERRIGHT,
	// The edge moves by half the parent's size change.
	EGUIA_CENTER,
	// The edge stays at a fixed fraction of the parent's size.
	EGUIA_SCALE
};

// "upperLeft", "lowerRight", "center", "scale", then a null entry.
extern const char* const GUIAlignmentNames[];

// GUI event kinds carried by SEvent::GUIEvent.EventType.
enum EGUI_EVENT_TYPE : s32
{
	GUIEV_ELEMENT_FOCUS_LOST = 0,
	GUIEV_ELEMENT_FOCUSED,
	GUIEV_ELEMENT_HOVERED,
	GUIEV_ELEMENT_LEFT,
	GUIEV_ELEMENT_CLOSED,
	GUIEV_BUTTON_CLICKED,
	GUIEV_SCROLL_BAR_CHANGED,
	GUIEV_CHECKBOX_CHANGED,
	GUIEV_LISTBOX_CHANGED,
	GUIEV_LISTBOX_SELECTED_AGAIN,
	GUIEV_FILE_SELECTED,
	GUIEV_FILE_DIALOG_CANCELLED,
	GUIEV_MESSAGEBOX_YES,
	GUIEV_MESSAGEBOX_NO,
	GUIEV_MESSAGEBOX_OK,
	GUIEV_MESSAGEBOX_CANCEL,
	GUIEV_EDITBOX_ENTER,
	GUIEV_TAB_CHANGED,
	GUIEV_MENU_ITEM_SELECTED,
	GUIEV_COMBO_BOX_CHANGED,
	GUIEV_SPINBOX_CHANGED,
	GUIEV_TABLE_CHANGED,
	GUIEV_TABLE_HEADER_CHANGED,
	GUIEV_TABLE_SELECTED_AGAIN
};
} // namespace zov::gui
