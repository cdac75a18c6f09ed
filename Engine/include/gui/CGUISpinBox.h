#pragma once

// The GUI's spin box: its value lives only as the text of its edit box; the
// up and down buttons at its right edge step it, Return clamps it to the range.
#include "gui/IGUISpinBox.h"

#include <string>

namespace zov::gui
{
class IGUIButton;

class CGUISpinBox : public IGUISpinBox
{
public:
	CGUISpinBox(const wchar_t* text, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	            const core::rect<s32>& rectangle);
	~CGUISpinBox() override;

	bool OnEvent(const SEvent& event) override;
	void setText(const wchar_t* text) override;
	const wchar_t* getText() const override;

	IGUIEditBox* getEditBox() const override { return EditBox; }
	void setValue(f32 value) override;
	f32 getValue() const override;
	void setRange(f32 min, f32 max) override;
	f32 getMin() const override { return RangeMin; }
	f32 getMax() const override { return RangeMax; }
	void setStepSize(f32 step = 1.f) override { StepSize = step; }
	void setDecimalPlaces(s32 places) override;
	f32 getStepSize() const override { return StepSize; }
	void verifyValueRange() override;

	IGUIButton* getUpButton() const { return ButtonSpinUp; }
	IGUIButton* getDownButton() const { return ButtonSpinDown; }
	s32 getDecimalPlaces() const { return DecimalPlaces; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	// Most decimal places written: the largest float then still fits the text buffer.
	static constexpr s32 MaxDecimalPlaces = 50;

private:
	// Writes the value into the edit box without the range check.
	void writeValue(f32 value);

	IGUIEditBox* EditBox = nullptr;
	IGUIButton* ButtonSpinUp = nullptr;
	IGUIButton* ButtonSpinDown = nullptr;
	f32 StepSize = 1.f;
	f32 RangeMin;
	f32 RangeMax;
	std::wstring FormatString = L"%f";
	s32 DecimalPlaces = -1;
};
} // namespace zov::gui
