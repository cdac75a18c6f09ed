/*
 * Fills the base trigger's fields from a level record and keeps the record itself too.
 */
#include "AI/Trigger/CPlaceholderTrigger.h"

CPlaceholderTrigger::CPlaceholderTrigger(const TriggerRecord& record)
    : CTrigger({record.left, record.top, record.right, record.bottom})
{
	SetLoadedRecord(record);
	m_nTriggerID = record.id;
	m_nTriggerType = record.type;
	m_nSysFlag = record.flags;
}
