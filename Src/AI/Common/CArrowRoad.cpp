#include "AI/Common/CArrowRoad.h"

CArrowRoad::CArrowRoad()
{
	CArrowRoad::Init();
}

bool CArrowRoad::Init()
{
	CActor::Init();
	m_nAutoAimingMask = 0;
	return true;
}

bool CArrowRoad::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	m_nFlags = record.words[ActorRecord::FLAGS];
	return true;
}

void CArrowRoad::Activate()
{
	CLevelActor::Activate();
	// The record's frame, or the first one.
	if (m_nStartFrameID < 0)
		SetAnimation(0, -1, true);
	// The activation set the flags from the facing; the record's turn them.
	m_nFlags = m_Params[ActorRecord::FLAGS];
}
