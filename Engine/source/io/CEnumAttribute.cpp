/*
 * Stores an enum value as text beside a list of literals that turns the text into an index and
 * back. Text is not checked against the list when written, so an unknown word is kept and shows
 * only as index -1.
 */
#include "io/CEnumAttribute.h"

#include "AttributeText.h"

namespace zov::io
{
CEnumAttribute::CEnumAttribute(const char* name, const char* value, const char* const* literals,
                               bool creationFlag)
{
	Name = name;
	CreationFlag = creationFlag;
	setEnum(value, literals);
}

s32 CEnumAttribute::getInt() const
{
	for (u32 i = 0; i < Literals.size(); ++i)
		if (Value.equals_ignore_case(Literals[i]))
			return static_cast<s32>(i);
	return -1;
}

f32 CEnumAttribute::getFloat() const
{
	return static_cast<f32>(getInt());
}

core::stringc CEnumAttribute::getString() const
{
	return Value;
}

core::stringw CEnumAttribute::getStringW() const
{
	return attributes::widen(Value);
}

bool CEnumAttribute::getBool() const
{
	// Index 0 alone gives false; a value that is not in the list gives -1 and so counts as true.
	return getInt() != 0;
}

const char* CEnumAttribute::getEnum() const
{
	return Value.c_str();
}

void CEnumAttribute::setInt(s32 value)
{
	if (value >= 0 && static_cast<u32>(value) < Literals.size())
		Value = Literals[static_cast<u32>(value)];
	else
		Value = "";
}

void CEnumAttribute::setFloat(f32 value)
{
	setInt(attributes::truncateToInt(value));
}

void CEnumAttribute::setString(const char* text)
{
	Value = text;
}

void CEnumAttribute::setEnum(const char* value, const char* const* literals)
{
	// A null list keeps the literals already held. A given array must end in a null pointer, which
	// stops the loop.
	if (literals)
	{
		Literals.clear();
		for (u32 i = 0; literals[i]; ++i)
			Literals.push_back(core::stringc(literals[i]));
	}
	setString(value);
}
} // namespace zov::io
