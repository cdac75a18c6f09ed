#pragma once
// Records every polygon the physics world draws after a step, for the level
// editor's drawing of the ground; the other drawing calls do nothing.
#include <box2d/box2d.h>

#include <cstdint>

constexpr int kDebugPolygonCapacity = 1024;

// One recorded polygon: points packed x << 16 | y, both rounded unsigned.
struct DebugPolygonInfo
{
	std::uint32_t points[b2_maxPolygonVertices] = {};
	int count = 0;
};

extern DebugPolygonInfo g_debugDrawInfo[kDebugPolygonCapacity];
extern int g_totlePolygonCount;
// Set at the first physics step and never cleared: until then no contact is
// forwarded and nothing recorded.
extern bool g_vaildCallBack;

class DebugDraw : public b2Draw
{
public:
	DebugDraw() { SetFlags(e_shapeBit); }

	void DrawPolygon(const b2Vec2*, int32, const b2Color&) override {}
	void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
	void DrawCircle(const b2Vec2&, float, const b2Color&) override {}
	void DrawSolidCircle(const b2Vec2&, float, const b2Vec2&, const b2Color&) override {}
	void DrawSegment(const b2Vec2&, const b2Vec2&, const b2Color&) override {}
	void DrawTransform(const b2Transform&) override {}
	void DrawPoint(const b2Vec2&, float, const b2Color&) override {}

	static std::uint32_t Pack(float x, float y);
};
