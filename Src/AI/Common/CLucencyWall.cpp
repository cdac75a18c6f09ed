#include "AI/Common/CLucencyWall.h"

#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Trigger/Trigger.h"

#include <algorithm>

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
	ActorSensorBody body(*this, world);
	if (!body)
		return;
	m_ShapeProperties = {this, 0, 0};
	m_pShape = body.AddBox(m_fWidth, m_fHeight, GroundKind::InvisibleWall, &m_ShapeProperties);
	body.Finish();
}

bool CLucencyWall::IsOpened() const
{
	return !m_BandTriggers.empty() && std::none_of(m_BandTriggers.begin(), m_BandTriggers.end(),
	                                               [](const CTrigger* t) { return t->IsActive(); });
}

void CLucencyWall::Update(float ms)
{
	if (IsOpened())
		Remove();
	CLevelActor::Update(ms);
}
