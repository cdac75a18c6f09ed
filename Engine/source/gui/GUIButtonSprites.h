#pragma once

// Giving a button one sprite of a bank for both its looks.
#include "gui/IGUIButton.h"

namespace zov::gui
{
// The button shows the bank's sprite in the colour whether pressed or not.
inline void setButtonSprite(IGUIButton* button, IGUISpriteBank* bank, s32 sprite, video::SColor color)
{
	button->setSpriteBank(bank);
	button->setSprite(EGBS_BUTTON_UP, sprite, color);
	button->setSprite(EGBS_BUTTON_DOWN, sprite, color);
}
} // namespace zov::gui
