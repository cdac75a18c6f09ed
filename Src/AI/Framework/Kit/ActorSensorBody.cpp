#include "AI/Framework/Kit/ActorSensorBody.h"

#include "AI/Framework/Actor.h"
#include "AI/Framework/Kit/SensorBody.h"
#include "Game/Physics/Box2DAdapter.h"

void ActorSensorBody::Build(CActor& actor, b2World* world, const std::vector<b2Vec2>& points,
                            unsigned short category)
{
	if (!actor.m_pBody)
		actor.m_pBody = SensorBody::Create(world, actor.m_fPosX, actor.m_fPosY);
	if (!actor.m_pBody)
		return;
	actor.m_ShapeProperties.owner = &actor;
	actor.m_pShape = SensorBody::AddPolygon(actor.m_pBody, points, category, &actor.m_ShapeProperties);
	box2d_adapter::SetMassFromShapes(actor.m_pBody);
	box2d_adapter::SetBodyOwner(actor.m_pBody, &actor);
}

void ActorSensorBody::BuildFromColBox(CActor& actor, b2World* world, unsigned short category, int dirMask,
                                      int value, Corners corners)
{
	if (!world)
		return;
	if (!actor.m_pBody)
		actor.m_pBody = SensorBody::Create(world, actor.m_fPosX, actor.m_fPosY);
	if (!actor.m_pBody)
		return;
	const zov::core::rect<int> box = actor.GetActorColBox();
	actor.m_ShapeProperties.dirMask = static_cast<std::uint16_t>(dirMask);
	actor.m_ShapeProperties.damage = static_cast<std::uint16_t>(value);
	Build(
	    actor, world,
	    corners(box.UpperLeftCorner.X, box.UpperLeftCorner.Y, box.LowerRightCorner.X, box.LowerRightCorner.Y),
	    category);
}
