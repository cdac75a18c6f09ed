#pragma once

// The GUI's window: a skin-drawn frame with a caption, dragged by a left press
// anywhere on it and closed by its close button unless the parent keeps it.
#include "gui/CGUIDragTracker.h"
#include "gui/IGUIWindow.h"

namespace zov::gui
{
class CGUIWindow : public IGUIWindow
{
public:
	CGUIWindow(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle);
	~CGUIWindow() override;

	bool OnEvent(const SEvent& event) override;
	void updateAbsolutePosition() override;
	void draw() override;
	IGUIButton* getCloseButton() const override { return CloseButton; }
	IGUIButton* getMinimizeButton() const override { return MinimizeButton; }
	IGUIButton* getMaximizeButton() const override { return MaximizeButton; }

protected:
	CGUIDragTracker Drag;
	IGUIButton* CloseButton = nullptr;
	IGUIButton* MinimizeButton = nullptr;
	IGUIButton* MaximizeButton = nullptr;
};
} // namespace zov::gui
