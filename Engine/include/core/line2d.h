#pragma once

// 2D line segment from a start to an end point.
#include "core/vector2d.h"
#include "core/zovMath.h"

namespace zov::core
{
template <typename T>
class line2d
{
public:
	constexpr line2d() : start(0, 0), end(1, 1) {}
	constexpr line2d(T xa, T ya, T xb, T yb) : start(xa, ya), end(xb, yb) {}
	constexpr line2d(const vector2d<T>& s, const vector2d<T>& e) : start(s), end(e) {}

	line2d operator+(const vector2d<T>& p) const { return line2d(start + p, end + p); }
	line2d& operator+=(const vector2d<T>& p)
	{
		start += p;
		end += p;
		return *this;
	}
	line2d operator-(const vector2d<T>& p) const { return line2d(start - p, end - p); }
	line2d& operator-=(const vector2d<T>& p)
	{
		start -= p;
		end -= p;
		return *this;
	}

	bool operator==(const line2d& o) const
	{
		return (start == o.start && end == o.end) || (end == o.start && start == o.end);
	}
	bool operator!=(const line2d& o) const { return !(*this == o); }

	void setLine(T xa, T ya, T xb, T yb)
	{
		start.set(xa, ya);
		end.set(xb, yb);
	}
	void setLine(const vector2d<T>& s, const vector2d<T>& e)
	{
		start = s;
		end = e;
	}

	T getLength() const { return (end - start).getLength(); }
	T getLengthSQ() const { return (end - start).getLengthSQ(); }
	vector2d<T> getMiddle() const { return (start + end) / static_cast<T>(2); }
	vector2d<T> getVector() const { return end - start; }

	// Finds where the two segments meet. Returns false when they are parallel
	// or the crossing lies outside either segment; collinear overlapping
	// segments give a point of the overlap.
	bool intersectWith(const line2d& l, vector2d<T>& out) const
	{
		const f64 commonDenominator = static_cast<f64>(l.end.Y - l.start.Y) * (end.X - start.X) -
		                              static_cast<f64>(l.end.X - l.start.X) * (end.Y - start.Y);
		const f64 numeratorA = static_cast<f64>(l.end.X - l.start.X) * (start.Y - l.start.Y) -
		                       static_cast<f64>(l.end.Y - l.start.Y) * (start.X - l.start.X);
		const f64 numeratorB = static_cast<f64>(end.X - start.X) * (start.Y - l.start.Y) -
		                       static_cast<f64>(end.Y - start.Y) * (start.X - l.start.X);

		if (commonDenominator == 0.0)
		{
			if (numeratorA != 0.0 || numeratorB != 0.0)
				return false; // parallel, apart
			// Collinear: answer the first end point that lies on the other segment.
			if (l.isPointOnSegment(start))
				out = start;
			else if (l.isPointOnSegment(end))
				out = end;
			else if (isPointOnSegment(l.start))
				out = l.start;
			else
				return false;
			return true;
		}

		const f64 uA = numeratorA / commonDenominator;
		const f64 uB = numeratorB / commonDenominator;
		if (uA < 0.0 || uA > 1.0 || uB < 0.0 || uB > 1.0)
			return false;
		out.X = static_cast<T>(start.X + uA * (end.X - start.X));
		out.Y = static_cast<T>(start.Y + uA * (end.Y - start.Y));
		return true;
	}

	// Unit direction of the line.
	vector2d<T> getUnitVector() const
	{
		const f64 len = static_cast<f64>(getLength());
		if (len == 0.0)
			return vector2d<T>(0, 0);
		return vector2d<T>(static_cast<T>((end.X - start.X) / len), static_cast<T>((end.Y - start.Y) / len));
	}

	// Which side of the line a point lies: > 0 left, < 0 right, 0 on the line.
	T getPointOrientation(const vector2d<T>& p) const
	{
		return (end.X - start.X) * (p.Y - start.Y) - (p.X - start.X) * (end.Y - start.Y);
	}

	bool isPointOnLine(const vector2d<T>& p) const { return getPointOrientation(p) == 0; }

	// On the line and between its end points (both included).
	bool isPointOnSegment(const vector2d<T>& p) const
	{
		return isPointOnLine(p) && min_(start.X, end.X) <= p.X && p.X <= max_(start.X, end.X) &&
		       min_(start.Y, end.Y) <= p.Y && p.Y <= max_(start.Y, end.Y);
	}

	// Point of the segment closest to p.
	vector2d<T> getClosestPoint(const vector2d<T>& p) const
	{
		const vector2d<f64> c(static_cast<f64>(p.X - start.X), static_cast<f64>(p.Y - start.Y));
		const vector2d<f64> v(static_cast<f64>(end.X - start.X), static_cast<f64>(end.Y - start.Y));
		const f64 lenSq = v.X * v.X + v.Y * v.Y;
		if (lenSq == 0.0)
			return start;
		const f64 t = (v.X * c.X + v.Y * c.Y) / lenSq;
		if (t <= 0.0)
			return start;
		if (t >= 1.0)
			return end;
		return vector2d<T>(static_cast<T>(start.X + v.X * t), static_cast<T>(start.Y + v.Y * t));
	}

	vector2d<T> start;
	vector2d<T> end;
};

using line2df = line2d<f32>;
using line2di = line2d<s32>;
} // namespace zov::core
