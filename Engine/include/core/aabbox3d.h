#pragma once

// Axis-aligned 3D box: minimum corner, then maximum corner. Nothing marks a box
// as empty: a box reset to a point contains that point.
#include "core/line3d.h"
#include "core/plane3d.h"

namespace zov::core
{
template <typename T>
class aabbox3d
{
public:
	constexpr aabbox3d() : MinEdge(-1, -1, -1), MaxEdge(1, 1, 1) {}
	constexpr aabbox3d(const vector3d<T>& min, const vector3d<T>& max) : MinEdge(min), MaxEdge(max) {}
	explicit constexpr aabbox3d(const vector3d<T>& init) : MinEdge(init), MaxEdge(init) {}
	constexpr aabbox3d(T minx, T miny, T minz, T maxx, T maxy, T maxz)
	    : MinEdge(minx, miny, minz), MaxEdge(maxx, maxy, maxz)
	{
	}

	bool operator==(const aabbox3d& o) const { return MinEdge == o.MinEdge && MaxEdge == o.MaxEdge; }
	bool operator!=(const aabbox3d& o) const { return !(*this == o); }

	void reset(T x, T y, T z)
	{
		MaxEdge.set(x, y, z);
		MinEdge = MaxEdge;
	}
	void reset(const aabbox3d& initValue) { *this = initValue; }
	void reset(const vector3d<T>& initValue)
	{
		MaxEdge = initValue;
		MinEdge = initValue;
	}

	// Grows the maximum corner first, then shrinks the minimum corner.
	void addInternalPoint(T x, T y, T z)
	{
		if (x > MaxEdge.X)
			MaxEdge.X = x;
		if (y > MaxEdge.Y)
			MaxEdge.Y = y;
		if (z > MaxEdge.Z)
			MaxEdge.Z = z;

		if (x < MinEdge.X)
			MinEdge.X = x;
		if (y < MinEdge.Y)
			MinEdge.Y = y;
		if (z < MinEdge.Z)
			MinEdge.Z = z;
	}
	void addInternalPoint(const vector3d<T>& p) { addInternalPoint(p.X, p.Y, p.Z); }

	// Adds the other box's maximum corner, then its minimum corner.
	void addInternalBox(const aabbox3d& b)
	{
		addInternalPoint(b.MaxEdge);
		addInternalPoint(b.MinEdge);
	}

	// Both edges inclusive.
	bool isPointInside(const vector3d<T>& p) const
	{
		return p.X >= MinEdge.X && p.X <= MaxEdge.X && p.Y >= MinEdge.Y && p.Y <= MaxEdge.Y &&
		       p.Z >= MinEdge.Z && p.Z <= MaxEdge.Z;
	}

	// Both edges exclusive.
	bool isPointTotalInside(const vector3d<T>& p) const
	{
		return p.X > MinEdge.X && p.X < MaxEdge.X && p.Y > MinEdge.Y && p.Y < MaxEdge.Y && p.Z > MinEdge.Z &&
		       p.Z < MaxEdge.Z;
	}

	// Touching boxes count as intersecting.
	bool intersectsWithBox(const aabbox3d& o) const
	{
		return MinEdge.X <= o.MaxEdge.X && MinEdge.Y <= o.MaxEdge.Y && MinEdge.Z <= o.MaxEdge.Z &&
		       MaxEdge.X >= o.MinEdge.X && MaxEdge.Y >= o.MinEdge.Y && MaxEdge.Z >= o.MinEdge.Z;
	}

	// Whether this box lies completely inside the other one.
	bool isFullInside(const aabbox3d& o) const
	{
		return MinEdge.X >= o.MinEdge.X && MinEdge.Y >= o.MinEdge.Y && MinEdge.Z >= o.MinEdge.Z &&
		       MaxEdge.X <= o.MaxEdge.X && MaxEdge.Y <= o.MaxEdge.Y && MaxEdge.Z <= o.MaxEdge.Z;
	}

	bool intersectsWithLine(const line3d<T>& line) const
	{
		return intersectsWithLine(line.getMiddle(), line.getVector().normalize(),
		                          static_cast<T>(line.getLength() * 0.5));
	}

	// Segment given by its middle, unit direction and half length (separating axis test).
	bool intersectsWithLine(const vector3d<T>& linemiddle, const vector3d<T>& linevect, T halflength) const
	{
		const vector3d<T> e = getExtent() * static_cast<T>(0.5);
		const vector3d<T> t = getCenter() - linemiddle;

		if (abs_(t.X) > e.X + halflength * abs_(linevect.X) ||
		    abs_(t.Y) > e.Y + halflength * abs_(linevect.Y) ||
		    abs_(t.Z) > e.Z + halflength * abs_(linevect.Z))
			return false;

		T r = e.Y * abs_(linevect.Z) + e.Z * abs_(linevect.Y);
		if (abs_(t.Y * linevect.Z - t.Z * linevect.Y) > r)
			return false;
		r = e.X * abs_(linevect.Z) + e.Z * abs_(linevect.X);
		if (abs_(t.Z * linevect.X - t.X * linevect.Z) > r)
			return false;
		r = e.X * abs_(linevect.Y) + e.Y * abs_(linevect.X);
		if (abs_(t.X * linevect.Y - t.Y * linevect.X) > r)
			return false;
		return true;
	}

	// Which side of the plane the box lies on, or ISREL3D_CLIPPED when it is cut.
	EIntersectionRelation3D classifyPlaneRelation(const plane3d<T>& plane) const
	{
		vector3d<T> nearPoint(MaxEdge);
		vector3d<T> farPoint(MinEdge);
		if (plane.Normal.X > 0)
		{
			nearPoint.X = MinEdge.X;
			farPoint.X = MaxEdge.X;
		}
		if (plane.Normal.Y > 0)
		{
			nearPoint.Y = MinEdge.Y;
			farPoint.Y = MaxEdge.Y;
		}
		if (plane.Normal.Z > 0)
		{
			nearPoint.Z = MinEdge.Z;
			farPoint.Z = MaxEdge.Z;
		}
		if (plane.Normal.dotProduct(nearPoint) + plane.D > 0)
			return ISREL3D_FRONT;
		if (plane.Normal.dotProduct(farPoint) + plane.D > 0)
			return ISREL3D_CLIPPED;
		return ISREL3D_BACK;
	}

	vector3d<T> getCenter() const { return (MinEdge + MaxEdge) / static_cast<T>(2); }
	vector3d<T> getExtent() const { return MaxEdge - MinEdge; }

	// The eight corners, from the centre c and d = c - max as c + d (minimum) or
	// c - d (maximum) per axis: index bit 4 picks max X, bit 1 max Y, bit 2 max Z.
	//   0 (min,min,min) 1 (min,max,min) 2 (min,min,max) 3 (min,max,max)
	//   4 (max,min,min) 5 (max,max,min) 6 (max,min,max) 7 (max,max,max)
	void getEdges(vector3d<T>* edges) const
	{
		const vector3d<T> middle = getCenter();
		const vector3d<T> diag = middle - MaxEdge;
		for (u32 i = 0; i < 8; ++i)
			edges[i].set((i & 4) ? middle.X - diag.X : middle.X + diag.X,
			             (i & 1) ? middle.Y - diag.Y : middle.Y + diag.Y,
			             (i & 2) ? middle.Z - diag.Z : middle.Z + diag.Z);
	}

	bool isEmpty() const { return MinEdge == MaxEdge; }

	T getVolume() const
	{
		const vector3d<T> e = getExtent();
		return e.X * e.Y * e.Z;
	}

	T getArea() const
	{
		const vector3d<T> e = getExtent();
		return 2 * (e.X * e.Y + e.X * e.Z + e.Y * e.Z);
	}

	// Swaps coordinates so that every minimum is at most its maximum.
	void repair()
	{
		if (MinEdge.X > MaxEdge.X)
			core::swap(MinEdge.X, MaxEdge.X);
		if (MinEdge.Y > MaxEdge.Y)
			core::swap(MinEdge.Y, MaxEdge.Y);
		if (MinEdge.Z > MaxEdge.Z)
			core::swap(MinEdge.Z, MaxEdge.Z);
	}

	// d = 1 gives this box, d = 0 the other one.
	aabbox3d getInterpolated(const aabbox3d& other, f32 d) const
	{
		const f32 inv = 1.0f - d;
		return aabbox3d((other.MinEdge * inv) + (MinEdge * d), (other.MaxEdge * inv) + (MaxEdge * d));
	}

	vector3d<T> MinEdge;
	vector3d<T> MaxEdge;
};

using aabbox3df = aabbox3d<f32>;
using aabbox3di = aabbox3d<s32>;
} // namespace zov::core
