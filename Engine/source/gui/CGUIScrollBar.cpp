/*
 * Keeps a scroll position between 0 and Max and lets the user change it by end buttons, thumb,
 * tray, wheel or keys. Input arrives in OnEvent, goes through setPos or moveBy, which clamp it and
 * recompute the thumb, and is then reported to the parent by sendChanged; a caller that uses
 * setPos directly causes no event. Drawing is part of the control flow: draw pages towards
 * TrayTarget while the tray is held, and it stores the ThumbRect that OnEvent later uses for hit
 * tests. The layout derives from the bar's thickness, which is also the length of a button and of
 * the thumb.
 */
#include "gui/CGUIScrollBar.h"

#include "GUIButtonSprites.h"
#include "GUIEvents.h"
#include "GUIKeyCodes.h"
#include "gui/CGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"
#include "io/IAttributes.h"
#include "os/Timer.h"

#include <cmath>

namespace zov::gui
{
namespace
{
// Least time between two page steps while the tray is held. The steps are taken in draw, so slow
// frames space them further apart.
constexpr u32 TrayStepMs = 200;

// Truncates toward zero; values past the int range (or NaN) saturate instead
// of being undefined.
s32 truncated(f32 v)
{
	// NaN is the one value that differs from itself.
	if (!(v == v))
		return 0;
	// 2147483520 is the largest float below 2^31, so whatever passes both limits fits an s32 and
	// the cast is defined.
	if (v >= 2147483520.f)
		return 0x7fffff80;
	if (v <= -2147483520.f)
		return -0x7fffff80;
	return static_cast<s32>(v);
}
} // namespace

CGUIScrollBar::CGUIScrollBar(bool horizontal, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                             const core::rect<s32>& rectangle, bool noclip)
    : IGUIScrollBar(environment, parent, id, rectangle), Horizontal(horizontal)
{
	// Creates both buttons, so it comes before any setMax call that should enable or disable them.
	refreshControls();
	setNotClipped(noclip);
	setTabStop(true);
	takeNextTabOrder();
	setPos(0);
}

CGUIScrollBar::~CGUIScrollBar()
{
	// Releases the reference that refreshControls kept from creating the button.
	if (DecreaseButton)
		DecreaseButton->drop();
	if (IncreaseButton)
		IncreaseButton->drop();
}

s32 CGUIScrollBar::thickness() const
{
	return Horizontal ? RelativeRect.getHeight() : RelativeRect.getWidth();
}

s32 CGUIScrollBar::length() const
{
	return Horizontal ? RelativeRect.getWidth() : RelativeRect.getHeight();
}

// A negative maximum counts as 0, which also disables the buttons. The position is then clamped
// again: with Pos 80, setMax(50) leaves Pos at 50, without an event.
void CGUIScrollBar::setMax(s32 max)
{
	Max = max > 0 ? max : 0;
	const bool enable = Max != 0;
	if (DecreaseButton)
		DecreaseButton->setEnabled(enable);
	if (IncreaseButton)
		IncreaseButton->setEnabled(enable);
	setPos(Pos);
}

void CGUIScrollBar::setPos(s32 pos)
{
	Pos = pos < 0 ? 0 : (pos > Max ? Max : pos);
	updateThumb();
}

void CGUIScrollBar::moveBy(s64 delta)
{
	// The sum is formed in 64 bits and clamped before it is narrowed, so a huge step from a
	// position near the int limit ends at Max instead of overflowing.
	const s64 target = static_cast<s64>(Pos) + delta;
	setPos(target < 0 ? 0 : (target > Max ? Max : static_cast<s32>(target)));
}

void CGUIScrollBar::updateThumb()
{
	const s32 t = thickness();
	// A bar no longer than three thicknesses has no tray to move the thumb in.
	const s32 travel = length() - 3 * t;
	const f32 factor = Max != 0 && travel > 0 ? static_cast<f32>(travel) / static_cast<f32>(Max) : 0.f;
	// For a 200 by 20 bar with Max 100, travel is 140 and the factor 1.4. Pos 50 gives 10 + 70 =
	// 80, and draw places the thumb at 80 + 20 - 10 = 90, so its centre is at 100.
	ThumbOffset = truncated(static_cast<f32>(t) * 0.5f + static_cast<f32>(Pos) * factor);
	ThumbLength = t;
}

// Inverse of updateThumb for a pointer aimed at the thumb's centre: on that same bar, pixel 100
// gives (100 - 30) / 140 = 0.5 and so position 50. The result is not clamped and may be negative
// or above Max; setPos takes care of that.
s32 CGUIScrollBar::posFromPointer(const core::position2d<s32>& pointer) const
{
	const s32 t = thickness();
	const s32 travel = length() - 3 * t;
	if (travel <= 0)
		return 0;
	const s32 p =
	    Horizontal ? pointer.X - AbsoluteRect.UpperLeftCorner.X : pointer.Y - AbsoluteRect.UpperLeftCorner.Y;
	const f32 v = (static_cast<f32>(p) - 1.5f * static_cast<f32>(t)) / static_cast<f32>(travel);
	return truncated(v * static_cast<f32>(Max));
}

void CGUIScrollBar::sendChanged()
{
	sendGUIEvent(Parent, this, GUIEV_SCROLL_BAR_CHANGED);
}

// Creates the buttons on the first call and afterwards only restyles and moves them, so it can be
// repeated after a change of size, skin or direction. The buttons are squares: a 200 by 20
// horizontal bar has them at x 0 to 20 and 180 to 200.
void CGUIScrollBar::refreshControls()
{
	video::SColor color(255, 255, 255, 255);
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	IGUISpriteBank* bank = nullptr;
	if (skin)
	{
		bank = skin->getSpriteBank();
		color = skin->getColor(EGDC_WINDOW_SYMBOL);
	}

	const s32 w = RelativeRect.getWidth();
	const s32 h = RelativeRect.getHeight();
	struct Placement
	{
		core::rect<s32> Rect;
		EGUI_DEFAULT_ICON Icon;
		EGUI_ALIGNMENT L, R, T, B;
	};
	// The alignments pin a button to its own end of the bar and let it stretch across the
	// thickness.
	const Placement dec = Horizontal ? Placement{{0, 0, h, h},    EGDI_CURSOR_LEFT, EGUIA_UPPERLEFT,
	                                             EGUIA_UPPERLEFT, EGUIA_UPPERLEFT,  EGUIA_LOWERRIGHT}
	                                 : Placement{{0, 0, w, w},     EGDI_CURSOR_UP,  EGUIA_UPPERLEFT,
	                                             EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT};
	const Placement inc = Horizontal ? Placement{{w - h, 0, w, h}, EGDI_CURSOR_RIGHT, EGUIA_LOWERRIGHT,
	                                             EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT,   EGUIA_LOWERRIGHT}
	                                 : Placement{{0, h - w, w, h}, EGDI_CURSOR_DOWN, EGUIA_UPPERLEFT,
	                                             EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT};

	auto place = [&](IGUIButton*& button, const Placement& p)
	{
		if (!button)
		{
			button = new CGUIButton(Environment, this, -1, p.Rect, NoClip);
			button->setSubElement(true);
			button->setTabStop(false);
		}
		if (bank)
			setButtonSprite(button, bank, static_cast<s32>(skin->getIcon(p.Icon)), color);
		button->setRelativePosition(p.Rect);
		button->setAlignment(p.L, p.R, p.T, p.B);
	};
	place(DecreaseButton, dec);
	place(IncreaseButton, inc);
}

void CGUIScrollBar::updateAbsolutePosition()
{
	// The base class goes first, so that buttons and thumb are laid out from the rectangles it
	// leaves behind.
	IGUIElement::updateAbsolutePosition();
	refreshControls();
	updateThumb();
}

void CGUIScrollBar::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return;

	const u32 now = os::Timer::getRealTime();
	if (Dragging && !DraggingThumb && TrayHeld && now > LastTrayStep + TrayStepMs)
	{
		LastTrayStep = now;
		const s32 old = Pos;
		const s64 target = TrayTarget;
		// Pages until the target is less than one step away, then lands on it exactly: from 10
		// with a step of 10 and target 45 the positions are 20, 30, 40, 45. Later rounds change
		// nothing and send nothing.
		if (target >= static_cast<s64>(Pos) + LargeStep)
			moveBy(LargeStep);
		else if (target > static_cast<s64>(Pos) - LargeStep)
			setPos(TrayTarget);
		else
			moveBy(-static_cast<s64>(LargeStep));
		if (Pos != old)
			sendChanged();
	}

	// Starts as the whole bar to paint the tray and is then narrowed to the thumb. With Max 0 no
	// thumb is drawn and it stays the whole bar.
	ThumbRect = AbsoluteRect;
	skin->draw2DRectangle(this, skin->getColor(EGDC_SCROLLBAR), ThumbRect, &AbsoluteClippingRect);
	if (Max != 0)
	{
		const s32 t = thickness();
		const s32 start = (Horizontal ? AbsoluteRect.UpperLeftCorner.X : AbsoluteRect.UpperLeftCorner.Y) +
		                  ThumbOffset + t - ThumbLength / 2;
		if (Horizontal)
		{
			ThumbRect.UpperLeftCorner.X = start;
			ThumbRect.LowerRightCorner.X = start + ThumbLength;
		}
		else
		{
			ThumbRect.UpperLeftCorner.Y = start;
			ThumbRect.LowerRightCorner.Y = start + ThumbLength;
		}
		skin->draw3DButtonPaneStandard(this, ThumbRect, &AbsoluteClippingRect);
	}
	IGUIElement::draw();
}

bool CGUIScrollBar::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	switch (event.EventType)
	{
	case EET_MOUSE_INPUT_EVENT:
	{
		const core::position2d<s32> p(event.MouseInput.X, event.MouseInput.Y);
		const bool inside = AbsoluteClippingRect.isPointInside(p);
		switch (event.MouseInput.Event)
		{
		case EMIE_LMOUSE_PRESSED_DOWN:
			if (!inside)
				break;
			Dragging = true;
			// Uses the thumb as last drawn. A press beside it moves nothing yet; draw takes the
			// steps.
			DraggingThumb = ThumbRect.isPointInside(p);
			TrayHeld = !DraggingThumb;
			TrayTarget = posFromPointer(p);
			return true;
		case EMIE_LMOUSE_LEFT_UP:
		case EMIE_MOUSE_MOVED:
		{
			if (!Dragging)
				break;
			const bool up = event.MouseInput.Event == EMIE_LMOUSE_LEFT_UP;
			if (up)
				Dragging = false;
			const s32 fresh = posFromPointer(p);
			const s32 old = Pos;
			if (DraggingThumb)
				setPos(fresh);
			else if (!inside)
			{
				// Leaving the bar pauses paging but keeps the drag alive, so coming back resumes
				// it. A thumb drag is handled above and goes on outside the bar.
				TrayHeld = false;
				if (!up)
					return true;
				TrayTarget = fresh;
			}
			else
			{
				// The thumb may have paged under the pointer by now, in which case the hold turns
				// into a thumb drag.
				DraggingThumb = ThumbRect.isPointInside(p);
				TrayHeld = !DraggingThumb;
				if (DraggingThumb)
					setPos(fresh);
				else
					TrayTarget = fresh;
			}
			if (Pos != old)
				sendChanged();
			return true;
		}
		case EMIE_MOUSE_WHEEL:
			if (!Environment || !Environment->hasFocus(this))
				break;
			// A positive wheel value lowers the position. Fractions are cut off, so 0.5 moves
			// nothing, yet the event is sent all the same.
			moveBy(static_cast<s64>(truncated(event.MouseInput.Wheel)) * -SmallStep);
			sendChanged();
			return true;
		default:
			break;
		}
		break;
	}
	case EET_KEY_INPUT_EVENT:
	{
		if (!event.KeyInput.PressedDown)
			break;
		const s32 old = Pos;
		switch (event.KeyInput.Key)
		{
		case KeyPageUp:
			moveBy(-static_cast<s64>(LargeStep));
			break;
		case KeyPageDown:
			moveBy(LargeStep);
			break;
		case KeyEnd:
			setPos(Max);
			break;
		case KeyHome:
			setPos(0);
			break;
		case KeyLeft:
		case KeyUp:
			moveBy(-static_cast<s64>(SmallStep));
			break;
		case KeyRight:
		case KeyDown:
			moveBy(SmallStep);
			break;
		default:
			// Leaves unhandled keys to the base class, while the keys above are consumed even when
			// the position is already at its end.
			return IGUIElement::OnEvent(event);
		}
		if (Pos != old)
			sendChanged();
		return true;
	}
	case EET_GUI_EVENT:
		if (event.GUIEvent.EventType == GUIEV_BUTTON_CLICKED)
		{
			if (event.GUIEvent.Caller == DecreaseButton)
				moveBy(-static_cast<s64>(SmallStep));
			else if (event.GUIEvent.Caller == IncreaseButton)
				moveBy(SmallStep);
			else
				break;
			sendChanged();
			return true;
		}
		// Ends a drag whose button release may never arrive here; the event still goes on to the
		// base class.
		if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUS_LOST && event.GUIEvent.Caller == this)
			Dragging = false;
		break;
	default:
		break;
	}
	return IGUIElement::OnEvent(event);
}

void CGUIScrollBar::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IGUIScrollBar::serializeAttributes(out, options);
	if (!out)
		return;
	out->addBool("Horizontal", Horizontal);
	out->addInt("Value", Pos);
	out->addInt("Max", Max);
	out->addInt("SmallStep", SmallStep);
	out->addInt("LargeStep", LargeStep);
}

void CGUIScrollBar::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	IGUIScrollBar::deserializeAttributes(in, options);
	if (!in)
		return;
	// Direction first, since the thumb is measured along it, and Max before Value, since setPos
	// would clamp the value to the old maximum.
	Horizontal = in->getAttributeAsBool("Horizontal");
	setMax(in->getAttributeAsInt("Max"));
	setPos(in->getAttributeAsInt("Value"));
	setSmallStep(in->getAttributeAsInt("SmallStep"));
	setLargeStep(in->getAttributeAsInt("LargeStep"));
	refreshControls();
}
} // namespace zov::gui
