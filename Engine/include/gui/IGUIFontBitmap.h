#pragma once

// A font whose glyphs are sprites of a GUI sprite bank.
#include "gui/IGUIFont.h"

namespace zov::gui
{
class IGUISpriteBank;

class IGUIFontBitmap : public IGUIFont
{
public:
	EGUI_FONT_TYPE getType() const override { return EGFT_BITMAP; }
	virtual IGUISpriteBank* getSpriteBank() const = 0;
	// The sprite of the glyph of the character c points at.
	virtual u32 getSpriteNoFromChar(const wchar_t* c) const = 0;
};
} // namespace zov::gui
