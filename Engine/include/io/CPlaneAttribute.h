#pragma once

// A plane: normal X, Y, Z, then the distance.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CPlaneAttribute : public CNumbersAttribute
{
public:
	CPlaneAttribute(const char* name, const core::plane3df& value, bool creationFlag = false)
	    : CNumbersAttribute(name, 4, true, creationFlag)
	{
		setPlane(value);
	}

	E_ATTRIBUTE_TYPE getType() const override { return EAT_PLANE; }
	const wchar_t* getTypeString() const override { return L"plane"; }
};
} // namespace zov::io
