#include "AI/Common/CArrowRoad.h"

bool CArrowRoad::Init(const ActorRecord& record)
{
	if (!CPlaceholderActor::Init(record))
		return false;
	m_nAutoAimingMask = 0;
	m_sprite.m_nFlags = record.words[ActorRecord::FLAGS];
	return true;
}

void CArrowRoad::Activate()
{
	CPlaceholderActor::Activate();
	m_sprite.m_nFlags = m_Params[ActorRecord::FLAGS];
}
