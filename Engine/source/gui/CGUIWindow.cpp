/*
 * Implements a draggable window with close, restore and minimize buttons in its caption. The
 * constructor places the buttons and picks a tab order; only the close button starts out visible.
 * OnEvent then routes GUI events to focus and closing, and mouse input to Drag, with the base
 * class taking what is left. The window holds its own reference to each button from construction
 * until the destructor.
 */
#include "gui/CGUIWindow.h"

#include "GUIDialogParts.h"
#include "GUIElementAncestry.h"
#include "GUIEvents.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"

namespace zov::gui
{
CGUIWindow::CGUIWindow(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                       const core::rect<s32>& rectangle)
    : IGUIWindow(environment, parent, id, rectangle)
{
	IGUISkin* skin = Environment->getSkin();
	const s32 b = captionButtonSize(skin);
	// Buttons are placed from the right edge inwards. For width 200 and b 15 they start at x 181,
	// 164 and 147, leaving gaps of 2.
	s32 x = RelativeRect.getWidth() - b - 4;
	CloseButton = addCaptionButton(Environment, this, core::rect<s32>(x, 3, x + b, 3 + b), EGDT_WINDOW_CLOSE,
	                               L"Close", EGDI_WINDOW_CLOSE);
	x -= b + 2;
	MaximizeButton = addCaptionButton(Environment, this, core::rect<s32>(x, 3, x + b, 3 + b),
	                                  EGDT_WINDOW_RESTORE, L"Restore", EGDI_WINDOW_RESTORE);
	MaximizeButton->setVisible(false);
	x -= b + 2;
	MinimizeButton = addCaptionButton(Environment, this, core::rect<s32>(x, 3, x + b, 3 + b),
	                                  EGDT_WINDOW_MINIMIZE, L"Minimize", EGDI_WINDOW_MINIMIZE);
	MinimizeButton->setVisible(false);
	// These references balance the drops in the destructor and keep the pointers valid for
	// comparison in OnEvent even if a button leaves the child list.
	MinimizeButton->grab();
	MaximizeButton->grab();
	CloseButton->grab();

	setTabGroup(true);
	setTabStop(true);
	// Windows cycle among themselves after every other tab-group stop.
	IGUIElement* first = nullptr;
	IGUIElement* closest = nullptr;
	Environment->getRootGUIElement()->getNextElement(-1, true, true, first, closest);
	s32 highest = -1;
	for (const IGUIElement* e : {first, closest})
		if (e && e->getTabOrder() > highest)
			highest = e->getTabOrder();
	// A highest order of 4 gives this window 5; if none was found, highest is still -1 and the
	// window gets 0.
	setTabOrder(highest < 0 ? 0 : highest + 1);
}

CGUIWindow::~CGUIWindow()
{
	if (MinimizeButton)
		MinimizeButton->drop();
	if (MaximizeButton)
		MaximizeButton->drop();
	if (CloseButton)
		CloseButton->drop();
}

bool CGUIWindow::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	if (event.EventType == EET_GUI_EVENT)
	{
		switch (event.GUIEvent.EventType)
		{
		case GUIEV_ELEMENT_FOCUS_LOST:
			// Ends a drag in progress, so the window stops following the mouse once focus moves
			// away.
			Drag.stop();
			break;
		case GUIEV_ELEMENT_FOCUSED:
			if (!Parent)
				return false;
			if (isSelfOrDescendant(event.GUIEvent.Caller, this))
				Parent->bringToFront(this);
			break;
		case GUIEV_BUTTON_CLICKED:
			// The second test keeps a null caller from matching a null CloseButton.
			if (event.GUIEvent.Caller == CloseButton && CloseButton)
			{
				// The parent may remove this window while it handles the report.
				grab();
				// A true result means the parent handled the closing, so the window removes itself
				// only on false. The drop below may destroy the window, hence the immediate return
				// without touching members.
				if (!sendGUIEvent(Parent, this, GUIEV_ELEMENT_CLOSED))
					remove();
				drop();
				return true;
			}
			break;
		default:
			break;
		}
		return IGUIElement::OnEvent(event);
	}

	if (event.EventType == EET_MOUSE_INPUT_EVENT && Drag.onMouse(this, event.MouseInput))
	{
		if (event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN && Parent)
			Parent->bringToFront(this);
		return true;
	}
	return IGUIElement::OnEvent(event);
}

void CGUIWindow::updateAbsolutePosition()
{
	IGUIElement::updateAbsolutePosition();
}

void CGUIWindow::draw()
{
	if (!IsVisible)
		return;
	if (IGUISkin* skin = Environment->getSkin())
		drawDialogFrame(Environment, this, Text, skin->getSize(EGDS_TEXT_DISTANCE_X),
		                skin->getSize(EGDS_TEXT_DISTANCE_Y));
	IGUIElement::draw();
}
} // namespace zov::gui
