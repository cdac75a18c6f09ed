/*
 * Builds and places the pieces that windows and dialogs have in common and draws their frame. The
 * two button helpers ask the environment for the skin at the time of the call and use the fallback
 * text without one. A dialog is placed with centredIn, painted by drawDialogFrame and finished by
 * reportAndRemove, after which a caller needs a reference of its own to go on using it.
 */
#include "GUIDialogParts.h"

#include "GUIButtonSprites.h"
#include "GUIEvents.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"

namespace zov::gui
{
s32 captionButtonSize(const IGUISkin* skin)
{
	return skin ? skin->getSize(EGDS_WINDOW_BUTTON_WIDTH) : 15;
}

IGUIButton* addCaptionButton(IGUIEnvironment* environment, IGUIElement* parent,
                             const core::rect<s32>& rectangle, EGUI_DEFAULT_TEXT toolTip,
                             const wchar_t* fallbackToolTip, EGUI_DEFAULT_ICON icon)
{
	IGUISkin* skin = environment->getSkin();
	IGUIButton* button = environment->addButton(rectangle, parent, -1, nullptr,
	                                            skin ? skin->getDefaultText(toolTip) : fallbackToolTip);
	button->setSubElement(true);
	button->setTabStop(false);
	// Left and right both follow the parent's right edge, so a parent that grows by 100 moves the
	// button by 100 and leaves its width alone.
	button->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT);
	if (IGUISpriteBank* bank = skin ? skin->getSpriteBank() : nullptr)
		setButtonSprite(button, bank, static_cast<s32>(skin->getIcon(icon)),
		                skin->getColor(EGDC_WINDOW_SYMBOL));
	return button;
}

IGUIButton* addDialogButton(IGUIEnvironment* environment, IGUIElement* parent,
                            const core::rect<s32>& rectangle, EGUI_DEFAULT_TEXT text,
                            const wchar_t* fallbackText)
{
	IGUISkin* skin = environment->getSkin();
	IGUIButton* button =
	    environment->addButton(rectangle, parent, -1, skin ? skin->getDefaultText(text) : fallbackText);
	button->setSubElement(true);
	button->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT);
	return button;
}

core::rect<s32> centredIn(const IGUIElement* parent, s32 width, s32 height)
{
	// Only the parent's size counts, so the result is relative to its corner: 200 by 100 in 640 by
	// 480 gives (220, 190) to (420, 290).
	const core::rect<s32> r = parent ? parent->getAbsolutePosition() : core::rect<s32>(0, 0, 0, 0);
	const s32 x = (r.getWidth() - width) / 2;
	const s32 y = (r.getHeight() - height) / 2;
	return core::rect<s32>(x, y, x + width, y + height);
}

void drawDialogFrame(IGUIEnvironment* environment, IGUIElement* dialog, const core::stringw& title,
                     s32 insetLeft, s32 insetTop)
{
	IGUISkin* skin = environment->getSkin();
	if (!skin)
		return;
	const core::rect<s32>& clip = dialog->getAbsoluteClippingRect();
	core::rect<s32> caption = skin->draw3DWindowBackground(dialog, true, skin->getColor(EGDC_ACTIVE_BORDER),
	                                                       dialog->getAbsolutePosition(), &clip);
	if (!title.size())
		return;
	caption.UpperLeftCorner.X += insetLeft;
	caption.UpperLeftCorner.Y += insetTop;
	caption.LowerRightCorner.X -= skin->getSize(EGDS_WINDOW_BUTTON_WIDTH) + 5;
	if (IGUIFont* font = skin->getFont(EGDF_WINDOW))
		font->draw(title.c_str(), caption, skin->getColor(EGDC_ACTIVE_CAPTION), false, true, &clip);
}

bool reportAndRemove(IGUIElement* dialog, EGUI_EVENT_TYPE kind)
{
	// This reference keeps the dialog alive while the parent handles the report and may remove it;
	// a second remove then finds no parent and does nothing.
	dialog->grab();
	sendGUIEvent(dialog->getParent(), dialog, kind);
	dialog->remove();
	dialog->drop();
	return true;
}
} // namespace zov::gui
