#pragma once

// A rotation quaternion: X, Y, Z, W. As a matrix it is the rotation it describes.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CQuaternionAttribute : public CNumbersAttribute
{
public:
	CQuaternionAttribute(const char* name, const core::quaternion& value, bool creationFlag = false);

	// The rotation matrix of the quaternion as held (not normalised first).
	core::matrix4 getMatrix() const override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_QUATERNION; }
	const wchar_t* getTypeString() const override { return L"quaternion"; }
};
} // namespace zov::io
