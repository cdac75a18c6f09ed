/*
 * Stores an axis-aligned area as two corners and works out width, height, area and center from
 * them on demand, so there is no cached size to keep in step. The constructors take corners as
 * given, even crossed ones; isValid() tells whether they are in order and repair() puts them in
 * order. The overlap and clipping code compares upper-left with lower-right directly and so relies
 * on ordered corners.
 */
#pragma once

// Axis-aligned 2D rectangle from an upper-left to a lower-right corner; the
// lower-right corner is exclusive for pixel rectangles.
#include "core/dimension2d.h"
#include "core/vector2d.h"

namespace zov::core
{
template <typename T>
class rect
{
public:
	constexpr rect() : UpperLeftCorner(0, 0), LowerRightCorner(0, 0) {}
	constexpr rect(T x, T y, T x2, T y2) : UpperLeftCorner(x, y), LowerRightCorner(x2, y2) {}
	constexpr rect(const vector2d<T>& upperLeft, const vector2d<T>& lowerRight)
	    : UpperLeftCorner(upperLeft), LowerRightCorner(lowerRight)
	{
	}
	constexpr rect(const vector2d<T>& pos, const dimension2d<T>& size)
	    : UpperLeftCorner(pos), LowerRightCorner(pos.X + size.Width, pos.Y + size.Height)
	{
	}

	rect operator+(const vector2d<T>& pos) const
	{
		return rect(UpperLeftCorner + pos, LowerRightCorner + pos);
	}
	rect& operator+=(const vector2d<T>& pos)
	{
		UpperLeftCorner += pos;
		LowerRightCorner += pos;
		return *this;
	}
	rect operator-(const vector2d<T>& pos) const
	{
		return rect(UpperLeftCorner - pos, LowerRightCorner - pos);
	}
	bool operator==(const rect& o) const
	{
		return UpperLeftCorner == o.UpperLeftCorner && LowerRightCorner == o.LowerRightCorner;
	}
	bool operator!=(const rect& o) const { return !(*this == o); }

	T getWidth() const { return LowerRightCorner.X - UpperLeftCorner.X; }
	T getHeight() const { return LowerRightCorner.Y - UpperLeftCorner.Y; }
	dimension2d<T> getSize() const { return dimension2d<T>(getWidth(), getHeight()); }
	// Two crossed axes multiply to a positive area, so the sign alone does not show that the
	// corners are in order.
	T getArea() const { return getWidth() * getHeight(); }
	vector2d<T> getCenter() const
	{
		// Integer halves truncate toward zero, so X from 1 to 4 has its center at 2; the sum of
		// the corners must fit in T.
		return vector2d<T>((UpperLeftCorner.X + LowerRightCorner.X) / 2,
		                   (UpperLeftCorner.Y + LowerRightCorner.Y) / 2);
	}

	bool isPointInside(const vector2d<T>& p) const
	{
		// Points on all four edges count as inside, so two rectangles sharing an edge both accept
		// a point on it.
		return UpperLeftCorner.X <= p.X && UpperLeftCorner.Y <= p.Y && LowerRightCorner.X >= p.X &&
		       LowerRightCorner.Y >= p.Y;
	}

	bool isRectCollided(const rect& o) const
	{
		// The comparisons are strict, so touching is not a collision: X ranges 0..10 and 10..20 do
		// not overlap.
		return LowerRightCorner.Y > o.UpperLeftCorner.Y && UpperLeftCorner.Y < o.LowerRightCorner.Y &&
		       LowerRightCorner.X > o.UpperLeftCorner.X && UpperLeftCorner.X < o.LowerRightCorner.X;
	}

	// Clips this rectangle against another; an empty result collapses to a corner.
	void clipAgainst(const rect& o)
	{
		if (o.LowerRightCorner.X < LowerRightCorner.X)
			LowerRightCorner.X = o.LowerRightCorner.X;
		if (o.LowerRightCorner.Y < LowerRightCorner.Y)
			LowerRightCorner.Y = o.LowerRightCorner.Y;
		if (o.UpperLeftCorner.X > UpperLeftCorner.X)
			UpperLeftCorner.X = o.UpperLeftCorner.X;
		if (o.UpperLeftCorner.Y > UpperLeftCorner.Y)
			UpperLeftCorner.Y = o.UpperLeftCorner.Y;
		// Without overlap the corners have crossed by now. Clipping X 0..10 against 20..30 gives
		// 20..10, and this step pulls it back to 10..10, a width of zero.
		if (UpperLeftCorner.Y > LowerRightCorner.Y)
			UpperLeftCorner.Y = LowerRightCorner.Y;
		if (UpperLeftCorner.X > LowerRightCorner.X)
			UpperLeftCorner.X = LowerRightCorner.X;
	}

	bool isValid() const
	{
		// Equal corners pass, so an empty rectangle is still valid.
		return LowerRightCorner.X >= UpperLeftCorner.X && LowerRightCorner.Y >= UpperLeftCorner.Y;
	}

	// Swaps corners so that the upper-left one is the smaller.
	void repair()
	{
		// Each axis is swapped on its own because only one may be crossed: (5, 0)-(2, 8) becomes
		// (2, 0)-(5, 8).
		if (LowerRightCorner.X < UpperLeftCorner.X)
		{
			T t = LowerRightCorner.X;
			LowerRightCorner.X = UpperLeftCorner.X;
			UpperLeftCorner.X = t;
		}
		if (LowerRightCorner.Y < UpperLeftCorner.Y)
		{
			T t = LowerRightCorner.Y;
			LowerRightCorner.Y = UpperLeftCorner.Y;
			UpperLeftCorner.Y = t;
		}
	}

	void addInternalPoint(const vector2d<T>& p)
	{
		// Grows the rectangle just enough to include p. A default rectangle already contains the
		// origin, so start from the first point when only the points should count.
		if (p.X > LowerRightCorner.X)
			LowerRightCorner.X = p.X;
		if (p.Y > LowerRightCorner.Y)
			LowerRightCorner.Y = p.Y;
		if (p.X < UpperLeftCorner.X)
			UpperLeftCorner.X = p.X;
		if (p.Y < UpperLeftCorner.Y)
			UpperLeftCorner.Y = p.Y;
	}

	vector2d<T> UpperLeftCorner;
	vector2d<T> LowerRightCorner;
};

using recti = rect<s32>;
using rectf = rect<f32>;
} // namespace zov::core
