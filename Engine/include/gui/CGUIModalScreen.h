#pragma once

// An invisible cover over its whole parent that holds a modal dialog: input
// below it is blocked, the focus cannot leave it, a click beside the dialog
// makes the dialog's outline blink, and it goes away with its last child.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class CGUIModalScreen : public IGUIElement
{
public:
	CGUIModalScreen(IGUIEnvironment* environment, IGUIElement* parent, s32 id);

	bool OnEvent(const SEvent& event) override;
	void updateAbsolutePosition() override;
	// Whatever is added receives the focus.
	void addChild(IGUIElement* child) override;
	// Removing the last child removes the screen as well.
	void removeChild(IGUIElement* child) override;
	void draw() override;
	// A screen has no attributes of its own nor of the element base.
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

private:
	bool holds(const IGUIElement* element) const;
	void passOn(const SEvent& event);

	u32 MouseDownTime = 0;
};
} // namespace zov::gui
