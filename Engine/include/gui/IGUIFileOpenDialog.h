#pragma once

// A movable frame for choosing one file of the working folder; reports
// GUIEV_FILE_SELECTED or GUIEV_FILE_DIALOG_CANCELLED, then removes itself.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class IGUIFileOpenDialog : public IGUIElement
{
public:
	IGUIFileOpenDialog(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	                   const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_FILE_OPEN_DIALOG, environment, parent, id, rectangle)
	{
	}

	// The chosen file's full name, empty while no file is chosen; valid until
	// the choice changes.
	virtual const wchar_t* getFileName() const = 0;
};
} // namespace zov::gui
