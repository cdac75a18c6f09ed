/*
 * Stores a quaternion as four numbers and converts it to a rotation matrix on request.
 */
#include "io/CQuaternionAttribute.h"

namespace zov::io
{
CQuaternionAttribute::CQuaternionAttribute(const char* name, const core::quaternion& value, bool creationFlag)
    : CNumbersAttribute(name, 4, true, creationFlag)
{
	setQuaternion(value);
}

core::matrix4 CQuaternionAttribute::getMatrix() const
{
	const core::quaternion q = getQuaternion();
	const f32 X = q.X, Y = q.Y, Z = q.Z, W = q.W;
	core::matrix4 m(core::matrix4::EM4CONST_NOTHING);
	// These formulas hold for unit length only, as nothing here normalizes. Z = W = 0.7071 with X
	// = Y = 0 gives m[0] = 0, m[1] = 1 and m[4] = -1, a quarter turn about Z.
	m[0] = 1.f - 2.f * Y * Y - 2.f * Z * Z;
	m[1] = 2.f * X * Y + 2.f * Z * W;
	m[2] = 2.f * X * Z - 2.f * Y * W;
	m[4] = 2.f * X * Y - 2.f * Z * W;
	m[5] = 1.f - 2.f * X * X - 2.f * Z * Z;
	m[6] = 2.f * Z * Y + 2.f * X * W;
	m[8] = 2.f * X * Z + 2.f * Y * W;
	m[9] = 2.f * Z * Y - 2.f * X * W;
	m[10] = 1.f - 2.f * X * X - 2.f * Y * Y;
	m[15] = 1.f;
	m.setDefinitelyIdentityMatrix(false);
	return m;
}
} // namespace zov::io
