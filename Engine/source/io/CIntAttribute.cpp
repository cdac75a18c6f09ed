/*
 * Holds one named s32 and converts it on each call; a float is cut to a whole number when written,
 * so its fraction is gone before any read.
 */
#include "io/CIntAttribute.h"

#include "AttributeText.h"

namespace zov::io
{
CIntAttribute::CIntAttribute(const char* name, s32 value, bool creationFlag) : Value(value)
{
	Name = name;
	CreationFlag = creationFlag;
}

s32 CIntAttribute::getInt() const
{
	return Value;
}

f32 CIntAttribute::getFloat() const
{
	// Large values are rounded to the nearest f32: 16777217 reads as 16777216.
	return static_cast<f32>(Value);
}

core::stringw CIntAttribute::getStringW() const
{
	return core::stringw(static_cast<int>(Value));
}

bool CIntAttribute::getBool() const
{
	return Value != 0;
}

void CIntAttribute::setInt(s32 value)
{
	Value = value;
}

void CIntAttribute::setFloat(f32 value)
{
	Value = attributes::truncateToInt(value);
}

void CIntAttribute::setString(const char* text)
{
	Value = attributes::textToInt(text);
}
} // namespace zov::io
