#pragma once

// Makes GUI elements by type or type name; the environment asks every
// registered factory in turn, so an application can add element types.
#include "IReferenceCounted.h"
#include "gui/EGUIElementTypes.h"

namespace zov::gui
{
class IGUIElement;

class IGUIElementFactory : public virtual IReferenceCounted
{
public:
	// Null when the type is not one of this factory's.
	virtual IGUIElement* addGUIElement(EGUI_ELEMENT_TYPE type, IGUIElement* parent = nullptr) = 0;
	virtual IGUIElement* addGUIElement(const char* typeName, IGUIElement* parent = nullptr) = 0;
	virtual s32 getCreatableGUIElementTypeCount() const = 0;
	virtual EGUI_ELEMENT_TYPE getCreateableGUIElementType(s32 idx) const = 0;
	virtual const char* getCreateableGUIElementTypeName(s32 idx) const = 0;
	virtual const char* getCreateableGUIElementTypeName(EGUI_ELEMENT_TYPE type) const = 0;

	~IGUIElementFactory() override = default;
};
} // namespace zov::gui
