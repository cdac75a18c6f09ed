/*
 * Gives an actor a body of sensor shapes, keeping it in the actor's own m_pBody so that later
 * builders find and reuse it. A caller constructs the builder, tests it, adds shapes and then
 * finishes; the two static builders run that sequence for a single polygon.
 */
#include "AI/Framework/Kit/ActorSensorBody.h"

#include "AI/Framework/Actor.h"
#include "AI/Framework/Kit/SensorBody.h"
#include "Game/Physics/Box2DAdapter.h"

ActorSensorBody::ActorSensorBody(CActor& actor, b2World* world, float x, float y) : m_actor(actor)
{
	// An existing body is kept and stays where it is: x and y count only when a new one is made.
	if (!actor.m_pBody)
		actor.m_pBody = SensorBody::Create(world, x, y);
	m_body = actor.m_pBody;
}

ActorSensorBody::ActorSensorBody(CActor& actor, b2World* world)
    : ActorSensorBody(actor, world, actor.m_fPosX, actor.m_fPosY)
{
}

b2Fixture* ActorSensorBody::Add(const std::vector<b2Vec2>& points, unsigned short category, void* record)
{
	return SensorBody::AddPolygon(m_body, points, category, record);
}

b2Fixture* ActorSensorBody::AddBox(float w, float h, unsigned short category, void* record)
{
	return m_body ? SensorBody::AddBox(m_body, w, h, category, record) : nullptr;
}

void ActorSensorBody::Finish()
{
	FinishInPlace();
	// Naming the owner comes after the mass is set, and only here; FinishInPlace leaves the body
	// without one.
	if (m_body)
		box2d_adapter::SetBodyOwner(m_body, &m_actor);
}

void ActorSensorBody::FinishInPlace()
{
	if (m_body)
		box2d_adapter::SetMassFromShapes(m_body);
}

void ActorSensorBody::Build(CActor& actor, b2World* world, const std::vector<b2Vec2>& points,
                            unsigned short category)
{
	ActorSensorBody body(actor, world);
	if (!body)
		return;
	// The shape carries a pointer to the actor's own record, so later changes to that record show
	// through the shape.
	actor.m_ShapeProperties.owner = &actor;
	actor.m_pShape = body.Add(points, category, &actor.m_ShapeProperties);
	body.Finish();
}

void ActorSensorBody::BuildFromColBox(CActor& actor, b2World* world, unsigned short category, int dirMask,
                                      int value, Corners corners)
{
	if (!world)
		return;
	ActorSensorBody body(actor, world);
	if (!body)
		return;
	const zov::core::rect<int> box = actor.GetActorColBox();
	actor.m_ShapeProperties.dirMask = static_cast<std::uint16_t>(dirMask);
	actor.m_ShapeProperties.damage = static_cast<std::uint16_t>(value);
	// Build constructs a second builder, which picks up the body made above instead of making
	// another.
	Build(
	    actor, world,
	    corners(box.UpperLeftCorner.X, box.UpperLeftCorner.Y, box.LowerRightCorner.X, box.LowerRightCorner.Y),
	    category);
}
