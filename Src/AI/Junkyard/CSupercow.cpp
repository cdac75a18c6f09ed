#include "AI/Junkyard/CSupercow.h"

#include "AI/Junkyard/CSupercowStates.h"
#include "core/zovAssert.h"

CSupercow::CSupercow()
{
	m_Type = RQ_MESSAGE_TAG_SUPERCOW;
	m_bLaunch = false;
	m_nAutoAimingMask = 0;
	m_bAnimating = true;
	ChangeState(CSupercowStateInit::GetSingletonPtr());
}

void CSupercow::AddAttacker(CActor* attacker, int, int)
{
	if (attacker && attacker->GetType() == RQ_MESSAGE_TAG_REFRIGERATOR)
		m_bLaunch = true;
}

void CSupercow::Activate()
{
	// The state and animation it has reached stay.
	CState* state = m_pCurrentState;
	const int anim = m_nAnim;
	CLevelActor::Activate();
	m_pCurrentState = state;
	if (anim >= 0)
		SetAnimation(anim, m_bLaunch ? 1 : -1, false);
	SetFace2(true);
}

void CSupercow::Reset()
{
	// A level reset leaves a launched cow launched.
	const bool launched = m_bLaunch;
	CLevelActor::Reset();
	m_bLaunch = launched;
}
