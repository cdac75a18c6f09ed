#pragma once

// A 4x4 matrix: its 16 elements in storage order. As a quaternion it is the
// rotation of its upper 3x3 part.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CMatrixAttribute : public CNumbersAttribute
{
public:
	CMatrixAttribute(const char* name, const core::matrix4& value, bool creationFlag = false);

	core::quaternion getQuaternion() const override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_MATRIX; }
	const wchar_t* getTypeString() const override { return L"matrix"; }
};
} // namespace zov::io
