/*
 * Keeps a loaded trigger record beside the live values in the base class and merges the two on
 * request.
 */
#include "AI/CPlaceholderTrigger.h"

#include <algorithm>

CPlaceholderTrigger::CPlaceholderTrigger(const TriggerRecord& record)
    : CTrigger({record.left, record.top, record.right, record.bottom}), m_record(record)
{
	m_nTriggerID = record.id;
	m_nTriggerType = record.type;
	m_nSysFlag = record.flags;
}

void CPlaceholderTrigger::ForgetActor(const CActor* actor)
{
	std::erase(m_actors, actor);
}

TriggerRecord CPlaceholderTrigger::GetRecord() const
{
	// Starting from the loaded copy preserves the fields that have no live value.
	TriggerRecord r = m_record;
	r.type = m_nTriggerType;
	r.id = m_nTriggerID;
	r.left = m_Rect.UpperLeftCorner.X;
	r.top = m_Rect.UpperLeftCorner.Y;
	r.right = m_Rect.LowerRightCorner.X;
	r.bottom = m_Rect.LowerRightCorner.Y;
	r.flags = m_nSysFlag;
	return r;
}
