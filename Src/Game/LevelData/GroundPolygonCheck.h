#pragma once
// Whether a ground polygon is one the physics world takes: convex, every
// vertex clear of the other edges by the physics engine's slop, each corner
// turning by at least 2 degrees. The level compiler refuses a map polygon
// that fails; the editor refuses to drag a vertex where it would fail.
class GroundPolygonCheck
{
public:
	// The physics world's most vertices of one polygon.
	static constexpr int MaxVertices = 8;

	struct Vertex
	{
		float x;
		float y;
	};

	// True for fewer than 3 vertices; false for more than MaxVertices.
	static bool IsConvex(const Vertex* vertices, int count);
};
