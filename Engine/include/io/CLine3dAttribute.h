#pragma once

// A 3D line: start X, Y, Z, then end X, Y, Z.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CLine3dAttribute : public CNumbersAttribute
{
public:
	CLine3dAttribute(const char* name, const core::line3df& value, bool creationFlag = false)
	    : CNumbersAttribute(name, 6, true, creationFlag)
	{
		setLine3d(value);
	}

	E_ATTRIBUTE_TYPE getType() const override { return EAT_LINE3D; }
	const wchar_t* getTypeString() const override { return L"line3d"; }
};
} // namespace zov::io
