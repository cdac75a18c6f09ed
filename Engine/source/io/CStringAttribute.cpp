/*
 * Holds one text, either narrow or wide, and converts it on demand to numbers, booleans, the other
 * width or raw bytes. The constructor used picks the width through IsWide, and later setters keep
 * it, converting their input instead. Numbers are stored as text, and binary data as lower-case
 * hex digits, two per byte.
 */
#include "io/CStringAttribute.h"

#include "AttributeText.h"

namespace zov::io
{
namespace
{
u8 nibble(char c)
{
	if (c >= '0' && c <= '9')
		return static_cast<u8>(c - '0');
	if (c >= 'a' && c <= 'f')
		return static_cast<u8>(c - 'a' + 10);
	// Anything else, upper-case digits included, decodes as 0.
	return 0;
}
} // namespace

CStringAttribute::CStringAttribute(const char* name, const char* value, bool creationFlag)
    : IsWide(false), NarrowValue(value)
{
	Name = name;
	CreationFlag = creationFlag;
}

CStringAttribute::CStringAttribute(const char* name, const wchar_t* value, bool creationFlag)
    : IsWide(true), WideValue(value)
{
	Name = name;
	CreationFlag = creationFlag;
}

CStringAttribute::CStringAttribute(const char* name, const void* data, s32 length, bool creationFlag)
    : IsWide(false)
{
	Name = name;
	CreationFlag = creationFlag;
	setBinary(data, length);
}

s32 CStringAttribute::getInt() const
{
	return attributes::textToInt(getString().c_str());
}

f32 CStringAttribute::getFloat() const
{
	return attributes::textToFloat(getString().c_str());
}

core::stringc CStringAttribute::getString() const
{
	return IsWide ? attributes::narrow(WideValue) : NarrowValue;
}

core::stringw CStringAttribute::getStringW() const
{
	return IsWide ? WideValue : attributes::widen(NarrowValue);
}

bool CStringAttribute::getBool() const
{
	return IsWide ? attributes::isTrueText(WideValue) : attributes::isTrueText(NarrowValue);
}

// Decodes hex text into at most maxLength bytes. The buffer is zeroed first, so bytes the text
// does not reach read as 0: "1fa" with maxLength 4 gives 1f, a0, 00, 00.
void CStringAttribute::getBinary(void* outData, s32 maxLength) const
{
	if (!outData || maxLength <= 0)
		return;
	u8* out = static_cast<u8*>(outData);
	for (s32 i = 0; i < maxLength; ++i)
		out[i] = 0;
	const u32 length = NarrowValue.size();
	for (u32 p = 0; 2 * p < length && p < static_cast<u32>(maxLength); ++p)
	{
		u8 byte = static_cast<u8>(nibble(NarrowValue[2 * p]) << 4);
		// With an odd number of digits the last one has no partner; it stays in the high half of
		// its byte.
		if (2 * p + 1 < length)
			byte = static_cast<u8>(byte | nibble(NarrowValue[2 * p + 1]));
		out[p] = byte;
	}
}

void CStringAttribute::setInt(s32 value)
{
	// Formatting first and storing through setString() leaves the choice of width in one place.
	const core::stringc text(static_cast<int>(value));
	setString(text.c_str());
}

void CStringAttribute::setFloat(f32 value)
{
	setString(attributes::floatText(value).c_str());
}

void CStringAttribute::setString(const char* text)
{
	if (IsWide)
		WideValue = text;
	else
		NarrowValue = text;
}

void CStringAttribute::setString(const wchar_t* text)
{
	if (IsWide)
		WideValue = text;
	else
		NarrowValue = text;
}

// Writes the high half of each byte first, the order getBinary() expects: bytes 1f and a0 become
// "1fa0". Null data or a length of 0 or less leaves the text empty.
void CStringAttribute::setBinary(const void* data, s32 length)
{
	static const char digits[] = "0123456789abcdef";
	NarrowValue = "";
	if (!data || length <= 0)
		return;
	const u8* bytes = static_cast<const u8*>(data);
	core::stringc text;
	// Reserved in one go to spare regrowth; the cast comes before the doubling, so large lengths
	// do not overflow a signed integer.
	text.reallocate(static_cast<u32>(length) * 2 + 1);
	for (s32 i = 0; i < length; ++i)
	{
		const char pair[2] = {digits[bytes[i] >> 4], digits[bytes[i] & 0xF]};
		text.append(pair, 2);
	}
	NarrowValue = text;
}
} // namespace zov::io
