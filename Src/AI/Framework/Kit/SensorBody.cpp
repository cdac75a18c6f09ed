/*
 * Builds bodies and sensor polygons through Box2D. Boxes become four-point polygons, and polygons
 * are checked for size and area before their points are copied into the shape definition in the
 * winding Box2D wants.
 */
#include "AI/Framework/Kit/SensorBody.h"

#include "Common/ErrorLog.h"
#include "Game/Physics/Box2DAdapter.h"

#include <cmath>

namespace
{
// The shoelace sum: its size is twice the area and its sign tells the winding. A 40 x 20 box
// listed as AddBox lists it gives +1600. No points give 0.
float TwiceArea(const std::vector<b2Vec2>& p)
{
	float a = 0.f;
	for (std::size_t i = 0; i < p.size(); ++i)
	{
		const b2Vec2& u = p[i];
		// The index wraps so that the last point joins the first.
		const b2Vec2& v = p[(i + 1) % p.size()];
		a += u.x * v.y - v.x * u.y;
	}
	return a;
}
} // namespace

b2Body* SensorBody::Create(b2World* world, float x, float y)
{
	if (!world)
		return nullptr;
	b2BodyDef bd;
	bd.fixedRotation = true;
	bd.bullet = true;
	bd.linearDamping = 0.f;
	bd.position.Set(x, y);
	return world->CreateBody(&bd);
}

b2Fixture* SensorBody::AddPolygon(b2Body* body, const std::vector<b2Vec2>& points, unsigned short category,
                                  void* userData)
{
	if (!body)
		return nullptr;
	const float area = TwiceArea(points);
	// The upper bound also protects the definition's fixed vertex array, which the loop below
	// fills.
	if (points.size() < 3 || points.size() > b2_maxPolygonVertices || std::fabs(area) < 1e-3f)
	{
		LogError("ground shape of category 0x%x without area: no shape", unsigned(category));
		return nullptr;
	}
	b2PolygonDef def;
	def.vertexCount = int32(points.size());
	// Counter-clockwise in Box2D's sense whichever way round they came.
	for (std::size_t i = 0; i < points.size(); ++i)
		def.vertices[i] = area > 0.f ? points[i] : points[points.size() - 1 - i];
	def.isSensor = true;
	def.density = 1.f;
	def.filter.categoryBits = category;
	def.userData = userData;
	return box2d_adapter::CreateShape(body, def);
}

b2Fixture* SensorBody::AddBox(b2Body* body, float w, float h, unsigned short category, void* userData)
{
	// Written as a negated test so that a NaN size is refused too.
	if (!(w > 0.f && h > 0.f))
	{
		LogError("ground box %g x %g of category 0x%x: no shape", double(w), double(h), unsigned(category));
		return nullptr;
	}
	return AddPolygon(body, {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}, category,
	                  userData);
}
