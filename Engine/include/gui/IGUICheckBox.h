#pragma once

// A check box: a click, Return or Space toggles it and reports
// GUIEV_CHECKBOX_CHANGED to its parent.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class IGUICheckBox : public IGUIElement
{
public:
	IGUICheckBox(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_CHECK_BOX, environment, parent, id, rectangle)
	{
	}

	// Sets the state without reporting it.
	virtual void setChecked(bool checked) = 0;
	virtual bool isChecked() const = 0;
};
} // namespace zov::gui
