#pragma once

// Plane as a normal and a distance: points p on it satisfy Normal.p + D = 0.
#include "core/vector3d.h"

namespace zov::core
{
// Where something lies relative to a plane.
enum EIntersectionRelation3D
{
	ISREL3D_FRONT = 0,
	ISREL3D_BACK,
	ISREL3D_PLANAR,
	ISREL3D_SPANNING,
	ISREL3D_CLIPPED
};

template <typename T>
class plane3d
{
public:
	// The plane y = 0 facing up; its distance is -0.
	plane3d() : Normal(0, 1, 0) { recalculateD(vector3d<T>(0, 0, 0)); }
	plane3d(const vector3d<T>& memberPoint, const vector3d<T>& normal) : Normal(normal)
	{
		recalculateD(memberPoint);
	}
	plane3d(T px, T py, T pz, T nx, T ny, T nz) : Normal(nx, ny, nz)
	{
		recalculateD(vector3d<T>(px, py, pz));
	}
	plane3d(const vector3d<T>& point1, const vector3d<T>& point2, const vector3d<T>& point3)
	{
		setPlane(point1, point2, point3);
	}
	plane3d(const vector3d<T>& normal, T d) : Normal(normal), D(d) {}

	bool operator==(const plane3d& o) const { return D == o.D && Normal == o.Normal; }
	bool operator!=(const plane3d& o) const { return !(*this == o); }

	void setPlane(const vector3d<T>& point, const vector3d<T>& nvector)
	{
		Normal = nvector;
		recalculateD(point);
	}
	void setPlane(const vector3d<T>& nvect, T d)
	{
		Normal = nvect;
		D = d;
	}
	// Plane through three points, normal by the right-hand rule, normalised.
	void setPlane(const vector3d<T>& point1, const vector3d<T>& point2, const vector3d<T>& point3)
	{
		Normal = (point2 - point1).crossProduct(point3 - point1);
		Normal.normalize();
		recalculateD(point1);
	}

	void recalculateD(const vector3d<T>& memberPoint) { D = -memberPoint.dotProduct(Normal); }

	vector3d<T> getMemberPoint() const { return Normal * -D; }

	// Signed distance (for a unit normal).
	T getDistanceTo(const vector3d<T>& point) const { return point.dotProduct(Normal) + D; }

	EIntersectionRelation3D classifyPointRelation(const vector3d<T>& point) const
	{
		const T d = Normal.dotProduct(point) + D;
		if (d < -static_cast<T>(ROUNDING_ERROR_f32))
			return ISREL3D_BACK;
		if (d > static_cast<T>(ROUNDING_ERROR_f32))
			return ISREL3D_FRONT;
		return ISREL3D_PLANAR;
	}

	// Crossing of the infinite line through linePoint along lineVect.
	bool getIntersectionWithLine(const vector3d<T>& linePoint, const vector3d<T>& lineVect,
	                             vector3d<T>& outIntersection) const
	{
		const T t2 = Normal.dotProduct(lineVect);
		if (t2 == 0)
			return false;
		const T t = -(Normal.dotProduct(linePoint) + D) / t2;
		outIntersection = linePoint + (lineVect * t);
		return true;
	}

	// Fraction along the segment from p1 to p2 where it meets the plane.
	f32 getKnownIntersectionWithLine(const vector3d<T>& linePoint1, const vector3d<T>& linePoint2) const
	{
		const vector3d<T> vect = linePoint2 - linePoint1;
		const T t2 = Normal.dotProduct(vect);
		return static_cast<f32>(-((Normal.dotProduct(linePoint1) + D) / t2));
	}

	// Crossing of the segment between the two points, end points included.
	bool getIntersectionWithLimitedLine(const vector3d<T>& linePoint1, const vector3d<T>& linePoint2,
	                                    vector3d<T>& outIntersection) const
	{
		return getIntersectionWithLine(linePoint1, linePoint2 - linePoint1, outIntersection) &&
		       outIntersection.isBetweenPoints(linePoint1, linePoint2);
	}

	bool existsIntersection(const plane3d& other) const
	{
		const vector3d<T> cross = other.Normal.crossProduct(Normal);
		return cross.getLength() > static_cast<T>(ROUNDING_ERROR_f32);
	}

	// The line where two planes meet, as a point and a direction.
	bool getIntersectionWithPlane(const plane3d& other, vector3d<T>& outLinePoint,
	                              vector3d<T>& outLineVect) const
	{
		const T fn00 = Normal.getLengthSQ();
		const T fn01 = Normal.dotProduct(other.Normal);
		const T fn11 = other.Normal.getLengthSQ();
		const f64 det = static_cast<f64>(fn00) * fn11 - static_cast<f64>(fn01) * fn01;
		if (std::fabs(det) < ROUNDING_ERROR_f64)
			return false;
		const f64 invdet = 1.0 / det;
		const f64 fc0 = (fn11 * -D + fn01 * other.D) * invdet;
		const f64 fc1 = (fn00 * -other.D + fn01 * D) * invdet;
		outLineVect = Normal.crossProduct(other.Normal);
		outLinePoint = Normal * static_cast<T>(fc0) + other.Normal * static_cast<T>(fc1);
		return true;
	}

	// The point where three planes meet.
	bool getIntersectionWithPlanes(const plane3d& o1, const plane3d& o2, vector3d<T>& outPoint) const
	{
		vector3d<T> linePoint, lineVect;
		if (getIntersectionWithPlane(o1, linePoint, lineVect))
			return o2.getIntersectionWithLine(linePoint, lineVect, outPoint);
		return false;
	}

	// Whether a surface with this normal faces away from the look direction.
	bool isFrontFacing(const vector3d<T>& lookDirection) const
	{
		return Normal.dotProduct(lookDirection) <= static_cast<T>(0);
	}

	vector3d<T> Normal;
	T D = 0;
};

using plane3df = plane3d<f32>;
using plane3di = plane3d<s32>;
} // namespace zov::core
