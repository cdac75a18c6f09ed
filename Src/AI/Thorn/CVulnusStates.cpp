/*
 * Drives the wound through a cycle: Init hands over to Idle, Idle rests until the interval is up,
 * and Hatch spits and returns to Idle. A hit in Idle or Hatch leads to Dead. The transitions are
 * free functions listed in m_Checks, which return the next state, or null to stay.
 */
#include "AI/Thorn/CVulnusStates.h"

#include "AI/Thorn/CVulnus.h"
#include "generated/LvThronBloodAnim.h"

namespace
{
CVulnus* Wound(CStateMachine* m)
{
	return ActorCast<CVulnus>(m);
}

CState* VulnusToIdle(CStateMachine*)
{
	return CVulnusIdle::GetSingletonPtr();
}

// Any hit closes it, whatever health is left.
CState* HitVulnusToDead(CStateMachine* m)
{
	return Wound(m)->CheckAttack() ? CVulnusDead::GetSingletonPtr() : nullptr;
}

CState* RestedToHatch(CStateMachine* m)
{
	CVulnus* v = Wound(m);
	return v->GetStateTimer() >= v->Tuning().interval ? CVulnusHatch::GetSingletonPtr() : nullptr;
}

CState* SpatToIdle(CStateMachine* m)
{
	return Wound(m)->HasEnded() ? CVulnusIdle::GetSingletonPtr() : nullptr;
}
} // namespace

CVulnusInit::CVulnusInit()
{
	m_Checks = {VulnusToIdle};
}

void CVulnusInit::Enter(CStateMachine* machine)
{
	Wound(machine)->SetV(0.f, 0.f);
}

CVulnusIdle::CVulnusIdle()
{
	m_Checks = {HitVulnusToDead, RestedToHatch};
}

void CVulnusIdle::Enter(CStateMachine* machine)
{
	CVulnus* v = Wound(machine);
	v->SetAnimation(LvThronBloodAnim::wound, 1, true);
	// Restarts the rest on every entry, so with an interval of 2500 the next spit comes 2500 ms
	// after the last spit animation ended, not after its start.
	v->SetStateTimer(0.f);
}

void CVulnusIdle::Update(CStateMachine* machine)
{
	CVulnus* v = Wound(machine);
	v->SetStateTimer(v->GetStateTimer() + v->FrameMs());
	CActorState::Update(machine);
}

CVulnusHatch::CVulnusHatch()
{
	m_Checks = {HitVulnusToDead, SpatToIdle};
}

void CVulnusHatch::Enter(CStateMachine* machine)
{
	CVulnus* v = Wound(machine);
	v->SetAnimation(LvThronBloodAnim::spit, 1, true);
	v->Attack();
}

void CVulnusDead::Enter(CStateMachine* machine)
{
	CVulnus* v = Wound(machine);
	v->SetAnimation(LvThronBloodAnim::wound, 1, true);
	v->Close();
}

void CVulnusDead::Exit(CStateMachine* machine)
{
	Wound(machine)->CleanAttackerInfo();
}
