#pragma once

// An axis-aligned box: minimum edge X, Y, Z, then maximum edge X, Y, Z.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CBBoxAttribute : public CNumbersAttribute
{
public:
	CBBoxAttribute(const char* name, const core::aabbox3df& value, bool creationFlag = false)
	    : CNumbersAttribute(name, 6, true, creationFlag)
	{
		setBoundingBox(value);
	}

	E_ATTRIBUTE_TYPE getType() const override { return EAT_BOX3D; }
	const wchar_t* getTypeString() const override { return L"box3d"; }
};
} // namespace zov::io
