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

bool CArrowRoad::Init(const short* record)
{
	if (!CActor::Init(record))
		return false;
	m_nFlags = record[ActorRecord::FLAGS];
	return true;
}

void CArrowRoad::Activate()
{
	CActor::Activate();
	// The record's frame, or the first one.
	if (m_nStartFrameID < 0)
		SetAnimation(0, -1, true);
	// The activation set the flags from the facing; the record's turn them.
	m_nFlags = m_Params[ActorRecord::FLAGS];
}
