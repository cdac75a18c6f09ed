/*
 * Shows a text, with optional border and background, either as one string or as word-wrapped
 * lines. Wrapping is done ahead of drawing: breakText splits Text into BrokenText, and the setters
 * for text, font and wrapping as well as a position update run it again. draw and the size queries
 * then read BrokenText, so it must be kept in step with Text, the width and the font. activeFont
 * decides which font all of them measure with.
 */
#include "gui/CGUIStaticText.h"

#include "GUIAttributeParts.h"
#include "GUISkinFont.h"
#include "GUITextLines.h"
#include "ReplaceHeld.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "io/IAttributes.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <string>

namespace zov::gui
{
CGUIStaticText::CGUIStaticText(const wchar_t* text, bool border, IGUIEnvironment* environment,
                               IGUIElement* parent, s32 id, const core::rect<s32>& rectangle, bool background)
    : IGUIStaticText(environment, parent, id, rectangle), Border(border), Background(background)
{
	// Assigned directly, so no wrapping happens during construction.
	Text = text;
	if (Environment && Environment->getSkin())
		BackgroundColor = Environment->getSkin()->getColor(EGDC_3D_FACE);
}

CGUIStaticText::~CGUIStaticText()
{
	if (OverrideFont)
		OverrideFont->drop();
}

IGUIFont* CGUIStaticText::activeFont() const
{
	return OverrideFont ? OverrideFont : skinFont(Environment);
}

void CGUIStaticText::setOverrideFont(IGUIFont* font)
{
	if (font == OverrideFont)
		return;
	replaceHeld(OverrideFont, font);
	breakText();
}

void CGUIStaticText::setOverrideColor(video::SColor color)
{
	OverrideColor = color;
	OverrideColorEnabled = true;
}

void CGUIStaticText::setBackgroundColor(video::SColor color)
{
	BackgroundColor = color;
	Background = true;
}

void CGUIStaticText::setTextAlignment(EGUI_ALIGNMENT horizontal, EGUI_ALIGNMENT vertical)
{
	HTextAlign = horizontal;
	VTextAlign = vertical;
}

void CGUIStaticText::setWordWrap(bool enable)
{
	WordWrap = enable;
	breakText();
}

void CGUIStaticText::setText(const wchar_t* text)
{
	IGUIElement::setText(text);
	breakText();
}

// The wrap width comes from the element's rectangle, so a move or resize has to break the text
// anew once the base class has updated.
void CGUIStaticText::updateAbsolutePosition()
{
	IGUIElement::updateAbsolutePosition();
	breakText();
}

void CGUIStaticText::breakText()
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!WordWrap || !skin)
		return;
	// Emptied before the font check, so without a font no stale lines remain.
	BrokenText.clear();
	IGUIFont* font = activeFont();
	if (!font)
		return;
	// Remembered so that draw can notice a font change that reached the element through the skin
	// rather than through setOverrideFont.
	LastBreakFont = font;

	std::wstring text(Text.c_str());
	std::wstring line, word, whitespace;
	s32 length = 0;
	const s32 elWidth = RelativeRect.getWidth() - 6;
	auto width = [font](const std::wstring& s)
	{ return s.empty() ? 0 : font->getDimension(s.c_str()).Width; };

	for (size_t i = 0; i < text.size(); ++i)
	{
		// A line break is treated as a blank here and closes the line further down. The end of the
		// text is tested only after this call, because the call can change the length of text.
		const bool lineBreak = consumeLineBreak(text, i);
		const wchar_t c = lineBreak ? L' ' : text[i];
		const bool last = i + 1 == text.size();
		const bool separator = c == L' ' || c == L'-' || c == 0;
		if (!separator && !last)
		{
			word += c;
			continue;
		}
		if (!word.empty() || last)
		{
			// The last character does not join word; it is measured apart and appended through
			// whitespace afterwards. For "ab", word is "a", and "b" reaches the line after the
			// loop.
			const s32 wordlen = width(word) + (last ? width(std::wstring(1, c)) : 0);
			const s32 whitelen = width(whitespace);
			if (length + wordlen + whitelen < elWidth)
			{
				line += whitespace;
				line += word;
				length += whitelen + wordlen;
			}
			else
			{
				// A lone hyphen stays at the end of the line it closes, while blanks at a wrap
				// point are dropped.
				if (whitespace == L"-")
					line += whitespace;
				BrokenText.push_back(core::stringw(line.c_str()));
				line = word;
				length = wordlen;
			}
			word.clear();
			whitespace.clear();
		}
		whitespace += c;
		if (lineBreak)
		{
			// A text that ends in a line break also gets a final empty line from the push after
			// the loop.
			line += whitespace;
			line += word;
			BrokenText.push_back(core::stringw(line.c_str()));
			line.clear();
			word.clear();
			whitespace.clear();
			length = 0;
		}
	}
	line += whitespace;
	line += word;
	BrokenText.push_back(core::stringw(line.c_str()));

	// The sizes differ once consumeLineBreak has altered text; Text then takes over the altered
	// form, so later passes start from it.
	if (text.size() != Text.size())
		Text = text.c_str();
}

s32 CGUIStaticText::getTextHeight() const
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	IGUIFont* font = activeFont();
	if (!skin || !font)
		return 0;
	const s32 height = font->getDimension(L"A").Height + font->getKerningHeight();
	return WordWrap ? height * static_cast<s32>(BrokenText.size()) : height;
}

s32 CGUIStaticText::getTextWidth() const
{
	IGUIFont* font = activeFont();
	if (!font)
		return 0;
	if (!WordWrap)
		return font->getDimension(Text.c_str()).Width;
	s32 widest = 0;
	for (u32 i = 0; i < BrokenText.size(); ++i)
		widest = std::max(widest, font->getDimension(BrokenText[i].c_str()).Width);
	return widest;
}

void CGUIStaticText::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return;
	video::IVideoDriver* driver = Environment->getVideoDriver();
	core::rect<s32> frame = AbsoluteRect;
	const core::rect<s32>* clip = &AbsoluteClippingRect;

	if (Background && driver)
		driver->draw2DRectangle(BackgroundColor, frame, clip);
	if (Border)
	{
		skin->draw3DSunkenPane(this, video::SColor(0), true, false, frame, clip);
		frame.UpperLeftCorner.X += skin->getSize(EGDS_TEXT_DISTANCE_X);
	}

	IGUIFont* font = activeFont();
	if (Text.size() && font)
	{
		const video::SColor color = OverrideColorEnabled
		                                ? OverrideColor
		                                : skin->getColor(IsEnabled ? EGDC_BUTTON_TEXT : EGDC_GRAY_TEXT);
		if (!WordWrap)
		{
			if (VTextAlign == EGUIA_LOWERRIGHT)
				frame.UpperLeftCorner.Y =
				    frame.LowerRightCorner.Y - font->getDimension(L"A").Height - font->getKerningHeight();
			if (HTextAlign == EGUIA_LOWERRIGHT)
				frame.UpperLeftCorner.X = frame.LowerRightCorner.X - font->getDimension(Text.c_str()).Width;
			font->draw(Text.c_str(), frame, color, HTextAlign == EGUIA_CENTER, VTextAlign == EGUIA_CENTER,
			           clip);
		}
		else
		{
			// The skin's font may have been replaced since the last wrap; lines measured with the
			// old one might not fit.
			if (font != LastBreakFont)
				breakText();
			const s32 lines = static_cast<s32>(BrokenText.size());
			const s32 height = font->getDimension(L"A").Height + font->getKerningHeight();
			const s32 step = height + font->getTracking();
			// Tracking lies between lines, so it counts once less than they do: 3 lines of height
			// 12 with tracking 2 give 40. Centred in a frame from 0 to 100, the block starts at
			// 30.
			const s32 block = height * lines + font->getTracking() * (lines - 1);
			core::rect<s32> r = frame;
			if (VTextAlign == EGUIA_CENTER)
				r.UpperLeftCorner.Y = (r.UpperLeftCorner.Y + r.LowerRightCorner.Y) / 2 - block / 2;
			else if (VTextAlign == EGUIA_LOWERRIGHT)
				r.UpperLeftCorner.Y = r.LowerRightCorner.Y - block;
			for (s32 i = 0; i < lines; ++i)
			{
				// Taken from frame for each line, since line widths differ and r is shared by all
				// lines.
				if (HTextAlign == EGUIA_LOWERRIGHT)
					r.UpperLeftCorner.X =
					    frame.LowerRightCorner.X - font->getDimension(BrokenText[i].c_str()).Width;
				font->draw(BrokenText[i].c_str(), r, color, HTextAlign == EGUIA_CENTER, false, clip);
				r.LowerRightCorner.Y += step;
				r.UpperLeftCorner.Y += step;
			}
		}
	}
	IGUIElement::draw();
}

void CGUIStaticText::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	IGUIElement::serializeAttributes(out, options);
	out->addBool("Border", Border);
	out->addBool("OverrideColorEnabled", OverrideColorEnabled);
	out->addBool("WordWrap", WordWrap);
	out->addBool("Background", Background);
	out->addColor("OverrideColor", OverrideColor);
	out->addEnum("HTextAlign", HTextAlign, GUIAlignmentNames);
	out->addEnum("VTextAlign", VTextAlign, GUIAlignmentNames);
}

void CGUIStaticText::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	IGUIElement::deserializeAttributes(in, options);
	Border = in->getAttributeAsBool("Border");
	// Written to the field because setOverrideColor would also switch the colour on; the stored
	// flag decides that in the next step.
	OverrideColor = in->getAttributeAsColor("OverrideColor");
	enableOverrideColor(in->getAttributeAsBool("OverrideColorEnabled"));
	setWordWrap(in->getAttributeAsBool("WordWrap"));
	Background = in->getAttributeAsBool("Background");
	setTextAlignment(alignmentFrom(in->getAttributeAsEnumeration("HTextAlign", GUIAlignmentNames)),
	                 alignmentFrom(in->getAttributeAsEnumeration("VTextAlign", GUIAlignmentNames)));
}
} // namespace zov::gui
