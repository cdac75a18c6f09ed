/*
 * Holds one named f32 and converts it on each call: integer reads cut the fraction, and text goes
 * through the shared attribute helpers.
 */
#include "io/CFloatAttribute.h"

#include "AttributeText.h"

namespace zov::io
{
CFloatAttribute::CFloatAttribute(const char* name, f32 value, bool creationFlag) : Value(value)
{
	Name = name;
	CreationFlag = creationFlag;
}

s32 CFloatAttribute::getInt() const
{
	return attributes::truncateToInt(Value);
}

f32 CFloatAttribute::getFloat() const
{
	return Value;
}

core::stringw CFloatAttribute::getStringW() const
{
	return attributes::widen(attributes::floatText(Value));
}

bool CFloatAttribute::getBool() const
{
	// A NaN compares unequal to 0 and so counts as true.
	return Value != 0.f;
}

void CFloatAttribute::setInt(s32 value)
{
	// An f32 is exact for whole numbers only up to 16777216; 16777217 comes back as 16777216.
	Value = static_cast<f32>(value);
}

void CFloatAttribute::setFloat(f32 value)
{
	Value = value;
}

void CFloatAttribute::setString(const char* text)
{
	Value = attributes::textToFloat(text);
}
} // namespace zov::io
