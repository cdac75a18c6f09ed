#pragma once

// Rotation quaternion (X, Y, Z, W); the rotation of scene nodes.
#include "core/CMatrix4.h"
#include "core/vector3d.h"
#include "core/zovMath.h"

namespace zov::core
{
class quaternion
{
public:
	constexpr quaternion() : X(0.f), Y(0.f), Z(0.f), W(1.f) {}
	constexpr quaternion(f32 x, f32 y, f32 z, f32 w) : X(x), Y(y), Z(z), W(w) {}
	// From Euler angles in radians.
	quaternion(f32 x, f32 y, f32 z) { set(x, y, z); }
	explicit quaternion(const vector3df& eulerRadians)
	{
		set(eulerRadians.X, eulerRadians.Y, eulerRadians.Z);
	}
	// From the rotation part of a matrix.
	explicit quaternion(const matrix4& mat) { *this = mat; }

	bool operator==(const quaternion& o) const { return X == o.X && Y == o.Y && Z == o.Z && W == o.W; }
	bool operator!=(const quaternion& o) const { return !(*this == o); }

	bool equals(const quaternion& o, f32 tolerance = ROUNDING_ERROR_f32) const
	{
		return core::equals(X, o.X, tolerance) && core::equals(Y, o.Y, tolerance) &&
		       core::equals(Z, o.Z, tolerance) && core::equals(W, o.W, tolerance);
	}

	// The rotation of a matrix's upper 3x3 part (assumed orthonormal).
	quaternion& operator=(const matrix4& m);

	quaternion operator+(const quaternion& o) const { return quaternion(X + o.X, Y + o.Y, Z + o.Z, W + o.W); }
	quaternion operator*(f32 s) const { return quaternion(s * X, s * Y, s * Z, s * W); }
	quaternion& operator*=(f32 s)
	{
		X *= s;
		Y *= s;
		Z *= s;
		W *= s;
		return *this;
	}

	// Composition in the order written: a * b turns by a first, then by b.
	quaternion operator*(const quaternion& other) const;
	quaternion& operator*=(const quaternion& other) { return *this = *this * other; }

	// Rotates a vector.
	vector3df operator*(const vector3df& v) const;

	f32 dotProduct(const quaternion& q2) const { return X * q2.X + Y * q2.Y + Z * q2.Z + W * q2.W; }

	quaternion& set(f32 x, f32 y, f32 z, f32 w)
	{
		X = x;
		Y = y;
		Z = z;
		W = w;
		return *this;
	}
	// From Euler angles in radians (about X, then Y, then Z), normalised.
	quaternion& set(f32 x, f32 y, f32 z);
	// The same from the half angles in radians, for callers that hold the angles
	// in other units and convert in double precision.
	quaternion& setFromHalfAngles(f64 halfX, f64 halfY, f64 halfZ);
	quaternion& set(const vector3df& eulerRadians)
	{
		return set(eulerRadians.X, eulerRadians.Y, eulerRadians.Z);
	}

	// Unit length; a quaternion whose squared length is exactly 1 stays bit-for-bit.
	quaternion& normalize();

	// The rotation matrix (translation zero, flag cleared).
	matrix4 getMatrix() const
	{
		matrix4 m(matrix4::EM4CONST_NOTHING);
		getMatrix(m);
		return m;
	}
	void getMatrix(matrix4& dest) const;

	// Euler angles in radians that set() turns back into this rotation.
	void toEuler(vector3df& euler) const;

	// Rotation by `angle` radians about a unit axis.
	quaternion& fromAngleAxis(f32 angle, const vector3df& axis);
	void toAngleAxis(f32& angle, vector3df& axis) const;

	quaternion& makeInverse()
	{
		X = -X;
		Y = -Y;
		Z = -Z;
		return *this;
	}

	quaternion& makeIdentity()
	{
		X = Y = Z = 0.f;
		W = 1.f;
		return *this;
	}

	// Spherical interpolation: time 0 gives q1, time 1 gives q2 (shortest arc).
	quaternion& slerp(quaternion q1, quaternion q2, f32 time);

	// Rotation that turns direction `from` onto direction `to`.
	quaternion& rotationFromTo(vector3df from, vector3df to);

	f32 X;
	f32 Y;
	f32 Z;
	f32 W;
};
} // namespace zov::core
