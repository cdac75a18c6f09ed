#pragma once

// A numeric field: an edit box for a floating-point value with two buttons
// that add or subtract a step, kept inside a range. Reports
// GUIEV_SPINBOX_CHANGED to its parent.
#include "gui/IGUIElement.h"

namespace zov::gui
{
class IGUIEditBox;

class IGUISpinBox : public IGUIElement
{
public:
	IGUISpinBox(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_SPIN_BOX, environment, parent, id, rectangle)
	{
	}

	virtual IGUIEditBox* getEditBox() const = 0;
	// Writes the value in the current format, then keeps it inside the range.
	virtual void setValue(f32 value) = 0;
	// The value of the edit box's text; 0 for no text or no leading number.
	virtual f32 getValue() const = 0;
	virtual void setRange(f32 min, f32 max) = 0;
	virtual f32 getMin() const = 0;
	virtual f32 getMax() const = 0;
	virtual void setStepSize(f32 step = 1.f) = 0;
	// -1 writes values with "%f", n >= 0 with n decimal places.
	virtual void setDecimalPlaces(s32 places) = 0;
	virtual f32 getStepSize() const = 0;
	virtual void verifyValueRange() = 0;
};
} // namespace zov::gui
