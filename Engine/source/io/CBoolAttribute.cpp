/*
 * Holds one named bool and converts it on demand: numbers read as 1 or 0, text as "true" or
 * "false", and writes of other types are reduced to a yes or no.
 */
#include "io/CBoolAttribute.h"

#include <cstring>

namespace zov::io
{
CBoolAttribute::CBoolAttribute(const char* name, bool value, bool creationFlag) : Value(value)
{
	Name = name;
	CreationFlag = creationFlag;
}

s32 CBoolAttribute::getInt() const
{
	return Value ? 1 : 0;
}

f32 CBoolAttribute::getFloat() const
{
	return Value ? 1.f : 0.f;
}

core::stringw CBoolAttribute::getStringW() const
{
	return core::stringw(Value ? L"true" : L"false");
}

bool CBoolAttribute::getBool() const
{
	return Value;
}

void CBoolAttribute::setInt(s32 value)
{
	Value = value != 0;
}

void CBoolAttribute::setFloat(f32 value)
{
	// A NaN is not 0, so it counts as true.
	Value = value != 0.f;
}

void CBoolAttribute::setString(const char* text)
{
	// The match is exact and case-sensitive, so "True", "1" and null store false.
	Value = text && std::strcmp(text, "true") == 0;
}

void CBoolAttribute::setBool(bool value)
{
	Value = value;
}
} // namespace zov::io
