/*
 * Implements a check box that toggles when a press is completed. Return, Space or the left mouse
 * button going down sets Pressed, and the matching release calls toggle, which flips Checked and
 * tells the parent. Escape or a lost focus clears Pressed and so cancels the toggle. draw shows
 * the square, the tick and the caption with the colours and sizes of the skin.
 */
#include "gui/CGUICheckBox.h"

#include "GUIEvents.h"
#include "GUIKeyCodes.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "io/IAttributes.h"
#include "os/Timer.h"

namespace zov::gui
{
namespace
{
// Caption distance from the square.
constexpr s32 CaptionGap = 5;
} // namespace

CGUICheckBox::CGUICheckBox(bool checked, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                           const core::rect<s32>& rectangle)
    : IGUICheckBox(environment, parent, id, rectangle), Checked(checked)
{
	setTabStop(true);
	takeNextTabOrder();
}

void CGUICheckBox::toggle()
{
	// Without a parent nobody can be told of the change, so the state stays as it is.
	if (!Parent)
		return;
	// Flipped before the event goes out, so the parent's handler reads the new value.
	Checked = !Checked;
	sendGUIEvent(Parent, this, GUIEV_CHECKBOX_CHANGED);
}

bool CGUICheckBox::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	switch (event.EventType)
	{
	case EET_KEY_INPUT_EVENT:
	{
		const SEvent::SKeyInput& k = event.KeyInput;
		if (k.PressedDown && (k.Key == KeyReturn || k.Key == KeySpace))
		{
			Pressed = true;
			return true;
		}
		// A key release counts just after a key press here; otherwise it goes on to the base
		// class.
		if (Pressed)
		{
			if (k.PressedDown && k.Key == KeyEscape)
			{
				Pressed = false;
				return true;
			}
			if (!k.PressedDown && (k.Key == KeyReturn || k.Key == KeySpace))
			{
				Pressed = false;
				toggle();
				return true;
			}
		}
		break;
	}
	case EET_GUI_EVENT:
		if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUS_LOST && event.GUIEvent.Caller == this)
			Pressed = false;
		break;
	case EET_MOUSE_INPUT_EVENT:
		if (event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
		{
			Pressed = true;
			// Start time for the tick's icon animation, taken at the mouse press rather than at
			// the toggle.
			CheckTime = os::Timer::getTime();
			if (Environment)
				Environment->setFocus(this);
			return true;
		}
		if (event.MouseInput.Event == EMIE_LMOUSE_LEFT_UP)
		{
			// Saved first, because removeFocus can lead to the focus-lost case above, which clears
			// Pressed.
			const bool wasPressed = Pressed;
			if (Environment)
				Environment->removeFocus(this);
			Pressed = false;
			// Releasing outside the visible part drops the press without toggling, though the
			// event is still consumed.
			if (wasPressed && AbsoluteClippingRect.isPointInside(
			                      core::position2d<s32>(event.MouseInput.X, event.MouseInput.Y)))
				toggle();
			return true;
		}
		break;
	default:
		break;
	}
	return IGUIElement::OnEvent(event);
}

void CGUICheckBox::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (skin)
	{
		const s32 size = skin->getSize(EGDS_CHECK_BOX_WIDTH);
		const core::rect<s32>& r = AbsoluteRect;
		const core::rect<s32>* clip = &AbsoluteClippingRect;
		// Centres the square vertically: with height 30 and size 13 it starts 8 pixels down. The
		// lower right corner is set from this one next.
		core::rect<s32> square(r.UpperLeftCorner.X, r.UpperLeftCorner.Y + (r.getHeight() - size) / 2, 0, 0);
		square.LowerRightCorner.X = square.UpperLeftCorner.X + size;
		square.LowerRightCorner.Y = square.UpperLeftCorner.Y + size;

		// The face colour shows that the box is held down or disabled.
		skin->draw3DSunkenPane(this,
		                       skin->getColor(Pressed || !IsEnabled ? EGDC_3D_FACE : EGDC_ACTIVE_CAPTION),
		                       false, true, square, clip);
		if (Checked)
			skin->drawIcon(this, EGDI_CHECK_BOX_CHECKED, square.getCenter(), CheckTime, os::Timer::getTime(),
			               false, clip);
		if (Text.size())
		{
			core::rect<s32> textRect = r;
			// The caption starts after the square and the gap: a size of 13 puts it 18 pixels from
			// the left edge.
			textRect.UpperLeftCorner.X += size + CaptionGap;
			if (IGUIFont* font = skin->getFont(EGDF_DEFAULT))
				font->draw(Text.c_str(), textRect, skin->getColor(EGDC_BUTTON_TEXT), false, true, clip);
		}
	}
	IGUIElement::draw();
}

void CGUICheckBox::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	IGUIElement::serializeAttributes(out, options);
	out->addBool("Checked", Checked);
}

void CGUICheckBox::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	// Assigned directly instead of through toggle, so loading sends no change event.
	Checked = in->getAttributeAsBool("Checked");
	IGUIElement::deserializeAttributes(in, options);
}
} // namespace zov::gui
