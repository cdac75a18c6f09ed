/*
 * Builds GUI elements from a type, given as an enum value or as a name, by calling the matching
 * creator of the environment with placeholder arguments. The name overload looks the text up in
 * GUIElementTypeNames and hands the index on as the enum value, so that table has to keep the
 * order of the enum. The asElement overloads turn the creators' interface pointers into plain
 * element pointers. The query methods also use the index as the enum value.
 */
#include "gui/CDefaultGUIElementFactory.h"

#include "gui/IGUIButton.h"
#include "gui/IGUICheckBox.h"
#include "gui/IGUIColorSelectDialog.h"
#include "gui/IGUIComboBox.h"
#include "gui/IGUIContextMenu.h"
#include "gui/IGUIEditBox.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFileOpenDialog.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIInOutFader.h"
#include "gui/IGUIListBox.h"
#include "gui/IGUIMeshViewer.h"
#include "gui/IGUIScrollBar.h"
#include "gui/IGUISpinBox.h"
#include "gui/IGUIStaticText.h"
#include "gui/IGUITab.h"
#include "gui/IGUITabControl.h"
#include "gui/IGUITable.h"
#include "gui/IGUIToolBar.h"
#include "gui/IGUIWindow.h"

#include <cstring>

namespace zov::gui
{
namespace
{
// Start size for creators that need a rectangle; the caller has to place the element afterwards.
const core::rect<s32> DefaultRect(0, 0, 100, 100);

// Widgets of the second GUI step are not built yet: their creators answer null.
template <typename T>
IGUIElement* asElement(T*)
{
	return nullptr;
}
// A non-template exact match wins over the template above, so this pointer converts to its base
// instead of becoming null. An interface without its own overload would pick the template, because
// deducing T exactly beats a derived-to-base conversion.
IGUIElement* asElement(IGUIButton* e)
{
	return e;
}
IGUIElement* asElement(IGUIStaticText* e)
{
	return e;
}
IGUIElement* asElement(IGUIScrollBar* e)
{
	return e;
}
IGUIElement* asElement(IGUIListBox* e)
{
	return e;
}
IGUIElement* asElement(IGUIComboBox* e)
{
	return e;
}
IGUIElement* asElement(IGUIContextMenu* e)
{
	return e;
}
IGUIElement* asElement(IGUITabControl* e)
{
	return e;
}
IGUIElement* asElement(IGUITab* e)
{
	return e;
}
IGUIElement* asElement(IGUITable* e)
{
	return e;
}
IGUIElement* asElement(IGUIToolBar* e)
{
	return e;
}
IGUIElement* asElement(IGUIWindow* e)
{
	return e;
}
IGUIElement* asElement(IGUIFileOpenDialog* e)
{
	return e;
}
IGUIElement* asElement(IGUIEditBox* e)
{
	return e;
}
IGUIElement* asElement(IGUICheckBox* e)
{
	return e;
}
IGUIElement* asElement(IGUIInOutFader* e)
{
	return e;
}
IGUIElement* asElement(IGUIImage* e)
{
	return e;
}
IGUIElement* asElement(IGUIColorSelectDialog* e)
{
	return e;
}
IGUIElement* asElement(IGUIMeshViewer* e)
{
	return e;
}
IGUIElement* asElement(IGUISpinBox* e)
{
	return e;
}
} // namespace

// Text, textures and callbacks that a creator asks for are mostly passed as null, and the id as
// -1, so the caller fills them in later. Types without a case give null, as does a factory without
// an environment.
IGUIElement* CDefaultGUIElementFactory::addGUIElement(EGUI_ELEMENT_TYPE type, IGUIElement* parent)
{
	if (!Environment)
		return nullptr;
	IGUIEnvironment* env = Environment;
	switch (type)
	{
	case EGUIT_BUTTON:
		return asElement(env->addButton(DefaultRect, parent, -1, nullptr, nullptr));
	case EGUIT_CHECK_BOX:
		return asElement(env->addCheckBox(false, DefaultRect, parent, -1, nullptr));
	case EGUIT_COMBO_BOX:
		return asElement(env->addComboBox(DefaultRect, parent, -1));
	case EGUIT_CONTEXT_MENU:
		return asElement(env->addContextMenu(DefaultRect, parent, -1));
	case EGUIT_MENU:
		return asElement(env->addMenu(parent, -1));
	case EGUIT_EDIT_BOX:
		return asElement(env->addEditBox(nullptr, DefaultRect, true, parent, -1));
	case EGUIT_FILE_OPEN_DIALOG:
		return asElement(env->addFileOpenDialog(nullptr, true, parent, -1));
	case EGUIT_COLOR_SELECT_DIALOG:
		return asElement(env->addColorSelectDialog(nullptr, true, parent, -1));
	case EGUIT_IN_OUT_FADER:
		return asElement(env->addInOutFader(nullptr, parent, -1));
	case EGUIT_IMAGE:
		return asElement(env->addImage(nullptr, core::position2d<s32>(0, 0), true, parent, -1, nullptr));
	case EGUIT_LIST_BOX:
		return asElement(env->addListBox(DefaultRect, parent, -1, false));
	case EGUIT_MESH_VIEWER:
		return asElement(env->addMeshViewer(DefaultRect, parent, -1, nullptr));
	case EGUIT_MESSAGE_BOX:
		return asElement(env->addMessageBox(nullptr, nullptr, false, 0, parent, -1));
	case EGUIT_MODAL_SCREEN:
		// This result converts to an element pointer by itself, so it needs no asElement.
		return env->addModalScreen(parent);
	case EGUIT_SCROLL_BAR:
		return asElement(env->addScrollBar(false, DefaultRect, parent, -1));
	case EGUIT_SPIN_BOX:
		return asElement(env->addSpinBox(L"0.0", DefaultRect, parent, -1));
	case EGUIT_STATIC_TEXT:
		return asElement(env->addStaticText(nullptr, DefaultRect, false, true, parent, -1, false));
	case EGUIT_TAB:
		return asElement(env->addTab(DefaultRect, parent, -1));
	case EGUIT_TAB_CONTROL:
		return asElement(env->addTabControl(DefaultRect, parent, false, true, -1));
	case EGUIT_TABLE:
		return asElement(env->addTable(DefaultRect, parent, -1, false));
	case EGUIT_TOOL_BAR:
		return asElement(env->addToolBar(parent, -1));
	case EGUIT_WINDOW:
		return asElement(env->addWindow(DefaultRect, false, nullptr, parent, -1));
	default:
		return nullptr;
	}
}

IGUIElement* CDefaultGUIElementFactory::addGUIElement(const char* typeName, IGUIElement* parent)
{
	// strcmp must not be given a null pointer.
	if (!typeName)
		return nullptr;
	// The comparison is case-sensitive and the first match wins. The table needs a non-null entry
	// for each index below EGUIT_COUNT.
	for (s32 i = 0; i < EGUIT_COUNT; ++i)
		if (std::strcmp(typeName, GUIElementTypeNames[i]) == 0)
			return addGUIElement(static_cast<EGUI_ELEMENT_TYPE>(i), parent);
	return nullptr;
}

EGUI_ELEMENT_TYPE CDefaultGUIElementFactory::getCreateableGUIElementType(s32 idx) const
{
	// Out-of-range indices such as -1 or EGUIT_COUNT come back as EGUIT_ELEMENT, as an enum result
	// cannot be null.
	return idx >= 0 && idx < EGUIT_COUNT ? static_cast<EGUI_ELEMENT_TYPE>(idx) : EGUIT_ELEMENT;
}

const char* CDefaultGUIElementFactory::getCreateableGUIElementTypeName(s32 idx) const
{
	// The unsigned casts fold both bounds into one test: -1 becomes 4294967295 and fails it like
	// any index that is too large.
	return static_cast<u32>(idx) < static_cast<u32>(EGUIT_COUNT) ? GUIElementTypeNames[idx] : nullptr;
}

const char* CDefaultGUIElementFactory::getCreateableGUIElementTypeName(EGUI_ELEMENT_TYPE type) const
{
	// Going through the index overload gives an enum value outside the table the same null answer.
	return getCreateableGUIElementTypeName(static_cast<s32>(type));
}
} // namespace zov::gui
