#include "AI/Common/CElectFan.h"

#include "AI/RQMessage.h"

CElectFan::CElectFan()
{
	m_Type = RQ_MESSAGE_TAG_ELECT_FAN;
	m_nAutoAimingMask = 0;
}

void CElectFan::Blow(CActor* hero)
{
	if (!hero)
		return;
	RQ_MESSAGE_PACK pack{RQ_MESSAGE_TAG_ELECT_FAN, -1, -1, -1, this};
	hero->ReceiveMsg(pack);
}
