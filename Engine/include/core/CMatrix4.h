#pragma once

// 4x4 transformation matrix. Element (row r, column c) is at index 4r + c; a
// point is transformed as a row vector (x' = m0 x + m4 y + m8 z + m12), so the
// translation sits in elements 12-14 and A * B applies B first, then A.
//
// The identity flag means "known to be the identity"; the product, the inverse
// and the drivers take shortcuts on it. Only the whole-matrix builders below
// update it: writing single elements through operator[] or operator() leaves
// it alone, so clear it yourself when you edit a flagged matrix by hand.
#include "core/aabbox3d.h"
#include "core/plane3d.h"
#include "core/vector2d.h"
#include "core/vector3d.h"
#include "core/zovMath.h"

#include <cstring>

namespace zov::core
{
template <typename T>
class CMatrix4
{
public:
	// How the constructors fill a new matrix.
	enum eConstructor
	{
		EM4CONST_NOTHING = 0,
		EM4CONST_COPY,
		EM4CONST_IDENTITY,
		EM4CONST_TRANSPOSED,
		EM4CONST_INVERSE,
		EM4CONST_INVERSE_TRANSPOSED
	};

	// Identity (flag set) unless told otherwise; EM4CONST_NOTHING gives zeros.
	CMatrix4(eConstructor constructor = EM4CONST_IDENTITY)
	{
		if (constructor == EM4CONST_NOTHING)
			std::memset(M, 0, sizeof(M));
		else
			makeIdentity();
	}

	// Built from another matrix; the new matrix starts with its flag cleared.
	// Without an inverse, the inverse modes give 16 zeros.
	CMatrix4(const CMatrix4& other, eConstructor constructor = EM4CONST_COPY)
	{
		switch (constructor)
		{
		case EM4CONST_COPY:
			*this = other;
			break;
		case EM4CONST_IDENTITY:
			makeIdentity();
			break;
		case EM4CONST_TRANSPOSED:
			other.getTransposed(*this);
			break;
		case EM4CONST_INVERSE:
			if (!other.getInverse(*this))
				std::memset(M, 0, sizeof(M));
			break;
		case EM4CONST_INVERSE_TRANSPOSED:
			if (!other.getInverse(*this))
				std::memset(M, 0, sizeof(M));
			else
			{
				const CMatrix4 inverse(*this);
				inverse.getTransposed(*this);
			}
			break;
		case EM4CONST_NOTHING:
		default:
			std::memset(M, 0, sizeof(M));
			break;
		}
	}

	CMatrix4& operator=(const CMatrix4& other) = default;

	// Fills all 16 elements with one value; clears the flag.
	CMatrix4& operator=(T scalar)
	{
		for (T& e : M)
			e = scalar;
		definitelyIdentityMatrix = false;
		return *this;
	}

	T& operator()(s32 row, s32 col) { return M[row * 4 + col]; }
	const T& operator()(s32 row, s32 col) const { return M[row * 4 + col]; }
	T& operator[](u32 index) { return M[index]; }
	const T& operator[](u32 index) const { return M[index]; }

	const T* pointer() const { return M; }
	T* pointer() { return M; }

	bool getDefinitelyIdentityMatrix() const { return definitelyIdentityMatrix; }
	void setDefinitelyIdentityMatrix(bool isDefinitelyIdentityMatrix)
	{
		definitelyIdentityMatrix = isDefinitelyIdentityMatrix;
	}

	// Flag set, or exactly the identity values.
	bool isIdentity() const
	{
		if (definitelyIdentityMatrix)
			return true;
		for (s32 i = 0; i < 16; ++i)
			if (M[i] != ((i % 5 == 0) ? T(1) : T(0)))
				return false;
		return true;
	}

	bool operator==(const CMatrix4& other) const
	{
		if (definitelyIdentityMatrix && other.definitelyIdentityMatrix)
			return true;
		for (s32 i = 0; i < 16; ++i)
			if (M[i] != other.M[i])
				return false;
		return true;
	}
	bool operator!=(const CMatrix4& other) const { return !(*this == other); }

	bool equals(const CMatrix4& other, T tolerance = static_cast<T>(ROUNDING_ERROR_f32)) const
	{
		for (s32 i = 0; i < 16; ++i)
			if (!core::equals(M[i], other.M[i], tolerance))
				return false;
		return true;
	}

	CMatrix4 operator+(const CMatrix4& other) const
	{
		CMatrix4 r(EM4CONST_NOTHING);
		for (s32 i = 0; i < 16; ++i)
			r.M[i] = M[i] + other.M[i];
		return r;
	}
	CMatrix4& operator+=(const CMatrix4& other)
	{
		for (s32 i = 0; i < 16; ++i)
			M[i] += other.M[i];
		definitelyIdentityMatrix = false;
		return *this;
	}
	CMatrix4 operator-(const CMatrix4& other) const
	{
		CMatrix4 r(EM4CONST_NOTHING);
		for (s32 i = 0; i < 16; ++i)
			r.M[i] = M[i] - other.M[i];
		return r;
	}
	CMatrix4& operator-=(const CMatrix4& other)
	{
		for (s32 i = 0; i < 16; ++i)
			M[i] -= other.M[i];
		definitelyIdentityMatrix = false;
		return *this;
	}
	CMatrix4 operator*(T scalar) const
	{
		CMatrix4 r(EM4CONST_NOTHING);
		for (s32 i = 0; i < 16; ++i)
			r.M[i] = M[i] * scalar;
		return r;
	}
	CMatrix4& operator*=(T scalar)
	{
		for (T& e : M)
			e *= scalar;
		definitelyIdentityMatrix = false;
		return *this;
	}

	// Product; only the flags are trusted for the identity shortcuts.
	CMatrix4 operator*(const CMatrix4& m2) const
	{
		if (definitelyIdentityMatrix)
			return CMatrix4(m2);
		if (m2.definitelyIdentityMatrix)
			return CMatrix4(*this);
		CMatrix4 r(EM4CONST_NOTHING);
		r.setbyproduct_nocheck(*this, m2);
		return r;
	}

	CMatrix4& operator*=(const CMatrix4& other)
	{
		if (other.definitelyIdentityMatrix)
			return *this;
		if (definitelyIdentityMatrix)
			return *this = other;
		const CMatrix4 temp(*this);
		return setbyproduct_nocheck(temp, other);
	}

	// this = a * b with the identity shortcuts; a and b must not be this matrix.
	CMatrix4& setbyproduct(const CMatrix4& a, const CMatrix4& b)
	{
		if (a.definitelyIdentityMatrix)
			return *this = b;
		if (b.definitelyIdentityMatrix)
			return *this = a;
		return setbyproduct_nocheck(a, b);
	}

	// this = a * b without shortcuts; a and b must not be this matrix.
	CMatrix4& setbyproduct_nocheck(const CMatrix4& a, const CMatrix4& b)
	{
		const T* m1 = a.M;
		const T* m2 = b.M;
		for (s32 c = 0; c < 4; ++c)
			for (s32 r = 0; r < 4; ++r)
				M[4 * c + r] = m1[r] * m2[4 * c] + m1[4 + r] * m2[4 * c + 1] + m1[8 + r] * m2[4 * c + 2] +
				               m1[12 + r] * m2[4 * c + 3];
		definitelyIdentityMatrix = false;
		return *this;
	}

	CMatrix4& makeIdentity()
	{
		std::memset(M, 0, sizeof(M));
		M[0] = M[5] = M[10] = M[15] = T(1);
		definitelyIdentityMatrix = true;
		return *this;
	}

	// out must be another matrix; it takes this matrix's flag.
	void getTransposed(CMatrix4& out) const
	{
		for (s32 i = 0; i < 4; ++i)
			for (s32 j = 0; j < 4; ++j)
				out.M[4 * i + j] = M[4 * j + i];
		out.definitelyIdentityMatrix = definitelyIdentityMatrix;
	}
	CMatrix4 getTransposed() const
	{
		CMatrix4 t(EM4CONST_NOTHING);
		getTransposed(t);
		return t;
	}

	// Inverse by Cramer's rule. Fails, leaving out untouched, when the
	// determinant's magnitude is at most 0.000001. out must be another matrix.
	bool getInverse(CMatrix4& out) const
	{
		if (definitelyIdentityMatrix)
		{
			out = *this;
			return true;
		}

		const T* m = M;
		const T s0 = m[0] * m[5] - m[4] * m[1];
		const T s1 = m[0] * m[6] - m[4] * m[2];
		const T s2 = m[0] * m[7] - m[4] * m[3];
		const T s3 = m[1] * m[6] - m[5] * m[2];
		const T s4 = m[1] * m[7] - m[5] * m[3];
		const T s5 = m[2] * m[7] - m[6] * m[3];
		const T c5 = m[10] * m[15] - m[14] * m[11];
		const T c4 = m[9] * m[15] - m[13] * m[11];
		const T c3 = m[9] * m[14] - m[13] * m[10];
		const T c2 = m[8] * m[15] - m[12] * m[11];
		const T c1 = m[8] * m[14] - m[12] * m[10];
		const T c0 = m[8] * m[13] - m[12] * m[9];

		const T d = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
		if (!(abs_(d) > static_cast<T>(0.000001)))
			return false;
		const T inv = reciprocal(d);

		out.M[0] = (m[5] * c5 - m[6] * c4 + m[7] * c3) * inv;
		out.M[1] = (-m[1] * c5 + m[2] * c4 - m[3] * c3) * inv;
		out.M[2] = (m[13] * s5 - m[14] * s4 + m[15] * s3) * inv;
		out.M[3] = (-m[9] * s5 + m[10] * s4 - m[11] * s3) * inv;
		out.M[4] = (-m[4] * c5 + m[6] * c2 - m[7] * c1) * inv;
		out.M[5] = (m[0] * c5 - m[2] * c2 + m[3] * c1) * inv;
		out.M[6] = (-m[12] * s5 + m[14] * s2 - m[15] * s1) * inv;
		out.M[7] = (m[8] * s5 - m[10] * s2 + m[11] * s1) * inv;
		out.M[8] = (m[4] * c4 - m[5] * c2 + m[7] * c0) * inv;
		out.M[9] = (-m[0] * c4 + m[1] * c2 - m[3] * c0) * inv;
		out.M[10] = (m[12] * s4 - m[13] * s2 + m[15] * s0) * inv;
		out.M[11] = (-m[8] * s4 + m[9] * s2 - m[11] * s0) * inv;
		out.M[12] = (-m[4] * c3 + m[5] * c1 - m[6] * c0) * inv;
		out.M[13] = (m[0] * c3 - m[1] * c1 + m[2] * c0) * inv;
		out.M[14] = (-m[12] * s3 + m[13] * s1 - m[14] * s0) * inv;
		out.M[15] = (m[8] * s3 - m[9] * s1 + m[10] * s0) * inv;
		out.definitelyIdentityMatrix = definitelyIdentityMatrix;
		return true;
	}

	// Inverts in place; false (and unchanged) when there is no inverse.
	bool makeInverse()
	{
		CMatrix4 temp(EM4CONST_NOTHING);
		if (!getInverse(temp))
			return false;
		*this = temp;
		return true;
	}

	// --- Transform parts ---

	CMatrix4& setTranslation(const vector3d<T>& translation)
	{
		M[12] = translation.X;
		M[13] = translation.Y;
		M[14] = translation.Z;
		definitelyIdentityMatrix = false;
		return *this;
	}
	vector3d<T> getTranslation() const { return vector3d<T>(M[12], M[13], M[14]); }
	CMatrix4& setInverseTranslation(const vector3d<T>& translation) { return setTranslation(-translation); }

	// Sets the 3x3 part to the rotation about X, then Y, then Z (radians).
	CMatrix4& setRotationRadians(const vector3d<T>& rotation)
	{
		const f64 cr = std::cos(static_cast<f64>(rotation.X));
		const f64 sr = std::sin(static_cast<f64>(rotation.X));
		const f64 cp = std::cos(static_cast<f64>(rotation.Y));
		const f64 sp = std::sin(static_cast<f64>(rotation.Y));
		const f64 cy = std::cos(static_cast<f64>(rotation.Z));
		const f64 sy = std::sin(static_cast<f64>(rotation.Z));

		M[0] = static_cast<T>(cp * cy);
		M[1] = static_cast<T>(cp * sy);
		M[2] = static_cast<T>(-sp);

		const f64 srsp = sr * sp;
		const f64 crsp = cr * sp;
		M[4] = static_cast<T>(srsp * cy - cr * sy);
		M[5] = static_cast<T>(srsp * sy + cr * cy);
		M[6] = static_cast<T>(sr * cp);

		M[8] = static_cast<T>(crsp * cy + sr * sy);
		M[9] = static_cast<T>(crsp * sy - sr * cy);
		M[10] = static_cast<T>(cr * cp);
		definitelyIdentityMatrix = false;
		return *this;
	}
	CMatrix4& setRotationDegrees(const vector3d<T>& rotation)
	{
		return setRotationRadians(rotation * DEGTORAD);
	}

	// Euler angles in degrees (0 to 360) of the rotation part, scale removed.
	vector3d<T> getRotationDegrees() const
	{
		const vector3d<T> scale = getScale();
		const f64 sx = scale.X != 0 ? 1.0 / scale.X : 1.0;
		const f64 sy = scale.Y != 0 ? 1.0 / scale.Y : 1.0;
		const f64 sz = scale.Z != 0 ? 1.0 / scale.Z : 1.0;

		f64 y = -std::asin(clamp(M[2] * sx, -1.0, 1.0));
		const f64 c = std::cos(y);
		f64 x, z;
		if (std::fabs(c) > ROUNDING_ERROR_f64)
		{
			const f64 invC = 1.0 / c;
			x = std::atan2(M[6] * sy * invC, M[10] * sz * invC);
			z = std::atan2(M[1] * sx * invC, M[0] * sx * invC);
		}
		else
		{
			x = 0.0;
			z = std::atan2(-M[4] * sy, M[5] * sy);
		}
		x *= RADTODEG64;
		y *= RADTODEG64;
		z *= RADTODEG64;
		if (x < 0.0)
			x += 360.0;
		if (y < 0.0)
			y += 360.0;
		if (z < 0.0)
			z += 360.0;
		return vector3d<T>(static_cast<T>(x), static_cast<T>(y), static_cast<T>(z));
	}

	// Sets the diagonal scale elements only.
	CMatrix4& setScale(const vector3d<T>& scale)
	{
		M[0] = scale.X;
		M[5] = scale.Y;
		M[10] = scale.Z;
		definitelyIdentityMatrix = false;
		return *this;
	}
	CMatrix4& setScale(T scale) { return setScale(vector3d<T>(scale, scale, scale)); }

	// Lengths of the three axis rows.
	vector3d<T> getScale() const
	{
		if (iszero(M[1]) && iszero(M[2]) && iszero(M[4]) && iszero(M[6]) && iszero(M[8]) && iszero(M[9]))
			return vector3d<T>(M[0], M[5], M[10]);
		return vector3d<T>(vector3d<T>(M[0], M[1], M[2]).getLength(),
		                   vector3d<T>(M[4], M[5], M[6]).getLength(),
		                   vector3d<T>(M[8], M[9], M[10]).getLength());
	}

	// --- Applying the matrix ---

	// Rotation, scale and translation applied to a point.
	void transformVect(vector3d<T>& vect) const
	{
		const vector3d<T> in(vect);
		transformVect(vect, in);
	}
	void transformVect(vector3d<T>& out, const vector3d<T>& in) const
	{
		out.X = in.X * M[0] + in.Y * M[4] + in.Z * M[8] + M[12];
		out.Y = in.X * M[1] + in.Y * M[5] + in.Z * M[9] + M[13];
		out.Z = in.X * M[2] + in.Y * M[6] + in.Z * M[10] + M[14];
	}
	// Homogeneous result (x, y, z, w) of the point (in, 1).
	void transformVect(T* out, const vector3d<T>& in) const
	{
		out[0] = in.X * M[0] + in.Y * M[4] + in.Z * M[8] + M[12];
		out[1] = in.X * M[1] + in.Y * M[5] + in.Z * M[9] + M[13];
		out[2] = in.X * M[2] + in.Y * M[6] + in.Z * M[10] + M[14];
		out[3] = in.X * M[3] + in.Y * M[7] + in.Z * M[11] + M[15];
	}

	// The 3x3 part applied to a direction (no translation).
	void rotateVect(vector3d<T>& vect) const
	{
		const vector3d<T> in(vect);
		rotateVect(vect, in);
	}
	void rotateVect(vector3d<T>& out, const vector3d<T>& in) const
	{
		out.X = in.X * M[0] + in.Y * M[4] + in.Z * M[8];
		out.Y = in.X * M[1] + in.Y * M[5] + in.Z * M[9];
		out.Z = in.X * M[2] + in.Y * M[6] + in.Z * M[10];
	}
	// The transposed 3x3 part: undoes a pure rotation.
	void inverseRotateVect(vector3d<T>& vect) const
	{
		const vector3d<T> in(vect);
		vect.X = in.X * M[0] + in.Y * M[1] + in.Z * M[2];
		vect.Y = in.X * M[4] + in.Y * M[5] + in.Z * M[6];
		vect.Z = in.X * M[8] + in.Y * M[9] + in.Z * M[10];
	}
	void translateVect(vector3d<T>& vect) const
	{
		vect.X += M[12];
		vect.Y += M[13];
		vect.Z += M[14];
	}
	void inverseTranslateVect(vector3d<T>& vect) const
	{
		vect.X -= M[12];
		vect.Y -= M[13];
		vect.Z -= M[14];
	}

	// Row vector of four times the matrix, in place.
	void multiplyWith1x4Matrix(T* v) const
	{
		const T in[4] = {v[0], v[1], v[2], v[3]};
		for (s32 i = 0; i < 4; ++i)
			v[i] = in[0] * M[i] + in[1] * M[4 + i] + in[2] * M[8 + i] + in[3] * M[12 + i];
	}

	// Moves both corners, then repairs the box: exact only without rotation.
	void transformBox(aabbox3d<T>& box) const
	{
		if (definitelyIdentityMatrix)
			return;
		transformVect(box.MinEdge);
		transformVect(box.MaxEdge);
		box.repair();
	}

	// The axis-aligned box around all eight transformed corners.
	void transformBoxEx(aabbox3d<T>& box) const
	{
		if (definitelyIdentityMatrix)
			return;
		const T amin[3] = {box.MinEdge.X, box.MinEdge.Y, box.MinEdge.Z};
		const T amax[3] = {box.MaxEdge.X, box.MaxEdge.Y, box.MaxEdge.Z};
		T bmin[3] = {M[12], M[13], M[14]};
		T bmax[3] = {M[12], M[13], M[14]};
		for (s32 i = 0; i < 3; ++i)
			for (s32 j = 0; j < 3; ++j)
			{
				const T a = M[j * 4 + i] * amin[j];
				const T b = M[j * 4 + i] * amax[j];
				if (a < b)
				{
					bmin[i] += a;
					bmax[i] += b;
				}
				else
				{
					bmin[i] += b;
					bmax[i] += a;
				}
			}
		box.MinEdge.set(bmin[0], bmin[1], bmin[2]);
		box.MaxEdge.set(bmax[0], bmax[1], bmax[2]);
	}

	// Moves a plane with the transform (normals go through the inverse transpose).
	void transformPlane(plane3d<T>& plane) const
	{
		vector3d<T> member;
		transformVect(member, plane.getMemberPoint());
		const CMatrix4 transposedInverse(*this, EM4CONST_INVERSE_TRANSPOSED);
		vector3d<T> normal = plane.Normal;
		transposedInverse.rotateVect(normal);
		plane.setPlane(member, normal.normalize());
	}

	// --- Builders ---

	// Left-handed perspective projection; the field of view is vertical, in radians.
	CMatrix4& buildProjectionMatrixPerspectiveFovLH(f32 fieldOfViewRadians, f32 aspectRatio, f32 zNear,
	                                                f32 zFar)
	{
		return buildPerspective(fieldOfViewRadians, aspectRatio, zNear, zFar, 1.f);
	}
	CMatrix4& buildProjectionMatrixPerspectiveFovRH(f32 fieldOfViewRadians, f32 aspectRatio, f32 zNear,
	                                                f32 zFar)
	{
		return buildPerspective(fieldOfViewRadians, aspectRatio, zNear, zFar, -1.f);
	}

	// Orthographic projection of a view volume centred on the view axis.
	CMatrix4& buildProjectionMatrixOrthoLH(f32 widthOfViewVolume, f32 heightOfViewVolume, f32 zNear, f32 zFar)
	{
		return buildOrtho(widthOfViewVolume, heightOfViewVolume, zNear, zFar, 1.f);
	}
	CMatrix4& buildProjectionMatrixOrthoRH(f32 widthOfViewVolume, f32 heightOfViewVolume, f32 zNear, f32 zFar)
	{
		return buildOrtho(widthOfViewVolume, heightOfViewVolume, zNear, zFar, -1.f);
	}

	// View matrix of a camera at position looking at target (left-handed: +Z forward).
	CMatrix4& buildCameraLookAtMatrixLH(const vector3d<T>& position, const vector3d<T>& target,
	                                    const vector3d<T>& upVector)
	{
		vector3d<T> zaxis = target - position;
		zaxis.normalize();
		return buildCameraAxes(position, zaxis, upVector);
	}
	// Right-handed: the camera looks along -Z.
	CMatrix4& buildCameraLookAtMatrixRH(const vector3d<T>& position, const vector3d<T>& target,
	                                    const vector3d<T>& upVector)
	{
		vector3d<T> zaxis = position - target;
		zaxis.normalize();
		return buildCameraAxes(position, zaxis, upVector);
	}

	// The 2D texture transform: rotation about a centre, scale and translation
	// in elements 0, 1, 4, 5 and 8, 9.
	CMatrix4& buildTextureTransform(f32 rotateRad, const vector2d<T>& rotatecenter,
	                                const vector2d<T>& translate, const vector2d<T>& scale)
	{
		const T c = std::cos(rotateRad);
		const T s = std::sin(rotateRad);
		M[0] = c * scale.X;
		M[1] = s * scale.Y;
		M[2] = 0;
		M[3] = 0;
		M[4] = -s * scale.X;
		M[5] = c * scale.Y;
		M[6] = 0;
		M[7] = 0;
		M[8] = c * scale.X * rotatecenter.X + -s * rotatecenter.Y + translate.X;
		M[9] = s * scale.Y * rotatecenter.X + c * rotatecenter.Y + translate.Y;
		M[10] = 1;
		M[11] = 0;
		M[12] = 0;
		M[13] = 0;
		M[14] = 0;
		M[15] = 1;
		definitelyIdentityMatrix = false;
		return *this;
	}

	// Element-wise blend: time 0 gives this matrix, 1 the other one.
	CMatrix4 interpolate(const CMatrix4& b, f32 time) const
	{
		CMatrix4 r(EM4CONST_NOTHING);
		for (s32 i = 0; i < 16; ++i)
			r.M[i] = M[i] + (b.M[i] - M[i]) * time;
		return r;
	}

private:
	// The left- and right-handed projections differ only in the direction of
	// the depth axis: zSign is 1 for left-handed, -1 for right-handed.
	static f32 depthRange(f32 zNear, f32 zFar, f32 zSign) { return zSign > 0 ? zFar - zNear : zNear - zFar; }

	CMatrix4& buildPerspective(f32 fieldOfViewRadians, f32 aspectRatio, f32 zNear, f32 zFar, f32 zSign)
	{
		const f64 h = 1.0 / std::tan(fieldOfViewRadians * 0.5);
		const T w = static_cast<T>(h / aspectRatio);
		const f32 depth = depthRange(zNear, zFar, zSign);
		std::memset(M, 0, sizeof(M));
		M[0] = w;
		M[5] = static_cast<T>(h);
		M[10] = static_cast<T>(zFar / depth);
		M[11] = static_cast<T>(zSign);
		M[14] = static_cast<T>(-zSign * zNear * zFar / depth);
		definitelyIdentityMatrix = false;
		return *this;
	}

	CMatrix4& buildOrtho(f32 widthOfViewVolume, f32 heightOfViewVolume, f32 zNear, f32 zFar, f32 zSign)
	{
		std::memset(M, 0, sizeof(M));
		M[0] = static_cast<T>(2 / widthOfViewVolume);
		M[5] = static_cast<T>(2 / heightOfViewVolume);
		M[10] = static_cast<T>(1 / depthRange(zNear, zFar, zSign));
		M[14] = static_cast<T>(zNear / (zNear - zFar));
		M[15] = 1;
		definitelyIdentityMatrix = false;
		return *this;
	}

	CMatrix4& buildCameraAxes(const vector3d<T>& position, const vector3d<T>& zaxis,
	                          const vector3d<T>& upVector)
	{
		vector3d<T> xaxis = upVector.crossProduct(zaxis);
		xaxis.normalize();
		const vector3d<T> yaxis = zaxis.crossProduct(xaxis);

		M[0] = xaxis.X;
		M[1] = yaxis.X;
		M[2] = zaxis.X;
		M[3] = 0;
		M[4] = xaxis.Y;
		M[5] = yaxis.Y;
		M[6] = zaxis.Y;
		M[7] = 0;
		M[8] = xaxis.Z;
		M[9] = yaxis.Z;
		M[10] = zaxis.Z;
		M[11] = 0;
		M[12] = -xaxis.dotProduct(position);
		M[13] = -yaxis.dotProduct(position);
		M[14] = -zaxis.dotProduct(position);
		M[15] = 1;
		definitelyIdentityMatrix = false;
		return *this;
	}

	T M[16];
	bool definitelyIdentityMatrix = false;
};

template <typename T>
inline CMatrix4<T> operator*(T scalar, const CMatrix4<T>& mat)
{
	return mat * scalar;
}

using matrix4 = CMatrix4<f32>;

// Process-wide identity with its flag set.
extern const matrix4 IdentityMatrix;
} // namespace zov::core
