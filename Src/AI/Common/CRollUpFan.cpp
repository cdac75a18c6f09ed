/*
 * Tags the actor with its type and starts animation 0 on each activation.
 */
#include "AI/Common/CRollUpFan.h"

#include "AI/Framework/RQMessage.h"

CRollUpFan::CRollUpFan()
{
	m_Type = RQ_MESSAGE_TAG_ROLL_UP_FAN;
	m_nAutoAimingMask = 0;
}

void CRollUpFan::Activate()
{
	CLevelActor::Activate();
	SetAnimation(0, -1, true);
}
