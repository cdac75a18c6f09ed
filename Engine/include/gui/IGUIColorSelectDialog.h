#pragma once

// A movable frame with a colour ring and value rows; reports acceptance
// (GUIEV_FILE_SELECTED) or cancellation, then removes itself.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class IGUIColorSelectDialog : public IGUIElement
{
public:
	IGUIColorSelectDialog(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	                      const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_COLOR_SELECT_DIALOG, environment, parent, id, rectangle)
	{
	}
};
} // namespace zov::gui
