/*
 * Combines component-wise arithmetic with geometry: lengths, products, interpolation, rotation and
 * conversion to angles. The plain operators return new vectors, while normalize(), setLength(),
 * invert() and the rotations change the object itself, so copy it first if the original is still
 * needed. Squared lengths and dot products are summed in T, whose range limits them even where the
 * sum is widened afterwards for a root. Angles are passed in and returned in degrees.
 */
#pragma once

// 3D vector of any arithmetic type; positions, directions, normals and Euler angles.
#include "core/zovMath.h"

namespace zov::core
{
template <typename T>
class vector3d
{
public:
	constexpr vector3d() : X(0), Y(0), Z(0) {}
	constexpr vector3d(T x, T y, T z) : X(x), Y(y), Z(z) {}
	// Explicit, so a bare number is not silently turned into a vector with three equal components.
	explicit constexpr vector3d(T n) : X(n), Y(n), Z(n) {}

	vector3d operator-() const { return vector3d(-X, -Y, -Z); }

	vector3d operator+(const vector3d& o) const { return vector3d(X + o.X, Y + o.Y, Z + o.Z); }
	vector3d& operator+=(const vector3d& o)
	{
		X += o.X;
		Y += o.Y;
		Z += o.Z;
		return *this;
	}
	vector3d operator+(T v) const { return vector3d(X + v, Y + v, Z + v); }
	vector3d& operator+=(T v)
	{
		X += v;
		Y += v;
		Z += v;
		return *this;
	}

	vector3d operator-(const vector3d& o) const { return vector3d(X - o.X, Y - o.Y, Z - o.Z); }
	vector3d& operator-=(const vector3d& o)
	{
		X -= o.X;
		Y -= o.Y;
		Z -= o.Z;
		return *this;
	}
	vector3d operator-(T v) const { return vector3d(X - v, Y - v, Z - v); }
	vector3d& operator-=(T v)
	{
		X -= v;
		Y -= v;
		Z -= v;
		return *this;
	}

	// Multiplies component by component; this is neither the dot nor the cross product.
	vector3d operator*(const vector3d& o) const { return vector3d(X * o.X, Y * o.Y, Z * o.Z); }
	vector3d& operator*=(const vector3d& o)
	{
		X *= o.X;
		Y *= o.Y;
		Z *= o.Z;
		return *this;
	}
	vector3d operator*(T v) const { return vector3d(X * v, Y * v, Z * v); }
	vector3d& operator*=(T v)
	{
		X *= v;
		Y *= v;
		Z *= v;
		return *this;
	}

	vector3d operator/(const vector3d& o) const { return vector3d(X / o.X, Y / o.Y, Z / o.Z); }
	vector3d& operator/=(const vector3d& o)
	{
		X /= o.X;
		Y /= o.Y;
		Z /= o.Z;
		return *this;
	}
	vector3d operator/(T v) const { return vector3d(X / v, Y / v, Z / v); }
	vector3d& operator/=(T v)
	{
		X /= v;
		Y /= v;
		Z /= v;
		return *this;
	}

	// Exact comparison; use equals() for a tolerance.
	bool operator==(const vector3d& o) const { return X == o.X && Y == o.Y && Z == o.Z; }
	bool operator!=(const vector3d& o) const { return !(*this == o); }

	// Lexicographic order (X, then Y, then Z), for sorting.
	bool operator<(const vector3d& o) const
	{
		// A tie passes the decision to the next component, so (1, 5, 0) sorts before (1, 6, -3).
		// NaN components would break the strict ordering that sorting needs.
		if (X != o.X)
			return X < o.X;
		if (Y != o.Y)
			return Y < o.Y;
		return Z < o.Z;
	}

	bool equals(const vector3d& o, T tolerance = static_cast<T>(ROUNDING_ERROR_f32)) const
	{
		// The core:: prefix is required, because inside the class the plain name finds this member
		// and hides the free function.
		return core::equals(X, o.X, tolerance) && core::equals(Y, o.Y, tolerance) &&
		       core::equals(Z, o.Z, tolerance);
	}

	vector3d& set(T x, T y, T z)
	{
		X = x;
		Y = y;
		Z = z;
		return *this;
	}
	vector3d& set(const vector3d& p) { return *this = p; }

	T getLength() const { return static_cast<T>(std::sqrt(static_cast<f64>(X * X + Y * Y + Z * Z))); }
	T getLengthSQ() const { return X * X + Y * Y + Z * Z; }
	T dotProduct(const vector3d& o) const { return X * o.X + Y * o.Y + Z * o.Z; }
	T getDistanceFrom(const vector3d& o) const { return (*this - o).getLength(); }
	T getDistanceFromSQ(const vector3d& o) const { return (*this - o).getLengthSQ(); }

	vector3d crossProduct(const vector3d& p) const
	{
		// The order of operands matters: (1, 0, 0) cross (0, 1, 0) is (0, 0, 1), and swapping them
		// negates it. Parallel vectors give zero.
		return vector3d(Y * p.Z - Z * p.Y, Z * p.X - X * p.Z, X * p.Y - Y * p.X);
	}

	// True when this point lies within the sphere whose diameter is begin-end;
	// meant for points already known to be on the line through them.
	bool isBetweenPoints(const vector3d& begin, const vector3d& end) const
	{
		// The point may be no farther from either end than the ends are from each other. On a line
		// from 0 to 10, f is 100; point 12 is 144 from the start in squared distance and fails.
		const T f = (end - begin).getLengthSQ();
		return getDistanceFromSQ(begin) <= f && getDistanceFromSQ(end) <= f;
	}

	// Scales to unit length; a zero vector stays as it is.
	vector3d& normalize()
	{
		const f32 l = static_cast<f32>(X * X + Y * Y + Z * Z);
		// Must come before the reciprocal, which has no finite value for zero.
		if (l == 0.f)
			return *this;
		const f32 r = reciprocal_squareroot(l);
		X = static_cast<T>(X * r);
		Y = static_cast<T>(Y * r);
		Z = static_cast<T>(Z * r);
		return *this;
	}

	vector3d& setLength(T length)
	{
		// A zero vector stays zero whatever the length, since normalize() leaves it alone; a
		// negative length reverses the direction.
		normalize();
		return *this *= length;
	}

	vector3d& invert()
	{
		X = -X;
		Y = -Y;
		Z = -Z;
		return *this;
	}

	// Rotations about an axis through `center`, angles in degrees.
	void rotateXZBy(f64 degrees, const vector3d& center = vector3d())
	{
		rotate2(X, Z, degrees, center.X, center.Z);
	}
	void rotateXYBy(f64 degrees, const vector3d& center = vector3d())
	{
		rotate2(X, Y, degrees, center.X, center.Y);
	}
	void rotateYZBy(f64 degrees, const vector3d& center = vector3d())
	{
		// Z is passed first, so a positive angle turns +Z toward +Y, and +Y toward -Z.
		rotate2(Z, Y, degrees, center.Z, center.Y);
	}

	// d = 1 gives this vector, d = 0 the other one.
	vector3d getInterpolated(const vector3d& other, f64 d) const
	{
		// d is the weight of this vector: with X = 0 here and 10 in other, d = 0.25 gives 7.5.
		// Values outside 0..1 extrapolate.
		const f64 inv = 1.0 - d;
		return vector3d(static_cast<T>(other.X * inv + X * d), static_cast<T>(other.Y * inv + Y * d),
		                static_cast<T>(other.Z * inv + Z * d));
	}

	// Quadratic interpolation through this vector (d = 0), v2 and v3 (d = 1).
	vector3d getInterpolated_quadratic(const vector3d& v2, const vector3d& v3, f64 d) const
	{
		// The three weights sum to 1; at d = 0.5 they are 0.25, 0.5 and 0.25, so v2 pulls the
		// curve toward itself without generally lying on it.
		const f64 inv = 1.0 - d;
		const f64 mul0 = inv * inv;
		const f64 mul1 = 2.0 * d * inv;
		const f64 mul2 = d * d;
		return vector3d(static_cast<T>(X * mul0 + v2.X * mul1 + v3.X * mul2),
		                static_cast<T>(Y * mul0 + v2.Y * mul1 + v3.Y * mul2),
		                static_cast<T>(Z * mul0 + v2.Z * mul1 + v3.Z * mul2));
	}

	// Euler angles in degrees (pitch about X, yaw about Y, no roll) that turn
	// the +Z axis towards this direction.
	vector3d getHorizontalAngle() const
	{
		vector3d angle;
		angle.Y = static_cast<T>(std::atan2(static_cast<f64>(X), static_cast<f64>(Z)) * RADTODEG64);
		// atan2 yields -180..180, which is shifted into 0..360: direction (-1, 0, 0) gives -90 and
		// becomes 270.
		if (angle.Y < 0)
			angle.Y += 360;
		// Adding 360 to a tiny negative angle can round to exactly 360, which is folded back to 0.
		if (angle.Y >= 360)
			angle.Y -= 360;
		const f64 z1 = std::sqrt(static_cast<f64>(X * X + Z * Z));
		// Measures the angle from +Y and subtracts 90, so a level direction gives 0, straight down
		// gives 90, and straight up gives -90, wrapped to 270 below.
		angle.X = static_cast<T>(std::atan2(z1, static_cast<f64>(Y)) * RADTODEG64 - 90.0);
		if (angle.X < 0)
			angle.X += 360;
		if (angle.X >= 360)
			angle.X -= 360;
		return angle;
	}

	void getAs4Values(T* array) const
	{
		// The caller must provide room for four elements, one more than the vector has.
		array[0] = X;
		array[1] = Y;
		array[2] = Z;
		array[3] = 0;
	}

	T X;
	T Y;
	T Z;

private:
	// Turns the pair (a, b) around (ca, cb), from the a axis toward the b axis for positive
	// angles. The center is taken by value, so it stays fixed even if it aliases the vector being
	// rotated.
	static void rotate2(T& a, T& b, f64 degrees, T ca, T cb)
	{
		degrees *= DEGTORAD64;
		const f64 cs = std::cos(degrees);
		const f64 sn = std::sin(degrees);
		// Both offsets are saved before a is overwritten, because the new b depends on the old a.
		// About the origin, 90 degrees takes (1, 0) to (0, 1), up to rounding.
		const f64 da = static_cast<f64>(a - ca);
		const f64 db = static_cast<f64>(b - cb);
		a = static_cast<T>(da * cs - db * sn + ca);
		b = static_cast<T>(da * sn + db * cs + cb);
	}
};

// Allows the scalar on the left. It is converted to T first, so 2.5 times an integer vector scales
// by 2.
template <typename S, typename T>
inline vector3d<T> operator*(S scalar, const vector3d<T>& v)
{
	return v * static_cast<T>(scalar);
}

using vector3df = vector3d<f32>;
using vector3di = vector3d<s32>;
} // namespace zov::core
