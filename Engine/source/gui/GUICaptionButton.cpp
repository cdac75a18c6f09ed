/*
 * Creates the caption buttons that window frames share, taking size, tool tip, icon and colour
 * from the skin. Each skin lookup has its own check, so a button is still created without a skin,
 * only with no sprite.
 */
#include "GUICaptionButton.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"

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
	// Both side edges follow the parent's right edge: if the parent grows by 50, the button shifts
	// by 50 and keeps its width.
	button->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT);
	if (IGUISpriteBank* bank = skin ? skin->getSpriteBank() : nullptr)
	{
		const video::SColor symbol = skin->getColor(EGDC_WINDOW_SYMBOL);
		const s32 sprite = static_cast<s32>(skin->getIcon(icon));
		button->setSpriteBank(bank);
		button->setSprite(EGBS_BUTTON_UP, sprite, symbol);
		button->setSprite(EGBS_BUTTON_DOWN, sprite, symbol);
	}
	return button;
}
} // namespace zov::gui
