/*
 * Stores a matrix as sixteen floats and reads its rotation back as a unit quaternion. The
 * conversion picks one of four formulas by the diagonal, so that for a rotation the square root
 * and the divisor stay clear of zero.
 */
#include "io/CMatrixAttribute.h"

#include <cmath>

namespace zov::io
{
CMatrixAttribute::CMatrixAttribute(const char* name, const core::matrix4& value, bool creationFlag)
    : CNumbersAttribute(name, 16, true, creationFlag)
{
	setMatrix(value);
}

core::quaternion CMatrixAttribute::getQuaternion() const
{
	const core::matrix4 m = getMatrix();
	f32 X = 0.f, Y = 0.f, Z = 0.f, W = 0.f;
	const f32 trace = m[0] + m[5] + m[10];
	// Here s is twice W. The identity has trace 3, so s is 2, W is 1, and the differences make X,
	// Y and Z 0.
	if (trace > 0.f)
	{
		const f32 s = std::sqrt(trace + 1.f);
		W = s / 2.f;
		const f32 k = 0.5f / s;
		X = (m[9] - m[6]) * k;
		Y = (m[2] - m[8]) * k;
		Z = (m[4] - m[1]) * k;
	}
	else if (m[0] > m[5] && m[0] > m[10])
	{
		// X dominates here. A half turn about X has the diagonal 1, -1, -1, so s is 2 and X is 1.
		const f32 s = std::sqrt(1.f + m[0] - m[5] - m[10]);
		X = s / 2.f;
		const f32 k = 0.5f / s;
		Y = (m[4] + m[1]) * k;
		Z = (m[2] + m[8]) * k;
		W = (m[9] - m[6]) * k;
	}
	else if (m[5] > m[10])
	{
		const f32 s = std::sqrt(1.f + m[5] - m[0] - m[10]);
		Y = s / 2.f;
		const f32 k = 0.5f / s;
		X = (m[4] + m[1]) * k;
		Z = (m[9] + m[6]) * k;
		W = (m[2] - m[8]) * k;
	}
	else
	{
		const f32 s = std::sqrt(1.f + m[10] - m[0] - m[5]);
		Z = s / 2.f;
		const f32 k = 0.5f / s;
		X = (m[2] + m[8]) * k;
		Y = (m[9] + m[6]) * k;
		W = (m[4] - m[1]) * k;
	}
	// Negating these three gives the conjugate, which turns the opposite way from the values
	// computed above.
	X = -X;
	Y = -Y;
	Z = -Z;
	const f32 n = X * X + Y * Y + Z * Z + W * W;
	if (n != 1.f)
	{
		const f32 inv = 1.f / std::sqrt(n);
		X *= inv;
		Y *= inv;
		Z *= inv;
		W *= inv;
	}
	return core::quaternion(X, Y, Z, W);
}
} // namespace zov::io
