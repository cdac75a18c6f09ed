#pragma once

// A 2D line: start X, Y, end X, Y.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CLine2dAttribute : public CNumbersAttribute
{
public:
	CLine2dAttribute(const char* name, const core::line2df& value, bool creationFlag = false)
	    : CNumbersAttribute(name, 4, true, creationFlag)
	{
		setLine2d(value);
	}

	E_ATTRIBUTE_TYPE getType() const override { return EAT_LINE2D; }
	const wchar_t* getTypeString() const override { return L"line2d"; }
};
} // namespace zov::io
