/*
 * Gives an actor a sensor polygon shaped by its collision box, and does nothing without a world.
 */
#include "AI/Lab/LabSensorBody.h"

#include "AI/Common/SensorBody.h"
#include "Game/Physics/Box2DAdapter.h"

void LabSensorBody::Build(CActor& actor, b2World* world, b2Body*& body, b2Fixture*& shape,
                          ShapeProperties& props, unsigned short category, int dirMask, int value,
                          Corners corners)
{
	if (!world)
		return;
	// An existing body is reused and gains a further polygon with each call.
	if (!body)
		body = SensorBody::Create(world, actor.GetX(), actor.GetY());
	if (!body)
		return;
	// The box is relative to the actor, which fits a body created at the actor's place.
	const zov::core::rect<int> box = actor.GetActorColBox();
	props.owner = &actor;
	props.dirMask = static_cast<std::uint16_t>(dirMask);
	props.damage = static_cast<std::uint16_t>(value);
	shape = SensorBody::AddPolygon(
	    body,
	    corners(box.UpperLeftCorner.X, box.UpperLeftCorner.Y, box.LowerRightCorner.X, box.LowerRightCorner.Y),
	    category, &props);
	box2d_adapter::SetMassFromShapes(body);
	box2d_adapter::SetUserData(body, &actor);
}
