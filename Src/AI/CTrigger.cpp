/*
 * Builds a trigger's box from its record and unbinds actors from it.
 */
#include "AI/CTrigger.h"

#include <algorithm>

CTrigger::CTrigger(const TriggerRecord& record)
    : m_record(record), m_box(record.left, record.top, record.right, record.bottom)
{
}

void CTrigger::ForgetActor(const CActor* actor)
{
	std::erase(m_actors, actor);
}
