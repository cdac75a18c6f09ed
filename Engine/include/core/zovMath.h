/*
 * Supplies angle constants and conversions, ordering helpers, tolerant comparisons and rounding to
 * whole numbers. The functions keep no state, and apart from narrowToF32 they check no ranges, so
 * callers must pass values whose results fit the type. The tolerant tests take an absolute
 * tolerance that does not scale with the operands.
 */
#pragma once

// Constants and small numeric helpers shared by the engine's geometry types.
#include "core/zovTypes.h"

#include <cfloat>
#include <cmath>

namespace zov::core
{
// Tolerance of the approximate comparisons.
constexpr f32 ROUNDING_ERROR_f32 = 0.000001f;
constexpr f64 ROUNDING_ERROR_f64 = 0.00000001;
constexpr s32 ROUNDING_ERROR_S32 = 0;

constexpr f32 PI = 3.14159265359f;
constexpr f32 RECIPROCAL_PI = 1.0f / PI;
constexpr f32 HALF_PI = PI / 2.0f;
constexpr f64 PI64 = 3.1415926535897932384626433832795028841971693993751;
constexpr f64 RECIPROCAL_PI64 = 1.0 / PI64;

constexpr f32 DEGTORAD = PI / 180.0f;
constexpr f32 RADTODEG = 180.0f / PI;
constexpr f64 DEGTORAD64 = PI64 / 180.0;
constexpr f64 RADTODEG64 = 180.0 / PI64;

inline f32 radToDeg(f32 radians)
{
	return RADTODEG * radians;
}
inline f64 radToDeg(f64 radians)
{
	return RADTODEG64 * radians;
}
inline f32 degToRad(f32 degrees)
{
	return DEGTORAD * degrees;
}
inline f64 degToRad(f64 degrees)
{
	return DEGTORAD64 * degrees;
}

template <typename T>
inline const T& min_(const T& a, const T& b)
{
	// Returns a reference to an argument, so the result must not outlive a temporary passed in.
	// Equal values give b here and a in max_.
	return a < b ? a : b;
}

template <typename T>
inline const T& min_(const T& a, const T& b, const T& c)
{
	return a < b ? min_(a, c) : min_(b, c);
}

template <typename T>
inline const T& max_(const T& a, const T& b)
{
	return a < b ? b : a;
}

template <typename T>
inline const T& max_(const T& a, const T& b, const T& c)
{
	return a < b ? max_(b, c) : max_(a, c);
}

template <typename T>
inline T abs_(const T& a)
{
	return a < T(0) ? -a : a;
}

// Linear interpolation: t = 0 gives a, t = 1 gives b.
template <typename T>
inline T lerp(const T& a, const T& b, f32 t)
{
	// t is not clamped: lerp(10.f, 20.f, 1.5f) is -5 + 30 = 25, past b.
	return static_cast<T>(a * (1.f - t)) + static_cast<T>(b * t);
}

template <typename T>
inline const T clamp(const T& value, const T& low, const T& high)
{
	// Returned by value, so temporaries may be passed as bounds. high is applied last and wins if
	// low exceeds it: clamp(5, 8, 3) gives 8, then 3.
	return min_(max_(value, low), high);
}

template <typename T>
inline void swap(T& a, T& b)
{
	T c(a);
	a = b;
	b = c;
}

inline bool equals(f64 a, f64 b, f64 tolerance = ROUNDING_ERROR_f64)
{
	return a + tolerance >= b && a - tolerance <= b;
}

inline bool equals(f32 a, f32 b, f32 tolerance = ROUNDING_ERROR_f32)
{
	// The bounds are inclusive and NaN is never equal. From 32 upwards neighbouring floats lie
	// more than the default tolerance apart, so there only identical values pass.
	return a + tolerance >= b && a - tolerance <= b;
}

inline bool equals(s32 a, s32 b, s32 tolerance = ROUNDING_ERROR_S32)
{
	return a + tolerance >= b && a - tolerance <= b;
}

inline bool iszero(f64 a, f64 tolerance = ROUNDING_ERROR_f64)
{
	return std::fabs(a) <= tolerance;
}
inline bool iszero(f32 a, f32 tolerance = ROUNDING_ERROR_f32)
{
	return std::fabs(a) <= tolerance;
}
inline bool isnotzero(f32 a, f32 tolerance = ROUNDING_ERROR_f32)
{
	// NaN fails this test and iszero alike, so neither is the exact negation of the other.
	return std::fabs(a) > tolerance;
}
inline bool iszero(s32 a, s32 tolerance = 0)
{
	return abs_(a) <= tolerance;
}

// A double as a float; values beyond the float range become infinity, as
// converting them directly is undefined.
inline f32 narrowToF32(f64 value)
{
	if (value > FLT_MAX)
		return HUGE_VALF;
	if (value < -FLT_MAX)
		return -HUGE_VALF;
	return static_cast<f32>(value);
}

inline f32 squareroot(f32 f)
{
	return std::sqrt(f);
}
inline f64 squareroot(f64 f)
{
	return std::sqrt(f);
}

// 1/sqrt(x) in single precision.
inline f32 reciprocal_squareroot(f32 x)
{
	return 1.f / std::sqrt(x);
}
inline f64 reciprocal_squareroot(f64 x)
{
	return 1.0 / std::sqrt(x);
}

// 1/x in single precision.
inline f32 reciprocal(f32 f)
{
	return 1.f / f;
}
inline f64 reciprocal(f64 f)
{
	return 1.0 / f;
}

inline s32 floor32(f32 x)
{
	// Rounds towards minus infinity, unlike a plain cast: -1.5 gives -2, not -1. The result must
	// fit in s32.
	return static_cast<s32>(std::floor(x));
}
inline s32 ceil32(f32 x)
{
	return static_cast<s32>(std::ceil(x));
}
inline s32 round32(f32 x)
{
	return static_cast<s32>(std::round(x));
}
inline f32 round_(f32 x)
{
	return std::round(x);
}
inline f32 fract(f32 x)
{
	// Measured from the floor, so negative input gives no negative result: -0.25 + 1 = 0.75. A
	// tiny negative x can round up to exactly 1.
	return x - std::floor(x);
}
} // namespace zov::core
