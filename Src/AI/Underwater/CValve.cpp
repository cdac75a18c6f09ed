/*
 * Keeps at most one submarine as the valve's client. Messages only set or clear m_pClient; the
 * state checks read it later to begin or end the charge.
 */
#include "AI/Underwater/CValve.h"

#include "AI/Underwater/CValveStates.h"

CValve::CValve()
{
	m_Type = RQ_MESSAGE_TAG_VALVE;
	// No hero weapon aims at it.
	m_nAutoAimingMask = 0;
	m_bAnimating = true;
}

void CValve::Activate()
{
	CLevelActor::Activate();
	m_bAnimating = m_bVisible = true;
	ChangeState(CValveInit::GetSingletonPtr());
}

void CValve::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (!m_bActive || IsRemoved())
		return;
	auto* sender = static_cast<CActor*>(msg.pSender);
	if (m_pClient)
	{
		if (sender == m_pClient && msg.nKind == 2)
			m_pClient = nullptr;
	}
	else if (msg.nTag == RQ_MESSAGE_TAG_SUBMARINE && msg.nKind == 1)
		m_pClient = sender;
}

bool CValve::IsAvailable() const
{
	// Both tests are needed: a client accepted since the last state check is already set while the
	// state is still CValveWait.
	return m_pCurrentState == CValveWait::GetSingletonPtr() && !m_pClient;
}

zov::core::vector2df CValve::GetChargePoint()
{
	const zov::core::vector2d<int> c = GetActorColBoxInWorld().getCenter();
	return {static_cast<float>(c.X), static_cast<float>(c.Y)};
}
