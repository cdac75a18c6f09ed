#pragma once
// The game's actors and ground were written against the Box2D 2.0 interface;
// this adapter maps that interface onto the installed Box2D 2.4. A 2.0 shape
// is a 2.4 fixture (it carries the filter, the sensor flag, the user record
// and the body), so `b2Fixture*` stands wherever 2.0 passed a `b2Shape*`.
#include <box2d/box2d.h>

#include <vector>

class IBodyOwner;

// 2.0's common shape definition fields, with 2.0's defaults.
struct b2ShapeDef
{
	void* userData = nullptr;
	float friction = 0.2f;
	float restitution = 0.f;
	float density = 0.f;
	b2Filter filter;
	bool isSensor = false;
};

// A convex polygon as given: counter-clockwise (y up), 3 to 8 vertices.
struct b2PolygonDef : b2ShapeDef
{
	b2Vec2 vertices[b2_maxPolygonVertices];
	int32 vertexCount = 0;

	void SetAsBox(float hx, float hy);
};

struct b2CircleDef : b2ShapeDef
{
	b2Vec2 localPosition{0.f, 0.f};
	float radius = 1.f;
};

// One penetrating point of a contact, as 2.0's listener received it.
struct b2ContactPoint
{
	b2Fixture* shape1 = nullptr;
	b2Fixture* shape2 = nullptr;
	b2Vec2 position{0.f, 0.f};
	b2Vec2 velocity{0.f, 0.f};
	// From shape1 towards shape2.
	b2Vec2 normal{0.f, 0.f};
	float separation = 0.f;
	float friction = 0.f;
	float restitution = 0.f;
	b2ContactID id{};
};

namespace box2d_adapter
{
// 2.0 took a world box (2.4 has none: dropped) and a sleep switch.
b2World* CreateWorld(const b2AABB& worldBox, const b2Vec2& gravity, bool doSleep);

// Shapes become fixtures. The polygon keeps its vertices in the given order
// (normals and centroid computed from them, radius 0); callers check it
// first with Physics::TestIsContex. Null for a polygon outside 3..8 vertices.
b2Fixture* CreateShape(b2Body* body, const b2PolygonDef& def);
b2Fixture* CreateShape(b2Body* body, const b2CircleDef& def);
void DestroyShape(b2Body* body, b2Fixture* shape);

// The user record a shape was created with.
void* GetUserData(const b2Fixture* shape);
// The owner a body was given: the physics step places the body where it says.
IBodyOwner* GetBodyOwner(const b2Body* body);
void SetBodyOwner(b2Body* body, IBodyOwner* owner);

// 2.0's SetXForm.
void SetXForm(b2Body* body, const b2Vec2& position, float angle);
// 2.0 made a body with mass from its shapes a dynamic one.
void SetMassFromShapes(b2Body* body);

// The polygon vertices of a shape in body coordinates; 0 for other shapes.
int GetVertices(const b2Fixture* shape, b2Vec2* out);

// A 2.0 step: the world step, then the debug drawing of every shape.
void Step(b2World* world, float seconds, int velocityIterations, int positionIterations);

// 2.4 keeps no manifold for sensors: every touching contact's manifold is
// computed at the bodies' current transforms and its points with negative
// separation appended to out, fixture A as shape1.
void CollectPenetratingPoints(b2World* world, std::vector<b2ContactPoint>& out);
} // namespace box2d_adapter
