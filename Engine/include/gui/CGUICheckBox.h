#pragma once

// The GUI's check box: a sunken square with the skin's check mark and a
// caption beside it; toggles on a completed click or key press.
#include "gui/IGUICheckBox.h"

namespace zov::gui
{
class CGUICheckBox : public IGUICheckBox
{
public:
	CGUICheckBox(bool checked, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	             const core::rect<s32>& rectangle);

	bool OnEvent(const SEvent& event) override;
	void draw() override;
	void setChecked(bool checked) override { Checked = checked; }
	bool isChecked() const override { return Checked; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

private:
	// Inverts the state and reports it; nothing of this box is touched afterwards.
	void toggle();

	bool Pressed = false;
	bool Checked;
	u32 CheckTime = 0;
};
} // namespace zov::gui
