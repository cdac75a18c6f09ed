/*
 * Keeps a colour as four floats in red, green, blue, alpha order on top of CNumbersAttribute, and
 * shows it as a packed ARGB number or eight hex digits. Text is parsed into a u32 and numbers go
 * through the base's colour helpers, so both end in the same four floats.
 */
#include "io/CColorAttribute.h"

#include "AttributeText.h"

#include <cstdio>

namespace zov::io
{
namespace
{
bool parseColorText(const char* text, u32& argb)
{
	// As a "%8x" scan reads it: white space, an optional 0x, then up to eight hexadecimal digits.
	argb = 0;
	if (!text)
		return false;
	while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
		++text;
	// The prefix is skipped only if a hex digit follows it; a bare "0x" is read as the digit 0.
	if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && attributes::hexDigit(text[2]) >= 0)
		text += 2;
	u32 digits = 0;
	// Each digit shifts in four bits: "ff8000" gives 0x00ff8000, so six digits leave alpha at 0.
	for (; digits < 8 && attributes::hexDigit(text[digits]) >= 0; ++digits)
		argb = (argb << 4) | static_cast<u32>(attributes::hexDigit(text[digits]));
	return digits > 0;
}
} // namespace

CColorAttribute::CColorAttribute(const char* name, video::SColor value, bool creationFlag)
    : CNumbersAttribute(name, 4, true, creationFlag)
{
	const f32 scale = 1.f / 255.f;
	putFloats({static_cast<f32>(value.getRed()) * scale, static_cast<f32>(value.getGreen()) * scale,
	           static_cast<f32>(value.getBlue()) * scale, static_cast<f32>(value.getAlpha()) * scale});
}

s32 CColorAttribute::getInt() const
{
	return colorInt();
}

f32 CColorAttribute::getFloat() const
{
	return static_cast<f32>(static_cast<u32>(colorInt()));
}

core::stringw CColorAttribute::getStringW() const
{
	char text[16];
	std::snprintf(text, sizeof(text), "%08x", static_cast<unsigned int>(getColor().color()));
	return core::stringw(text);
}

void CColorAttribute::setInt(s32 argb)
{
	setColorInt(argb);
}

void CColorAttribute::setFloat(f32 value)
{
	setColorInt(colorFromFloat(value));
}

void CColorAttribute::setString(const char* text)
{
	u32 argb = 0;
	// The result can be ignored because argb is 0 when no digit was found.
	parseColorText(text, argb);
	setColor(video::SColor(argb));
}
} // namespace zov::io
