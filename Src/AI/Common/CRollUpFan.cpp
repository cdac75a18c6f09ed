#include "AI/Common/CRollUpFan.h"

#include "AI/RQMessage.h"

CRollUpFan::CRollUpFan()
{
	m_Type = RQ_MESSAGE_TAG_ROLL_UP_FAN;
	m_nAutoAimingMask = 0;
}

void CRollUpFan::Activate()
{
	CPlaceholderActor::Activate();
	m_sprite.m_bAnimating = m_sprite.m_bVisible = true;
	m_sprite.SetAnimation(0, -1, true);
}
