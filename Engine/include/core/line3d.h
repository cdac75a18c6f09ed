#pragma once

// 3D line segment from a start to an end point.
#include "core/vector3d.h"

namespace zov::core
{
template <typename T>
class line3d
{
public:
	constexpr line3d() : start(0, 0, 0), end(1, 1, 1) {}
	constexpr line3d(T xa, T ya, T za, T xb, T yb, T zb) : start(xa, ya, za), end(xb, yb, zb) {}
	constexpr line3d(const vector3d<T>& s, const vector3d<T>& e) : start(s), end(e) {}

	line3d operator+(const vector3d<T>& p) const { return line3d(start + p, end + p); }
	line3d& operator+=(const vector3d<T>& p)
	{
		start += p;
		end += p;
		return *this;
	}
	line3d operator-(const vector3d<T>& p) const { return line3d(start - p, end - p); }
	line3d& operator-=(const vector3d<T>& p)
	{
		start -= p;
		end -= p;
		return *this;
	}

	bool operator==(const line3d& o) const
	{
		return (start == o.start && end == o.end) || (end == o.start && start == o.end);
	}
	bool operator!=(const line3d& o) const { return !(*this == o); }

	void setLine(T xa, T ya, T za, T xb, T yb, T zb)
	{
		start.set(xa, ya, za);
		end.set(xb, yb, zb);
	}
	void setLine(const vector3d<T>& s, const vector3d<T>& e)
	{
		start = s;
		end = e;
	}

	T getLength() const { return start.getDistanceFrom(end); }
	T getLengthSQ() const { return start.getDistanceFromSQ(end); }
	vector3d<T> getMiddle() const { return (start + end) / static_cast<T>(2); }
	vector3d<T> getVector() const { return end - start; }

	// For a point known to be on the line: whether it lies between the end points.
	bool isPointBetweenStartAndEnd(const vector3d<T>& point) const
	{
		return point.isBetweenPoints(start, end);
	}

	// Point of the segment closest to p.
	vector3d<T> getClosestPoint(const vector3d<T>& point) const
	{
		const vector3d<T> c = point - start;
		vector3d<T> v = end - start;
		const T d = v.getLength();
		if (d == 0)
			return start;
		v /= d;
		const T t = v.dotProduct(c);
		if (t < 0)
			return start;
		if (t > d)
			return end;
		v *= t;
		return start + v;
	}

	// Distance along the line's direction to the nearer crossing with a sphere,
	// or false when the line misses it.
	bool getIntersectionWithSphere(const vector3d<T>& sphereOrigin, T sphereRadius, f64& outDistance) const
	{
		const vector3d<T> q = sphereOrigin - start;
		const T c = q.getLength();
		const T v = q.dotProduct(getVector().normalize());
		const T d = sphereRadius * sphereRadius - (c * c - v * v);
		if (d < 0)
			return false;
		outDistance = v - std::sqrt(static_cast<f64>(d));
		return true;
	}

	vector3d<T> start;
	vector3d<T> end;
};

using line3df = line3d<f32>;
using line3di = line3d<s32>;
} // namespace zov::core
