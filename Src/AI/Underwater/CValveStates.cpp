/*
 * Takes the valve from offering air, through one charge, to its removal. A submarine that answers
 * the offer becomes the client, which starts the charge; when the client is cleared, the valve is
 * spent. No state here times the charge, as its end comes by message. The states are shared, so
 * client and bubble timing live in the valve.
 */
#include "AI/Underwater/CValveStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Underwater/CValve.h"
#include "generated/LvUnderwaterValveAnim.h"

namespace
{
CValve* Valve(CStateMachine* m)
{
	return ActorCast<CValve>(m);
}

CState* ValveInitToWait(CStateMachine*)
{
	return CValveWait::GetSingletonPtr();
}

CState* WaitToCharge(CStateMachine* m)
{
	return Valve(m)->GetClient() ? CValveCharge::GetSingletonPtr() : nullptr;
}

CState* ChargeToDead(CStateMachine* m)
{
	return Valve(m)->GetClient() ? nullptr : CValveDead::GetSingletonPtr();
}
} // namespace

CValveInit::CValveInit()
{
	m_Checks = {ValveInitToWait};
}

CValveWait::CValveWait()
{
	m_Checks = {WaitToCharge};
}

void CValveWait::Enter(CStateMachine* m)
{
	CValve* valve = Valve(m);
	valve->SetA(0.f, 0.f);
	valve->SetV(0.f, 0.f);
	// A client left over from before would start a charge at the next check.
	valve->m_pClient = nullptr;
	valve->SetAnimation(LvUnderwaterValveAnim::puff, -1, true);
	valve->m_bubbles.Restart();
}

void CValveWait::Update(CStateMachine* m)
{
	CValve* valve = Valve(m);
	IActorLevel* level = CActor::LevelOf(m);
	if (!level)
		return;
	const zov::core::rect<int> box = valve->GetActorColBoxInWorld();
	if (valve->m_bubbles.Due(valve->FrameMs()))
	{
		const zov::core::vector2d<int> c = box.getCenter();
		valve->m_bubbles.Play(CActor::LevelOf(m), static_cast<float>(c.X), static_cast<float>(c.Y));
	}
	// Each touching submarine gets the offer, every frame; CValve::ReceiveMsg then keeps only the
	// first to dock.
	for (CActor* actor : level->GetActiveActorList())
		if (actor->GetType() == RQ_MESSAGE_TAG_SUBMARINE &&
		    CLevelActor::Overlap(actor->GetAttackBoxInWorld(), box))
		{
			RQ_MESSAGE_PACK offer{RQ_MESSAGE_TAG_VALVE, CValve::kOffer, 0, 0, valve};
			actor->ReceiveMsg(offer);
		}
}

CValveCharge::CValveCharge()
{
	m_Checks = {ChargeToDead};
}

void CValveCharge::Enter(CStateMachine* m)
{
	Valve(m)->SetAnimation(LvUnderwaterValveAnim::puff, -1, true);
}

void CValveDead::Enter(CStateMachine* m)
{
	Valve(m)->SetAnimation(LvUnderwaterValveAnim::puff, -1, true);
}

void CValveDead::Update(CStateMachine* m)
{
	Valve(m)->Remove();
}
