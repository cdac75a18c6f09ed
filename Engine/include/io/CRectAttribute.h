#pragma once

// An integer rectangle: upper-left X, Y, lower-right X, Y.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CRectAttribute : public CNumbersAttribute
{
public:
	CRectAttribute(const char* name, const core::recti& value, bool creationFlag = false)
	    : CNumbersAttribute(name, 4, false, creationFlag)
	{
		setRect(value);
	}

	E_ATTRIBUTE_TYPE getType() const override { return EAT_RECT; }
	const wchar_t* getTypeString() const override { return L"rect"; }
};
} // namespace zov::io
