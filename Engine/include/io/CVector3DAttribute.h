#pragma once

// A 3D vector: X, Y, Z. As a matrix it is a translation.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CVector3DAttribute : public CNumbersAttribute
{
public:
	CVector3DAttribute(const char* name, const core::vector3df& value, bool creationFlag = false);

	// The identity with the vector as translation (not flagged as identity).
	core::matrix4 getMatrix() const override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_VECTOR3D; }
	const wchar_t* getTypeString() const override { return L"vector3d"; }
};
} // namespace zov::io
