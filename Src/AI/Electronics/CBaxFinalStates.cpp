/*
 * Orders the hero's scene as run, meet, return and steal, with no way back. The first three states
 * register a check that returns the next state's singleton, or null to stay; the last registers
 * none. The states are shared singletons without data of their own, so progress lives in the
 * CBaxFinal that ActorCast gets from the machine.
 */
#include "AI/Electronics/CBaxFinalStates.h"

#include "AI/Electronics/CBaxFinal.h"

namespace
{
CState* IsBeautyNear(CStateMachine* m)
{
	return ActorCast<CBaxFinal>(m)->IsBeautyNear() ? CBaxFinalMeet::GetSingletonPtr() : nullptr;
}

CState* HasCrownRested(CStateMachine* m)
{
	// This check also acts: it reaches CBeauty::CheckCrownOnLand, which uses up a landing, plays
	// its sound and weakens the bounce. Calling it from a second place would take landings away
	// from this one.
	return ActorCast<CBaxFinal>(m)->HasCrownRested() ? CBaxFinalReturn::GetSingletonPtr() : nullptr;
}

CState* IsRockInWater(CStateMachine* m)
{
	return ActorCast<CBaxFinal>(m)->IsRockInWater() ? CBaxFinalSteal::GetSingletonPtr() : nullptr;
}
} // namespace

CBaxFinalRun::CBaxFinalRun()
{
	m_Checks = {IsBeautyNear};
}

void CBaxFinalRun::Enter(CStateMachine* m)
{
	ActorCast<CBaxFinal>(m)->StartRun();
}

void CBaxFinalRun::Update(CStateMachine* m)
{
	CBaxFinal* bax = ActorCast<CBaxFinal>(m);
	bax->UpdateRun(bax->FrameMs());
	CActorState::Update(m);
}

CBaxFinalMeet::CBaxFinalMeet()
{
	m_Checks = {HasCrownRested};
}

void CBaxFinalMeet::Enter(CStateMachine* m)
{
	ActorCast<CBaxFinal>(m)->StartMeet();
}

void CBaxFinalMeet::Update(CStateMachine* m)
{
	ActorCast<CBaxFinal>(m)->UpdateMeet();
	CActorState::Update(m);
}

CBaxFinalReturn::CBaxFinalReturn()
{
	m_Checks = {IsRockInWater};
}

void CBaxFinalReturn::Enter(CStateMachine* m)
{
	ActorCast<CBaxFinal>(m)->SetAnimation(BaxAllAnim::turn_away, 1, true);
}

void CBaxFinalReturn::Update(CStateMachine* m)
{
	ActorCast<CBaxFinal>(m)->UpdateReturn();
	CActorState::Update(m);
}

void CBaxFinalSteal::Enter(CStateMachine* m)
{
	ActorCast<CBaxFinal>(m)->StartSteal();
}

void CBaxFinalSteal::Update(CStateMachine* m)
{
	CBaxFinal* bax = ActorCast<CBaxFinal>(m);
	bax->UpdateSteal(bax->FrameMs());
	CActorState::Update(m);
}
