#pragma once

// A 3D triangle: point A X, Y, Z, point B, point C. As a plane it is the plane
// the three points span.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CTriangleAttribute : public CNumbersAttribute
{
public:
	CTriangleAttribute(const char* name, const core::triangle3df& value, bool creationFlag = false);

	// Normal (B - A) x (C - A), unit length unless it is 0.
	core::plane3df getPlane() const override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_TRIANGLE; }
	const wchar_t* getTypeString() const override { return L"triangle"; }
};
} // namespace zov::io
