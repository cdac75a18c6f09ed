/*
 * Adds or removes an invisible box body each frame to match the triggers bound to the wall. The
 * record gives the box its size and CreatePhysics builds it. Update compares IsOpened with the
 * presence of a body and acts only when the two disagree.
 */
#include "AI/Common/CLucencyWall.h"

#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/RQMessage.h"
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

namespace
{
bool Holds(const CTrigger& t)
{
	// A boss trigger counts the other way round: it holds the wall while it is inactive.
	return t.GetTypeTag() == RQ_MESSAGE_TAG_TRIGGER_BOSS ? !t.IsActive() : t.IsActive();
}
} // namespace

bool CLucencyWall::IsOpened() const
{
	// The empty test is needed because none_of is true for an empty list, which would make an
	// unbound wall count as opened.
	return !m_BandTriggers.empty() && std::none_of(m_BandTriggers.begin(), m_BandTriggers.end(),
	                                               [](const CTrigger* t) { return Holds(*t); });
}

void CLucencyWall::Update(float ms)
{
	// An unbound wall keeps the body its waking gave it; a flat one has none.
	if (!m_BandTriggers.empty() && m_fWidth > 0.f && m_fHeight > 0.f)
	{
		const bool opened = IsOpened();
		if (opened && GetBody())
			RemoveBody(this);
		else if (!opened && !GetBody())
			AddBody(this);
	}
	CLevelActor::Update(ms);
}
