/*
 * Covers its parent with an element that keeps input and focus on the dialogs placed inside it.
 * Focus that lands outside is pulled back, and a press beside a dialog or an attempt to move the
 * focus away records a time in MouseDownTime, from which draw blinks an outline around the
 * children. The screen focuses each child it receives and removes itself once the last one is
 * gone.
 */
#include "gui/CGUIModalScreen.h"

#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"
#include "os/Timer.h"

namespace zov::gui
{
namespace
{
// The result is relative to the parent, so it starts at 0,0: a parent from 100,50 to 500,350 gives
// 0,0 to 400,300.
core::rect<s32> coverOf(const IGUIElement* parent)
{
	if (!parent)
		return core::rect<s32>(0, 0, 0, 0);
	const core::rect<s32>& r = parent->getAbsolutePosition();
	return core::rect<s32>(0, 0, r.getWidth(), r.getHeight());
}

// How long a press beside the dialog makes its outline blink, and the blink period.
constexpr u32 BlinkTime = 300;
constexpr u32 ModalBlinkPeriod = 70;
} // namespace

CGUIModalScreen::CGUIModalScreen(IGUIEnvironment* environment, IGUIElement* parent, s32 id)
    : IGUIElement(EGUIT_MODAL_SCREEN, environment, parent, id, coverOf(parent))
{
	setAlignment(EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT);
	setTabGroup(true);
}

// Walks up the parents, so the screen itself counts as held, and null does not.
bool CGUIModalScreen::holds(const IGUIElement* element) const
{
	for (; element; element = element->getParent())
		if (element == this)
			return true;
	return false;
}

void CGUIModalScreen::passOn(const SEvent& event)
{
	if (Parent)
		Parent->OnEvent(event);
}

bool CGUIModalScreen::OnEvent(const SEvent& event)
{
	if (event.EventType == EET_GUI_EVENT)
	{
		switch (event.GUIEvent.EventType)
		{
		case GUIEV_ELEMENT_FOCUSED:
			if (!holds(event.GUIEvent.Caller) && Environment)
				Environment->setFocus(this);
			return false;
		case GUIEV_ELEMENT_CLOSED:
			return Parent ? Parent->OnEvent(event) : false;
		case GUIEV_ELEMENT_FOCUS_LOST:
			// Element is where the focus is going. A move within the screen is passed to the
			// parent as usual; any other starts the blink and is reported as handled.
			if (holds(event.GUIEvent.Element))
				return Parent ? Parent->OnEvent(event) : false;
			MouseDownTime = os::Timer::getTime();
			return true;
		default:
			break;
		}
	}
	else if (event.EventType == EET_MOUSE_INPUT_EVENT && event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
		MouseDownTime = os::Timer::getTime();
	// The parent still sees the event, but its result is dropped and the event counts as handled
	// here.
	passOn(event);
	return true;
}

void CGUIModalScreen::updateAbsolutePosition()
{
	if (Parent)
	{
		// Always the parent's full extent, however the parent changed.
		DesiredRect = coverOf(Parent);
		LastParentRect = Parent->getAbsolutePosition();
	}
	IGUIElement::updateAbsolutePosition();
}

void CGUIModalScreen::addChild(IGUIElement* child)
{
	IGUIElement::addChild(child);
	// Focus goes to the child only if the base class really attached it here.
	if (child && child->getParent() == this && Environment)
		Environment->setFocus(child);
}

void CGUIModalScreen::removeChild(IGUIElement* child)
{
	IGUIElement::removeChild(child);
	// Must stay the last step, since remove may destroy this screen.
	if (Children.empty())
		remove();
}

void CGUIModalScreen::draw()
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return;
	const u32 now = os::Timer::getTime();
	// Unsigned subtraction stays right when the timer wraps. After a press at 1000, the outline
	// shows at 1060 (1060 / 70 = 15, odd) and is off at 1130 (16, even).
	if (now - MouseDownTime < BlinkTime && (now / ModalBlinkPeriod) % 2 == 1)
	{
		const video::SColor highlight = skin->getColor(EGDC_3D_HIGH_LIGHT);
		for (IGUIElement* child : Children)
		{
			if (!child->isVisible())
				continue;
			// The filled rectangle is one pixel larger than the child on each side and is drawn
			// before it, so an opaque child leaves just the rim visible.
			core::rect<s32> r = child->getAbsolutePosition();
			r.UpperLeftCorner.X -= 1;
			r.UpperLeftCorner.Y -= 1;
			r.LowerRightCorner.X += 1;
			r.LowerRightCorner.Y += 1;
			skin->draw2DRectangle(this, highlight, r, &AbsoluteClippingRect);
		}
	}
	IGUIElement::draw();
}

// Saving and loading do nothing, as the rectangle is always derived from the parent.
void CGUIModalScreen::serializeAttributes(io::IAttributes*, io::SAttributeReadWriteOptions*) const {}

void CGUIModalScreen::deserializeAttributes(io::IAttributes*, io::SAttributeReadWriteOptions*) {}
} // namespace zov::gui
