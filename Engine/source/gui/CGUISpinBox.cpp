/*
 * Combines an edit box with an up and a down button into a numeric input. The value has no field
 * of its own: it is the text of the edit box, which getValue parses and writeValue formats.
 * Changes are therefore written first and then read back and clamped by verifyValueRange, and
 * precision dropped by the format is lost. Button clicks and Enter reach OnEvent, which updates
 * the text and notifies the parent. Without an environment the child elements do not exist, so the
 * methods test EditBox for null.
 */
#include "gui/CGUISpinBox.h"

#include "GUIButtonSprites.h"
#include "GUIEvents.h"
#include "core/fast_atof.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEditBox.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"
#include "io/IAttributes.h"
#include "os/Printer.h"

#include <algorithm>
#include <cwchar>
#include <limits>

namespace zov::gui
{
namespace
{
// Width of the buttons without a skin to ask.
constexpr s32 DefaultButtonWidth = 16;
// Wide characters of the formatted value, terminator included.
constexpr size_t ValueBufferSize = 100;
} // namespace

CGUISpinBox::CGUISpinBox(const wchar_t* text, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                         const core::rect<s32>& rectangle)
    : IGUISpinBox(environment, parent, id, rectangle), RangeMin(-std::numeric_limits<f32>::max()),
      RangeMax(std::numeric_limits<f32>::max())
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	const s32 buttonWidth = skin ? skin->getSize(EGDS_SCROLLBAR_SIZE) : DefaultButtonWidth;
	IGUISpriteBank* sprites = skin ? skin->getSpriteBank() : nullptr;
	const s32 w = rectangle.getWidth();
	const s32 h = rectangle.getHeight();
	if (!Environment)
		return;

	// In a 100 by 20 box with buttons 14 wide, down covers (86, 11, 100, 20), up (86, 0, 100, 10)
	// and the text (0, 0, 85, 20), leaving a one pixel gap between them.
	ButtonSpinDown = Environment->addButton(core::rect<s32>(w - buttonWidth, h / 2 + 1, w, h), this, -1);
	// The add functions return a pointer the caller does not own, so a reference is taken for the
	// member; the destructor drops it.
	ButtonSpinDown->grab();
	ButtonSpinDown->setSubElement(true);
	ButtonSpinDown->setTabStop(false);
	ButtonSpinDown->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_CENTER, EGUIA_LOWERRIGHT);

	ButtonSpinUp = Environment->addButton(core::rect<s32>(w - buttonWidth, 0, w, h / 2), this, -1);
	ButtonSpinUp->grab();
	ButtonSpinUp->setSubElement(true);
	ButtonSpinUp->setTabStop(false);
	ButtonSpinUp->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_CENTER);

	if (sprites)
	{
		const video::SColor symbol = skin->getColor(EGDC_WINDOW_SYMBOL);
		setButtonSprite(ButtonSpinDown, sprites, static_cast<s32>(skin->getIcon(EGDI_SMALL_CURSOR_DOWN)),
		                symbol);
		setButtonSprite(ButtonSpinUp, sprites, static_cast<s32>(skin->getIcon(EGDI_SMALL_CURSOR_UP)), symbol);
	}
	else
	{
		ButtonSpinDown->setText(L"-");
		ButtonSpinUp->setText(L"+");
	}

	EditBox = Environment->addEditBox(text, core::rect<s32>(0, 0, w - buttonWidth - 1, h), true, this, -1);
	EditBox->grab();
	EditBox->setSubElement(true);
	EditBox->setAlignment(EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT);
}

CGUISpinBox::~CGUISpinBox()
{
	if (ButtonSpinUp)
		ButtonSpinUp->drop();
	if (ButtonSpinDown)
		ButtonSpinDown->drop();
	if (EditBox)
		EditBox->drop();
}

void CGUISpinBox::writeValue(f32 value)
{
	if (!EditBox)
		return;
	wchar_t buffer[ValueBufferSize] = {};
	const int written =
	    std::swprintf(buffer, ValueBufferSize - 1, FormatString.c_str(), static_cast<double>(value));
	// A negative result means the text did not fit or could not be converted. The old text then
	// stays, and with it the old value. The largest float needs 46 characters with the plain
	// format.
	if (written < 0)
	{
		os::Printer::log("Spin box value does not fit its text", ELL_ERROR);
		return;
	}
	EditBox->setText(buffer);
}

void CGUISpinBox::setValue(f32 value)
{
	writeValue(value);
	// With a range of 0 to 10, setting 12 writes 12, reads it back, and writes 10.
	verifyValueRange();
}

f32 CGUISpinBox::getValue() const
{
	const wchar_t* text = EditBox ? EditBox->getText() : L"";
	// Empty text counts as 0, which verifyValueRange then raises to the minimum if that is higher.
	if (!text || !*text)
		return 0.f;
	const core::stringc narrow(text);
	return core::fast_atof(narrow.c_str());
}

void CGUISpinBox::setRange(f32 min, f32 max)
{
	// Both limits are stored before the check, so the value is never compared with a mix of old
	// and new ones.
	RangeMin = min;
	RangeMax = max;
	verifyValueRange();
}

void CGUISpinBox::verifyValueRange()
{
	const f32 value = getValue();
	if (value < RangeMin)
		writeValue(RangeMin);
	else if (value > RangeMax)
		writeValue(RangeMax);
}

void CGUISpinBox::setDecimalPlaces(s32 places)
{
	// Below -1 the format would be malformed; past the maximum the text would not fit.
	DecimalPlaces = std::clamp(places, -1, MaxDecimalPlaces);
	// Two places give %.2f, so 3.14159 is rewritten as 3.14. Raising the number later does not
	// bring the digits back.
	FormatString = DecimalPlaces == -1 ? L"%f" : L"%." + std::to_wstring(DecimalPlaces) + L"f";
	setValue(getValue());
}

void CGUISpinBox::setText(const wchar_t* text)
{
	if (EditBox)
		EditBox->setText(text);
	// Parses the new text and formats it again, so 7 turns into 7.00 with two places.
	setValue(getValue());
	verifyValueRange();
}

const wchar_t* CGUISpinBox::getText() const
{
	return EditBox ? EditBox->getText() : IGUIElement::getText();
}

bool CGUISpinBox::OnEvent(const SEvent& event)
{
	if (IsEnabled && event.EventType == EET_GUI_EVENT)
	{
		bool changed = false;
		const IGUIElement* caller = event.GUIEvent.Caller;
		// The caller is tested for null because the buttons are null without an environment, and
		// two null pointers would compare equal.
		if (event.GUIEvent.EventType == GUIEV_BUTTON_CLICKED && caller && caller == ButtonSpinUp)
		{
			setValue(getValue() + StepSize);
			changed = true;
		}
		else if (event.GUIEvent.EventType == GUIEV_BUTTON_CLICKED && caller && caller == ButtonSpinDown)
		{
			setValue(getValue() - StepSize);
			changed = true;
		}
		else if (event.GUIEvent.EventType == GUIEV_EDITBOX_ENTER && caller && caller == EditBox)
		{
			// Typed text is left as entered unless it is out of range. The parent hears of it only
			// on Enter, not while typing.
			verifyValueRange();
			changed = true;
		}
		if (changed)
		{
			sendGUIEvent(Parent, this, GUIEV_SPINBOX_CHANGED);
			return true;
		}
	}
	return IGUIElement::OnEvent(event);
}

void CGUISpinBox::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	IGUIElement::serializeAttributes(out, options);
	// The caption is the edit box's text: the value itself.
	out->setAttribute("Caption", getText());
	out->addFloat("Min", RangeMin);
	out->addFloat("Max", RangeMax);
	out->addFloat("Step", StepSize);
	out->addInt("DecimalPlaces", DecimalPlaces);
}

void CGUISpinBox::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	IGUIElement::deserializeAttributes(in, options);
	// The range clamps the text already present, and setting the decimal places last rewrites it
	// in the loaded format and checks it again.
	setRange(in->getAttributeAsFloat("Min"), in->getAttributeAsFloat("Max"));
	setStepSize(in->getAttributeAsFloat("Step"));
	setDecimalPlaces(in->getAttributeAsInt("DecimalPlaces"));
}
} // namespace zov::gui
