/*
 * Creates the close, OK and cancel buttons of a dialog, holds a reference to each until
 * destruction, and tells the dialog which answer an event's caller stands for.
 */
#include "gui/CGUIDialogButtons.h"

#include "GUIDialogParts.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"

namespace zov::gui
{
CGUIDialogButtons::~CGUIDialogButtons()
{
	for (IGUIButton* b : {Close, OK, Cancel})
		if (b)
			b->drop();
}

// Call it once per object, as the pointers are overwritten without a drop. A width of 200 and a
// caption size of 16 put Close at x 180 to 196.
void CGUIDialogButtons::add(IGUIEnvironment* environment, IGUIElement* dialog, s32 width)
{
	const s32 b = captionButtonSize(environment->getSkin());
	const s32 w = width;
	Close = addCaptionButton(environment, dialog, core::rect<s32>(w - b - 4, 3, w - 4, 3 + b),
	                         EGDT_WINDOW_CLOSE, L"Close", EGDI_WINDOW_CLOSE);
	OK =
	    addDialogButton(environment, dialog, core::rect<s32>(w - 80, 30, w - 10, 50), EGDT_MSG_BOX_OK, L"OK");
	Cancel = addDialogButton(environment, dialog, core::rect<s32>(w - 80, 55, w - 10, 75),
	                         EGDT_MSG_BOX_CANCEL, L"Cancel");
	Close->grab();
	OK->grab();
	Cancel->grab();
}

bool CGUIDialogButtons::cancels(const IGUIElement* caller) const
{
	// The null test keeps a null caller from matching a button pointer that is itself null.
	return caller && (caller == Close || caller == Cancel);
}

bool CGUIDialogButtons::accepts(const IGUIElement* caller) const
{
	return caller && caller == OK;
}
} // namespace zov::gui
