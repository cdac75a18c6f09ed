/*
 * Fills a fixed array with the outlines Box2D draws, each vertex packed into one 32-bit word;
 * Physics sets the count back to zero before each step.
 */
#include "Game/Physics/DebugDraw.h"

DebugPolygonInfo g_debugDrawInfo[kDebugPolygonCapacity];
int g_totlePolygonCount = 0;
bool g_vaildCallBack = false;

std::uint32_t DebugDraw::Pack(float x, float y)
{
	// Adding 0.5 before the cut to int rounds: x 2.6 becomes 3, and with y 1.2 the word is 3 << 16
	// | 1.
	const auto ux = static_cast<std::uint16_t>(static_cast<std::uint32_t>(static_cast<int>(x + 0.5f)));
	const auto uy = static_cast<std::uint16_t>(static_cast<std::uint32_t>(static_cast<int>(y + 0.5f)));
	return (static_cast<std::uint32_t>(ux) << 16) | uy;
}

void DebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color&)
{
	// The record never grows past its capacity; further polygons are not kept.
	if (!g_vaildCallBack || g_totlePolygonCount >= kDebugPolygonCapacity)
		return;
	DebugPolygonInfo& e = g_debugDrawInfo[g_totlePolygonCount++];
	e.count = vertexCount < b2_maxPolygonVertices ? vertexCount : b2_maxPolygonVertices;
	for (int i = 0; i < e.count; ++i)
		e.points[i] = Pack(vertices[i].x, vertices[i].y);
}
