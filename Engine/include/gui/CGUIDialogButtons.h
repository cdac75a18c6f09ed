#pragma once

// The close, OK and Cancel buttons at the top right of a dialog, held for the
// dialog's life, and what a click on one of them answers.
#include "core/zovTypes.h"

namespace zov::gui
{
class IGUIButton;
class IGUIElement;
class IGUIEnvironment;

class CGUIDialogButtons
{
public:
	CGUIDialogButtons() = default;
	CGUIDialogButtons(const CGUIDialogButtons&) = delete;
	CGUIDialogButtons& operator=(const CGUIDialogButtons&) = delete;
	~CGUIDialogButtons();

	// Adds the three buttons to a dialog of the given width.
	void add(IGUIEnvironment* environment, IGUIElement* dialog, s32 width);

	IGUIButton* getClose() const { return Close; }
	IGUIButton* getOK() const { return OK; }
	IGUIButton* getCancel() const { return Cancel; }
	// Whether the caller is the close or the Cancel button.
	bool cancels(const IGUIElement* caller) const;
	// Whether the caller is the OK button.
	bool accepts(const IGUIElement* caller) const;

private:
	IGUIButton* Close = nullptr;
	IGUIButton* OK = nullptr;
	IGUIButton* Cancel = nullptr;
};
} // namespace zov::gui
