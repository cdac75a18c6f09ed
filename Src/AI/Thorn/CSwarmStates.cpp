/*
 * Switches a swarm between flying and turning until it stings, is hit or is freed. The dead state
 * is really the wait in the pool: hidden and not animating, it ends once the owner's Reborn clears
 * the free flag, and the swarm starts over from its first state. Steering goes on in the swarm's
 * own Update, whichever state it is in.
 */
#include "AI/Thorn/CSwarmStates.h"

#include "AI/Thorn/CSwarm.h"
#include "generated/LvThronBeeAnim.h"

namespace
{
CSwarm* Swarm(CStateMachine* m)
{
	return ActorCast<CSwarm>(m);
}

CState* AlwaysToFly(CStateMachine*)
{
	return CSwarmFly::GetSingletonPtr();
}

CState* HitToDead(CStateMachine* m)
{
	// The check acts as well as answers: a hit frees the swarm here. StingToDead works the same
	// way.
	return Swarm(m)->CheckAttack() ? CSwarmDead::GetSingletonPtr() : nullptr;
}

CState* StingToDead(CStateMachine* m)
{
	return Swarm(m)->Attack() ? CSwarmDead::GetSingletonPtr() : nullptr;
}

CState* FreeToDead(CStateMachine* m)
{
	// Catches a swarm freed elsewhere, as when it leaves the view.
	return Swarm(m)->IsDead() ? CSwarmDead::GetSingletonPtr() : nullptr;
}

CState* FlownToTurn(CStateMachine* m)
{
	CSwarm* s = Swarm(m);
	return s->GetFlyTime() >= s->Tuning().flyTurnInterval ? CSwarmTurn::GetSingletonPtr() : nullptr;
}

CState* FarToTurn(CStateMachine* m)
{
	CSwarm* s = Swarm(m);
	return s->DistanceToTarget() > s->Tuning().flyRange ? CSwarmTurn::GetSingletonPtr() : nullptr;
}

CState* EndedToFly(CStateMachine* m)
{
	return Swarm(m)->HasEnded() ? CSwarmFly::GetSingletonPtr() : nullptr;
}

CState* HatchedToInit(CStateMachine* m)
{
	return Swarm(m)->IsDead() ? nullptr : CSwarmInit::GetSingletonPtr();
}
} // namespace

CSwarmInit::CSwarmInit()
{
	m_Checks = {AlwaysToFly};
}

void CSwarmInit::Enter(CStateMachine* machine)
{
	CSwarm* s = Swarm(machine);
	s->SetV(0.f, 0.f);
	s->SetAnimation(LvThronBeeAnim::swarm, -1, true);
}

CSwarmFly::CSwarmFly()
{
	m_Checks = {HitToDead, StingToDead, FreeToDead, FlownToTurn, FarToTurn};
}

void CSwarmFly::Enter(CStateMachine* machine)
{
	CSwarm* s = Swarm(machine);
	s->m_bVisible = true;
	s->SetAnimation(LvThronBeeAnim::swarm, -1, true);
	s->SetFlyTime(0.f);
}

void CSwarmFly::Update(CStateMachine* machine)
{
	CSwarm* s = Swarm(machine);
	s->SetFlyTime(s->GetFlyTime() + s->FrameMs());
	CActorState::Update(machine);
}

CSwarmTurn::CSwarmTurn()
{
	// Hits and stings are not tested during a turn; they wait until it flies again.
	m_Checks = {EndedToFly};
}

void CSwarmTurn::Enter(CStateMachine* machine)
{
	CSwarm* s = Swarm(machine);
	s->m_bVisible = true;
	s->SetAnimation(LvThronBeeAnim::swarm, 1, true);
}

CSwarmDead::CSwarmDead()
{
	m_Checks = {HatchedToInit};
}

void CSwarmDead::Enter(CStateMachine* machine)
{
	CSwarm* s = Swarm(machine);
	s->Free();
	s->SetAnimation(LvThronBeeAnim::swarm, -1, true);
	s->m_bVisible = false;
	// Reborn switches animating back on, and the flying state makes it visible again.
	s->m_bAnimating = false;
}

void CSwarmDead::Exit(CStateMachine* machine)
{
	Swarm(machine)->CleanAttackerInfo();
}
