/*
 * Builds Box2D 2.4 worlds, fixtures and contact points from 2.0-style definitions. A definition is
 * turned into a temporary shape plus a fixture definition, and the body makes the fixture from
 * them. Owners and user records travel as plain pointers inside Box2D's integer user data, so the
 * adapter neither owns nor frees them. After stepping the world, a caller can collect the
 * penetrating points, which are worked out from the bodies' transforms at that moment.
 */
#include "Game/Physics/Box2DAdapter.h"

#include <cstdint>

void b2PolygonDef::SetAsBox(float hx, float hy)
{
	vertexCount = 4;
	// The corners run counter-clockwise with y up, as CreateShape's outward normals need. hx and
	// hy are half sizes: 2 and 1 give a box 4 wide and 2 high.
	vertices[0].Set(-hx, -hy);
	vertices[1].Set(hx, -hy);
	vertices[2].Set(hx, hy);
	vertices[3].Set(-hx, hy);
}

namespace box2d_adapter
{
namespace
{
b2FixtureDef FixtureDef(const b2ShapeDef& def, const b2Shape* shape)
{
	b2FixtureDef fd;
	fd.shape = shape;
	fd.userData.pointer = reinterpret_cast<uintptr_t>(def.userData);
	fd.friction = def.friction;
	fd.restitution = def.restitution;
	fd.density = def.density;
	fd.filter = def.filter;
	fd.isSensor = def.isSensor;
	return fd;
}

// The centroid of a polygon of area weighting, as Box2D computes it.
b2Vec2 Centroid(const b2Vec2* vs, int count)
{
	b2Vec2 c(0.f, 0.f);
	float area = 0.f;
	const b2Vec2 s = vs[0];
	const float inv3 = 1.f / 3.f;
	for (int i = 0; i < count; ++i)
	{
		// Splits the polygon into triangles fanning out from the first vertex and weights each
		// triangle's centroid by its signed area. The first and last passes add zero area. For a
		// box with half sizes 1, two triangles of area 2 sum to c = (4, 4); divided by area 4 and
		// shifted by s = (-1, -1), that gives (0, 0).
		const b2Vec2 e1 = vs[i] - s;
		const b2Vec2 e2 = (i + 1 < count ? vs[i + 1] : vs[0]) - s;
		const float a = 0.5f * b2Cross(e1, e2);
		area += a;
		c += a * inv3 * (e1 + e2);
	}
	// With zero area the division below would fail, so the first vertex stands in.
	if (area == 0.f)
		return s;
	return (1.f / area) * c + s;
}
} // namespace

b2World* CreateWorld(const b2AABB& /*worldBox*/, const b2Vec2& gravity, bool doSleep)
{
	auto* world = new b2World(gravity);
	world->SetAllowSleeping(doSleep);
	return world;
}

b2Fixture* CreateShape(b2Body* body, const b2PolygonDef& def)
{
	if (!body || def.vertexCount < 3 || def.vertexCount > b2_maxPolygonVertices)
		return nullptr;
	// Filled by hand: b2PolygonShape::Set would re-wind, reorder and weld.
	b2PolygonShape poly;
	poly.m_count = def.vertexCount;
	for (int i = 0; i < def.vertexCount; ++i)
		poly.m_vertices[i] = def.vertices[i];
	for (int i = 0; i < def.vertexCount; ++i)
	{
		const b2Vec2 edge = poly.m_vertices[(i + 1) % def.vertexCount] - poly.m_vertices[i];
		// Crossing with 1 turns the edge a quarter clockwise, which points outward for
		// counter-clockwise vertices: a bottom edge (2, 0) becomes (0, -2), then (0, -1).
		// Clockwise input would give inward normals.
		b2Vec2 n = b2Cross(edge, 1.f);
		n.Normalize();
		poly.m_normals[i] = n;
	}
	poly.m_centroid = Centroid(poly.m_vertices, def.vertexCount);
	poly.m_radius = 0.f;
	const b2FixtureDef fd = FixtureDef(def, &poly);
	// CreateFixture clones the shape, so the local polygon may go out of scope.
	return body->CreateFixture(&fd);
}

b2Fixture* CreateShape(b2Body* body, const b2CircleDef& def)
{
	if (!body)
		return nullptr;
	b2CircleShape circle;
	circle.m_p = def.localPosition;
	circle.m_radius = def.radius;
	const b2FixtureDef fd = FixtureDef(def, &circle);
	return body->CreateFixture(&fd);
}

void DestroyShape(b2Body* body, b2Fixture* shape)
{
	if (body && shape)
		body->DestroyFixture(shape);
}

void* GetUserData(const b2Fixture* shape)
{
	return shape ? reinterpret_cast<void*>(const_cast<b2Fixture*>(shape)->GetUserData().pointer) : nullptr;
}

IBodyOwner* GetBodyOwner(const b2Body* body)
{
	return body ? reinterpret_cast<IBodyOwner*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

void SetBodyOwner(b2Body* body, IBodyOwner* owner)
{
	if (body)
		body->GetUserData().pointer = reinterpret_cast<uintptr_t>(owner);
}

void SetXForm(b2Body* body, const b2Vec2& position, float angle)
{
	body->SetTransform(position, angle);
}

void SetMassFromShapes(b2Body* body)
{
	// ResetMassData adds up fixture masses only for a dynamic body, so the type comes first. The
	// explicit reset still matters when the body was already dynamic, as SetType then returns
	// early.
	body->SetType(b2_dynamicBody);
	body->ResetMassData();
}

int GetVertices(const b2Fixture* shape, b2Vec2* out)
{
	if (!shape || shape->GetType() != b2Shape::e_polygon)
		return 0;
	const auto* poly = static_cast<const b2PolygonShape*>(shape->GetShape());
	// The caller's array needs room for every vertex, up to b2_maxPolygonVertices.
	for (int i = 0; i < poly->m_count; ++i)
		out[i] = poly->m_vertices[i];
	return poly->m_count;
}

void Step(b2World* world, float seconds, int velocityIterations, int positionIterations)
{
	world->Step(seconds, velocityIterations, positionIterations);
	world->DebugDraw();
}

void CollectPenetratingPoints(b2World* world, std::vector<b2ContactPoint>& out)
{
	for (b2Contact* c = world->GetContactList(); c; c = c->GetNext())
	{
		if (!c->IsTouching())
			continue;
		b2Fixture* fa = c->GetFixtureA();
		b2Fixture* fb = c->GetFixtureB();
		const b2Transform& xfA = fa->GetBody()->GetTransform();
		const b2Transform& xfB = fb->GetBody()->GetTransform();
		b2Manifold manifold;
		// The touching flag dates from the last contact update, while this uses the current
		// transforms, so a touching contact may still yield no points.
		c->Evaluate(&manifold, xfA, xfB);
		if (manifold.pointCount == 0)
			continue;
		b2WorldManifold wm;
		wm.Initialize(&manifold, xfA, fa->GetShape()->m_radius, xfB, fb->GetShape()->m_radius);
		for (int i = 0; i < manifold.pointCount; ++i)
		{
			// Written as a negation so that a NaN separation is skipped along with zero and
			// positive ones.
			if (!(wm.separations[i] < 0.f))
				continue;
			b2ContactPoint p;
			p.shape1 = fa;
			p.shape2 = fb;
			p.position = wm.points[i];
			p.normal = wm.normal;
			p.separation = wm.separations[i];
			// Velocity of shape2 relative to shape1 at the point; as the normal runs from shape1
			// to shape2, a negative component along it means they are closing in.
			p.velocity = fb->GetBody()->GetLinearVelocityFromWorldPoint(p.position) -
			             fa->GetBody()->GetLinearVelocityFromWorldPoint(p.position);
			p.friction = c->GetFriction();
			p.restitution = c->GetRestitution();
			p.id = manifold.points[i].id;
			out.push_back(p);
		}
	}
}
} // namespace box2d_adapter
