/*
 * Provides component-wise arithmetic, length and dot product for a pair of values; the compound
 * operators, set() and normalize() change the object and return it for chaining.
 */
#pragma once

// 2D vector of any arithmetic type; also used for 2D positions.
#include "core/zovTypes.h"

#include <cmath>

namespace zov::core
{
template <typename T>
class vector2d
{
public:
	constexpr vector2d() : X(0), Y(0) {}
	constexpr vector2d(T x, T y) : X(x), Y(y) {}

	vector2d operator-() const { return vector2d(-X, -Y); }
	vector2d operator+(const vector2d& o) const { return vector2d(X + o.X, Y + o.Y); }
	vector2d operator-(const vector2d& o) const { return vector2d(X - o.X, Y - o.Y); }
	vector2d operator*(T s) const { return vector2d(X * s, Y * s); }
	vector2d operator/(T s) const { return vector2d(X / s, Y / s); }
	vector2d& operator+=(const vector2d& o)
	{
		X += o.X;
		Y += o.Y;
		return *this;
	}
	vector2d& operator-=(const vector2d& o)
	{
		X -= o.X;
		Y -= o.Y;
		return *this;
	}
	vector2d& operator*=(T s)
	{
		X *= s;
		Y *= s;
		return *this;
	}
	bool operator==(const vector2d& o) const { return X == o.X && Y == o.Y; }
	bool operator!=(const vector2d& o) const { return !(*this == o); }

	vector2d& set(T x, T y)
	{
		X = x;
		Y = y;
		return *this;
	}
	// Summed in T, so large integer components can overflow; getLength() has the same limit
	// because it widens to f64 only after the sum.
	T getLengthSQ() const { return X * X + Y * Y; }
	// The root is cast back to T, so the integer vector (1, 1) has length 1.
	T getLength() const { return static_cast<T>(std::sqrt(static_cast<f64>(X * X + Y * Y))); }
	T dotProduct(const vector2d& o) const { return X * o.X + Y * o.Y; }
	// Scales to length 1; a zero vector stays zero.
	vector2d& normalize()
	{
		const T length = getLength();
		if (length > T(0))
		{
			X /= length;
			Y /= length;
		}
		return *this;
	}

	T X;
	T Y;
};

// An alias rather than a separate type, so positions and offsets mix without conversion.
template <typename T>
using position2d = vector2d<T>;

using vector2df = vector2d<f32>;
using vector2di = vector2d<s32>;
using position2di = position2d<s32>;
} // namespace zov::core
