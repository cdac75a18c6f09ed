#include "AI/CPlaceholderTrigger.h"

#include <algorithm>

CPlaceholderTrigger::CPlaceholderTrigger(const TriggerRecord& record)
    : CTrigger({record.left, record.top, record.right, record.bottom}), m_record(record),
      m_box(record.left, record.top, record.right, record.bottom)
{
	m_nTriggerID = record.id;
	m_nTriggerType = record.type;
	m_nSysFlag = record.flags;
}

void CPlaceholderTrigger::ForgetActor(const CActor* actor)
{
	std::erase(m_actors, actor);
}
