/*
 * Takes a venom drop round a loop of forming, falling and bursting. A check returns the next
 * state, or null to stay. The states are singletons shared by all drops, so whatever differs
 * between drops is kept in CVenom and reached through the machine.
 */
#include "AI/Electronics/CVenomStates.h"

#include "AI/Electronics/CVenom.h"
#include "generated/LvElectElectSpiderMucusAnim.h"

namespace
{
CVenom* Drop(CStateMachine* m)
{
	return ActorCast<CVenom>(m);
}

CState* LetGo(CStateMachine* m)
{
	CVenom* drop = Drop(m);
	// A burst drop goes back to the forming state while free, so it must be launched again before
	// it can let go.
	return !drop->IsFree() && drop->m_nAnim == LvElectElectSpiderMucusAnim::forming &&
	               drop->ShownFrame() == CVenom::LET_GO_FRAME
	           ? CVenomFall::GetSingletonPtr()
	           : nullptr;
}

CState* HitOrLanded(CStateMachine* m)
{
	CVenom* drop = Drop(m);
	// The hero is tried first: a drop that lands on him hurts him.
	return drop->Attack() || drop->HasLanded() ? CVenomDead::GetSingletonPtr() : nullptr;
}

CState* Burst(CStateMachine* m)
{
	CVenom* drop = Drop(m);
	if (!drop->HasEnded())
		return nullptr;
	drop->Free();
	// A landed mark left standing would end the next fall at once.
	drop->ClearLanded();
	drop->SetPosition(drop->m_vStartPos.X, drop->m_vStartPos.Y, drop->m_fPosZ);
	return CVenomInit::GetSingletonPtr();
}
} // namespace

CVenomInit::CVenomInit()
{
	m_Checks = {LetGo};
}

void CVenomInit::Enter(CStateMachine* m)
{
	Drop(m)->SetAngle(0.f);
}

CVenomFall::CVenomFall()
{
	m_Checks = {HitOrLanded};
}

void CVenomFall::Enter(CStateMachine* m)
{
	Drop(m)->StartFall();
}

void CVenomFall::Update(CStateMachine* m)
{
	Drop(m)->FollowFall();
	CActorState::Update(m);
}

CVenomDead::CVenomDead()
{
	m_Checks = {Burst};
}

void CVenomDead::Enter(CStateMachine* m)
{
	CVenom* drop = Drop(m);
	drop->SetAnimation(LvElectElectSpiderMucusAnim::burst, 1, true);
	// Stops the fall, so the burst plays where the drop hit.
	drop->SetV(0.f, 0.f);
	drop->SetA(0.f, 0.f);
	// A burst on the ground stands upright.
	if (drop->HasLanded())
		drop->SetAngle(0.f);
}

void CVenomDead::Exit(CStateMachine* m)
{
	Drop(m)->CleanAttackerInfo();
}
