/*
 * Steers the comb from Init to Idle, and from there through Hatch and back whenever CanHatch
 * agrees. Those three states list the hit check first, and it leads to Hurt or Dead. Hurt only
 * waits for its timer, so a further hit does not cut it short. Dead has no way out through its
 * check: it drops the comb and bursts it on landing.
 */
#include "AI/Thorn/CHoneycombStates.h"

#include "AI/Thorn/CHoneycomb.h"
#include "generated/LvThronBeeAnim.h"

namespace
{
CHoneycomb* Comb(CStateMachine* m)
{
	return ActorCast<CHoneycomb>(m);
}

// Asking this takes the damage, so a second call for the same hit would subtract it twice. With 10
// health, a hit of 4 leaves 6 and leads to Hurt; a hit of 10 leaves 0 and leads to Dead.
CState* CombHitToHurtOrDead(CStateMachine* m)
{
	CHoneycomb* c = Comb(m);
	if (!c->CheckAttack())
		return nullptr;
	return c->GetHP() < 1 ? static_cast<CState*>(CHoneycombDead::GetSingletonPtr())
	                      : static_cast<CState*>(CHoneycombHurt::GetSingletonPtr());
}

CState* CombToIdle(CStateMachine*)
{
	return CHoneycombIdle::GetSingletonPtr();
}

CState* CombReadyToHatch(CStateMachine* m)
{
	return Comb(m)->CanHatch() ? CHoneycombHatch::GetSingletonPtr() : nullptr;
}

CState* CombHurtOverToIdle(CStateMachine* m)
{
	CHoneycomb* c = Comb(m);
	// With a hurt time of 400 ms and 16 ms frames, the comb is free again after 25 frames.
	return c->GetStateTimer() >= c->Tuning().hurtTime ? CHoneycombIdle::GetSingletonPtr() : nullptr;
}

CState* CombLandedBursts(CStateMachine* m)
{
	// The answer is dropped and the state stays, since Burst itself takes the comb out of play.
	Comb(m)->Burst();
	return nullptr;
}
} // namespace

CHoneycombInit::CHoneycombInit()
{
	m_Checks = {CombHitToHurtOrDead, CombToIdle};
}

void CHoneycombInit::Enter(CStateMachine* machine)
{
	Comb(machine)->SetV(0.f, 0.f);
}

CHoneycombIdle::CHoneycombIdle()
{
	m_Checks = {CombHitToHurtOrDead, CombReadyToHatch};
}

void CHoneycombIdle::Enter(CStateMachine* machine)
{
	Comb(machine)->SetAnimation(LvThronBeeAnim::comb, -1, false);
}

CHoneycombHatch::CHoneycombHatch()
{
	m_Checks = {CombHitToHurtOrDead, CombToIdle};
}

void CHoneycombHatch::Enter(CStateMachine* machine)
{
	Comb(machine)->SetAnimation(LvThronBeeAnim::comb, -1, true);
}

void CHoneycombHatch::Update(CStateMachine* machine)
{
	// The result can be ignored: CanHatch found a free swarm before this state was entered, and it
	// has already restarted the interval.
	Comb(machine)->Hatch();
	CActorState::Update(machine);
}

CHoneycombHurt::CHoneycombHurt()
{
	m_Checks = {CombHurtOverToIdle};
}

void CHoneycombHurt::Enter(CStateMachine* machine)
{
	CHoneycomb* c = Comb(machine);
	c->SetAnimation(LvThronBeeAnim::comb_hurt, 1, true);
	c->SetStateTimer(0.f);
}

void CHoneycombHurt::Update(CStateMachine* machine)
{
	CHoneycomb* c = Comb(machine);
	c->SetStateTimer(c->GetStateTimer() + c->FrameMs());
	CActorState::Update(machine);
}

void CHoneycombHurt::Exit(CStateMachine* machine)
{
	// Cleaning on the way out also covers hits taken while hurt, so they do not start another hurt
	// from Idle.
	Comb(machine)->CleanAttackerInfo();
}

CHoneycombDead::CHoneycombDead()
{
	m_Checks = {CombLandedBursts};
}

void CHoneycombDead::Enter(CStateMachine* machine)
{
	CHoneycomb* c = Comb(machine);
	c->SetAnimation(LvThronBeeAnim::comb, -1, true);
	// The drop speed is set once; from then on the landing check waits for ground contact.
	c->SetV(0.f, c->Tuning().dropSpeed);
}

void CHoneycombDead::Exit(CStateMachine* machine)
{
	Comb(machine)->CleanAttackerInfo();
}
