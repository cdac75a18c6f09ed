#pragma once

// Makes each of the standard widgets by type or type name through the
// environment's creators; GUI files create their elements through it.
#include "gui/IGUIElementFactory.h"

namespace zov::gui
{
class IGUIEnvironment;

class CDefaultGUIElementFactory : public IGUIElementFactory
{
public:
	explicit CDefaultGUIElementFactory(IGUIEnvironment* environment) : Environment(environment) {}

	IGUIElement* addGUIElement(EGUI_ELEMENT_TYPE type, IGUIElement* parent = nullptr) override;
	IGUIElement* addGUIElement(const char* typeName, IGUIElement* parent = nullptr) override;
	s32 getCreatableGUIElementTypeCount() const override { return EGUIT_COUNT; }
	EGUI_ELEMENT_TYPE getCreateableGUIElementType(s32 idx) const override;
	const char* getCreateableGUIElementTypeName(s32 idx) const override;
	const char* getCreateableGUIElementTypeName(EGUI_ELEMENT_TYPE type) const override;

private:
	IGUIEnvironment* Environment;
};
} // namespace zov::gui
