#pragma once

// Conversions shared by the attribute kinds: numbers to and from text, and the
// float-to-integer rule (toward zero, saturating, NaN gives 0).
#include "core/zovString.h"
#include "core/zovTypes.h"

namespace zov::io::attributes
{
s32 truncateToInt(f32 value);

// Like the C library's atoi (leading white space and a sign accepted, 0 when
// there are no digits), but saturating instead of overflowing; null gives 0.
s32 textToInt(const char* text);

// The engine's float reader, except that an integer part too long for 32 bits
// is read in full instead of wrapping (written texts of large floats read back).
const char* readFloat(const char* text, f32& out);
f32 textToFloat(const char* text);

// Six decimals, no exponent: the text form of every float attribute.
core::stringc floatText(f32 value);

// The value of a hexadecimal digit in either case; -1 for any other character.
inline int hexDigit(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

// True for "true" in any case of its letters.
template <typename T>
bool isTrueText(const core::string<T>& text)
{
	return text.equals_ignore_case(core::string<T>("true"));
}

// Each byte as a signed character (0x80-0xFF become negative), as engine strings widen.
inline core::stringw widen(const core::stringc& text)
{
	return core::stringw(text.c_str());
}

// Each character cut to its low byte.
inline core::stringc narrow(const core::stringw& text)
{
	return core::stringc(text.c_str());
}

// Copies as much of the text as fits with its terminator; nothing when size is 0.
template <typename T>
void copyBounded(const core::string<T>& text, T* target, u32 size)
{
	if (!target || size == 0)
		return;
	u32 count = text.size();
	if (count > size - 1)
		count = size - 1;
	for (u32 i = 0; i < count; ++i)
		target[i] = text[i];
	target[count] = 0;
}
} // namespace zov::io::attributes
