/*
 * Keeps a list of wide strings; getArray() returns it by value, so changes to the result reach the
 * attribute only through setArray().
 */
#include "io/CStringWArrayAttribute.h"

namespace zov::io
{
CStringWArrayAttribute::CStringWArrayAttribute(const char* name, const core::array<core::stringw>& value,
                                               bool creationFlag)
    : Value(value)
{
	Name = name;
	CreationFlag = creationFlag;
}

core::array<core::stringw> CStringWArrayAttribute::getArray() const
{
	return Value;
}

void CStringWArrayAttribute::setArray(const core::array<core::stringw>& value)
{
	Value = value;
}
} // namespace zov::io
