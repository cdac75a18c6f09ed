/*
 * Stores a vector as three numbers and can present it as a translation matrix.
 */
#include "io/CVector3DAttribute.h"

namespace zov::io
{
CVector3DAttribute::CVector3DAttribute(const char* name, const core::vector3df& value, bool creationFlag)
    : CNumbersAttribute(name, 3, true, creationFlag)
{
	setVector(value);
}

core::matrix4 CVector3DAttribute::getMatrix() const
{
	core::matrix4 m;
	// Elements 12 to 14 hold the translation.
	m[12] = floatAt(0);
	m[13] = floatAt(1);
	m[14] = floatAt(2);
	m.setDefinitelyIdentityMatrix(false);
	return m;
}
} // namespace zov::io
