/*
 * Ties an actor to a Box2D body whose user data, like that of its shape, leads back to the actor.
 * DestroyPhysics has to run before the actor is deleted, as the destructor frees only the shape
 * definition.
 */
#include "AI/Actor.h"

#include "Game/Box2DAdapter.h"

CActor::CActor()
{
	m_ShapeProperties.owner = this;
	m_ShapeProperties.dirMask = 0;
}

CActor::~CActor()
{
	delete m_pShapeDef;
}

void CActor::CreatePhysics(b2World* world)
{
	if (!world)
		return;
	if (!m_pBody)
	{
		b2BodyDef bd;
		bd.fixedRotation = true;
		bd.bullet = true;
		bd.position.Set(m_x, m_y);
		m_pBody = world->CreateBody(&bd);
	}
	// The definition outlives DestroyPhysics and serves the next body.
	if (!m_pShapeDef)
	{
		m_pShapeDef = new b2CircleDef();
		m_pShapeDef->radius = 20.f;
		m_pShapeDef->localPosition.Set(0.f, -12.f);
		m_pShapeDef->density = 1.f;
		// A sensor reports contacts but pushes nothing away.
		m_pShapeDef->isSensor = true;
	}
	m_ShapeProperties.owner = this;
	m_ShapeProperties.dirMask = 0;
	m_ShapeProperties.damage = 0;
	m_pShapeDef->userData = &m_ShapeProperties;
	m_pShape = box2d_adapter::CreateShape(m_pBody, *m_pShapeDef);
	box2d_adapter::SetMassFromShapes(m_pBody);
	box2d_adapter::SetUserData(m_pBody, this);
}

void CActor::DestroyPhysics(b2World* world)
{
	// The body's shapes go with it, so m_pShape must not be used afterwards.
	if (world && m_pBody)
		world->DestroyBody(m_pBody);
	m_pBody = nullptr;
}

zov::core::vector2df CActor::GetKeyPoint(int /*lineType*/)
{
	return GetWorldPos();
}

zov::core::vector2df CActor::ConvertKeyPoint2ActorPoint(int /*lineType*/, const zov::core::vector2df& point)
{
	return point;
}

zov::core::rect<int> CActor::GetActorColBoxInWorld()
{
	// The casts cut towards zero: -3.7 becomes -3.
	return m_colBox + zov::core::vector2d<int>(static_cast<int>(m_x), static_cast<int>(m_y));
}

void CActor::SetPosition(float x, float y, float z)
{
	m_x = x;
	m_y = y;
	m_z = z;
}
