#include "AI/Common/CLucencyWall.h"

#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/Kit/SensorBody.h"
#include "Game/Physics/Box2DAdapter.h"

bool CLucencyWall::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	m_fWidth = record.words[kWordWidth];
	m_fHeight = record.words[kWordHeight];
	m_nAutoAimingMask = 0;
	m_V = m_A = {};
	return true;
}

void CLucencyWall::CreatePhysics(b2World* world)
{
	if (!m_pBody)
		m_pBody = SensorBody::Create(world, m_fPosX, m_fPosY);
	if (!m_pBody)
		return;
	m_ShapeProperties = {this, 0, 0};
	m_pShape =
	    SensorBody::AddBox(m_pBody, m_fWidth, m_fHeight, GroundKind::InvisibleWall, &m_ShapeProperties);
	box2d_adapter::SetMassFromShapes(m_pBody);
	box2d_adapter::SetBodyOwner(m_pBody, this);
}
