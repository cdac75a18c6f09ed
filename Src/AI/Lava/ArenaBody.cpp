/*
 * Hangs a sensor polygon on an actor, reusing a body it already has; m_pShape then points to the
 * polygon added last.
 */
#include "AI/Lava/ArenaBody.h"

#include "AI/Common/SensorBody.h"
#include "AI/Framework/Actor.h"
#include "Game/Physics/Box2DAdapter.h"

void ArenaBody::Build(CActor& actor, b2World* world, const std::vector<b2Vec2>& points,
                      unsigned short category)
{
	if (!actor.m_pBody)
		actor.m_pBody = SensorBody::Create(world, actor.m_fPosX, actor.m_fPosY);
	if (!actor.m_pBody)
		return;
	actor.m_ShapeProperties.owner = &actor;
	actor.m_pShape = SensorBody::AddPolygon(actor.m_pBody, points, category, &actor.m_ShapeProperties);
	// Mass comes from the shapes, so it follows AddPolygon.
	box2d_adapter::SetMassFromShapes(actor.m_pBody);
	box2d_adapter::SetUserData(actor.m_pBody, &actor);
}
