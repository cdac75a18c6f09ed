#include "Game/LevelData/GroundPolygonCheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The physics engine's linear slop: how far a vertex must stay inside the other edges.
constexpr float kGroundPolygonSlop = 0.005f;
// 2 degrees: consecutive edges must turn at least this much.
constexpr float kGroundPolygonAngularSlop = 0.034906585f;
} // namespace

bool GroundPolygonCheck::IsConvex(const Vertex* vertices, int count)
{
	if (count < 3)
		return true;
	if (count > MaxVertices || !vertices)
		return false;

	// Unit outward normals of the edges (a zero edge keeps a zero normal).
	Vertex normals[MaxVertices];
	for (int i = 0; i < count; ++i)
	{
		const Vertex& a = vertices[i];
		const Vertex& b = vertices[(i + 1) % count];
		Vertex n{b.y - a.y, -(b.x - a.x)};
		const float length = std::sqrt(n.x * n.x + n.y * n.y);
		if (length >= FLT_EPSILON)
		{
			const float invLength = 1.0f / length;
			n.x *= invLength;
			n.y *= invLength;
		}
		normals[i] = n;
	}
	for (int i = 0; i < count; ++i)
	{
		const int next = (i + 1) % count;
		for (int k = 0; k < count; ++k)
		{
			if (k == i || k == next)
				continue;
			const float dx = vertices[k].x - vertices[i].x;
			const float dy = vertices[k].y - vertices[i].y;
			if (dx * normals[i].x + dy * normals[i].y > -kGroundPolygonSlop)
				return false;
		}
	}
	for (int i = 1; i < count; ++i)
	{
		const float cross =
		    std::clamp(normals[i - 1].x * normals[i].y - normals[i - 1].y * normals[i].x, -1.f, 1.f);
		if (std::asin(cross) < kGroundPolygonAngularSlop)
			return false;
	}
	return true;
}
