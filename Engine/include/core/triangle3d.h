#pragma once

// 3D triangle of three corner points.
#include "core/aabbox3d.h"
#include "core/line3d.h"
#include "core/plane3d.h"

namespace zov::core
{
template <typename T>
class triangle3d
{
public:
	constexpr triangle3d() = default;
	constexpr triangle3d(const vector3d<T>& v1, const vector3d<T>& v2, const vector3d<T>& v3)
	    : pointA(v1), pointB(v2), pointC(v3)
	{
	}

	bool operator==(const triangle3d& o) const
	{
		return o.pointA == pointA && o.pointB == pointB && o.pointC == pointC;
	}
	bool operator!=(const triangle3d& o) const { return !(*this == o); }

	void set(const vector3d<T>& a, const vector3d<T>& b, const vector3d<T>& c)
	{
		pointA = a;
		pointB = b;
		pointC = c;
	}

	bool isTotalInsideBox(const aabbox3d<T>& box) const
	{
		return box.isPointInside(pointA) && box.isPointInside(pointB) && box.isPointInside(pointC);
	}

	// Point of the triangle's edges closest to p (p is assumed to lie outside).
	vector3d<T> closestPointOnTriangle(const vector3d<T>& p) const
	{
		const vector3d<T> rab = line3d<T>(pointA, pointB).getClosestPoint(p);
		const vector3d<T> rbc = line3d<T>(pointB, pointC).getClosestPoint(p);
		const vector3d<T> rca = line3d<T>(pointC, pointA).getClosestPoint(p);
		const T d1 = rab.getDistanceFromSQ(p);
		const T d2 = rbc.getDistanceFromSQ(p);
		const T d3 = rca.getDistanceFromSQ(p);
		if (d1 < d2)
			return d1 < d3 ? rab : rca;
		return d2 < d3 ? rbc : rca;
	}

	// For a point in the triangle's plane: whether it lies inside (edges included).
	bool isPointInside(const vector3d<T>& p) const
	{
		return isOnSameSide(p, pointA, pointB, pointC) && isOnSameSide(p, pointB, pointA, pointC) &&
		       isOnSameSide(p, pointC, pointA, pointB);
	}

	// Barycentric form of isPointInside; also for points in the plane only.
	bool isPointInsideFast(const vector3d<T>& p) const
	{
		const vector3d<T> a = pointC - pointA;
		const vector3d<T> b = pointB - pointA;
		const vector3d<T> c = p - pointA;

		const f64 dotAA = a.dotProduct(a);
		const f64 dotAB = a.dotProduct(b);
		const f64 dotAC = a.dotProduct(c);
		const f64 dotBB = b.dotProduct(b);
		const f64 dotBC = b.dotProduct(c);

		const f64 denom = dotAA * dotBB - dotAB * dotAB;
		if (denom == 0.0)
			return false;
		const f64 invDenom = 1.0 / denom;
		const f64 u = (dotBB * dotAC - dotAB * dotBC) * invDenom;
		const f64 v = (dotAA * dotBC - dotAB * dotAC) * invDenom;
		return u >= -ROUNDING_ERROR_f64 && v >= -ROUNDING_ERROR_f64 && u + v <= 1.0 + ROUNDING_ERROR_f64;
	}

	bool getIntersectionWithLimitedLine(const line3d<T>& line, vector3d<T>& outIntersection) const
	{
		return getIntersectionWithLine(line.start, line.getVector(), outIntersection) &&
		       outIntersection.isBetweenPoints(line.start, line.end);
	}

	// Crossing of the infinite line with the triangle.
	bool getIntersectionWithLine(const vector3d<T>& linePoint, const vector3d<T>& lineVect,
	                             vector3d<T>& outIntersection) const
	{
		if (getIntersectionOfPlaneWithLine(linePoint, lineVect, outIntersection))
			return isPointInside(outIntersection);
		return false;
	}

	// Crossing of the infinite line with the triangle's plane.
	bool getIntersectionOfPlaneWithLine(const vector3d<T>& linePoint, const vector3d<T>& lineVect,
	                                    vector3d<T>& outIntersection) const
	{
		const vector3d<T> normal = getNormal().normalize();
		const T t2 = normal.dotProduct(lineVect);
		if (iszero(t2))
			return false;
		const T d = pointA.dotProduct(normal);
		const T t = -(normal.dotProduct(linePoint) - d) / t2;
		outIntersection = linePoint + (lineVect * t);
		return true;
	}

	// Not normalised; right-hand rule over A, B, C.
	vector3d<T> getNormal() const { return (pointB - pointA).crossProduct(pointC - pointA); }

	// Whether the triangle faces against the look direction.
	bool isFrontFacing(const vector3d<T>& lookDirection) const
	{
		const vector3d<T> n = getNormal().normalize();
		return n.dotProduct(lookDirection) <= 0;
	}

	plane3d<T> getPlane() const { return plane3d<T>(pointA, pointB, pointC); }

	T getArea() const
	{
		return (pointB - pointA).crossProduct(pointC - pointA).getLength() * static_cast<T>(0.5);
	}

	vector3d<T> pointA;
	vector3d<T> pointB;
	vector3d<T> pointC;

private:
	// Whether p1 and p2 lie on the same side of the line a-b (or on it).
	static bool isOnSameSide(const vector3d<T>& p1, const vector3d<T>& p2, const vector3d<T>& a,
	                         const vector3d<T>& b)
	{
		const vector3d<T> bminusa = b - a;
		const vector3d<T> cp1 = bminusa.crossProduct(p1 - a);
		const vector3d<T> cp2 = bminusa.crossProduct(p2 - a);
		return cp1.dotProduct(cp2) >= 0;
	}
};

using triangle3df = triangle3d<f32>;
using triangle3di = triangle3d<s32>;
} // namespace zov::core
