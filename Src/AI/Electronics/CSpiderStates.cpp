/*
 * Carries the spider from hanging through lowering to swinging, and back and forth between
 * swinging and spitting until a hit kills it. Each check returns the next state, or null to stay.
 * The states are shared singletons, so whatever belongs to one spider is kept in the spider
 * itself, reached through the machine.
 */
#include "AI/Electronics/CSpiderStates.h"

#include "AI/Electronics/CSpider.h"
#include "generated/LvElectElectSpiderAnim.h"

namespace
{
CSpider* Spider(CStateMachine* m)
{
	return ActorCast<CSpider>(m);
}

CState* Lower(CStateMachine*)
{
	return CSpiderFall::GetSingletonPtr();
}

// A hit that counts and leaves it without hit points.
CState* Killed(CStateMachine* m)
{
	// CheckBeAttack takes the damage as it answers, so this must run even for hits the spider
	// survives, and only once for each hit.
	CSpider* spider = Spider(m);
	return spider->CheckBeAttack() && spider->GetHP() < 1 ? CSpiderDead::GetSingletonPtr() : nullptr;
}

CState* Lowered(CStateMachine* m)
{
	CSpider* spider = Spider(m);
	if (!spider->IsLowered())
		return nullptr;
	spider->StartSwingSpeed();
	return CSpiderMove::GetSingletonPtr();
}

CState* Attacking(CStateMachine* m)
{
	return Spider(m)->IsAttacking() ? CSpiderAttack::GetSingletonPtr() : nullptr;
}

// Goes back to swinging after each pass, even in mid-burst; m_attacking is then still set, and
// Attacking sends it out for the next drop.
CState* PassEnded(CStateMachine* m)
{
	return Spider(m)->HasEnded() ? CSpiderMove::GetSingletonPtr() : nullptr;
}
} // namespace

CSpiderInit::CSpiderInit()
{
	m_Checks = {Lower};
}

void CSpiderInit::Enter(CStateMachine* m)
{
	Spider(m)->Hang();
}

CSpiderFall::CSpiderFall()
{
	m_Checks = {Killed, Lowered};
}

void CSpiderFall::Enter(CStateMachine* m)
{
	Spider(m)->StartLowering();
}

CSpiderMove::CSpiderMove()
{
	m_Checks = {Killed, Attacking};
}

void CSpiderMove::Enter(CStateMachine* m)
{
	Spider(m)->StartSwing();
}

void CSpiderMove::Update(CStateMachine* m)
{
	CSpider* spider = Spider(m);
	spider->ComputeTrack();
	// While the hurt animation plays CheckAttack is skipped, so the spider neither hurts by touch
	// nor starts a burst.
	if (spider->m_nAnim == LvElectElectSpiderAnim::hurt)
	{
		if (spider->HasEnded())
			spider->SetAnimation(LvElectElectSpiderAnim::swing, -1, true);
	}
	else if (!spider->IsAttacking())
		spider->CheckAttack();
	CActorState::Update(m);
}

CSpiderAttack::CSpiderAttack()
{
	m_Checks = {Killed, PassEnded};
}

void CSpiderAttack::Enter(CStateMachine* m)
{
	Spider(m)->StartSpitting();
}

void CSpiderAttack::Update(CStateMachine* m)
{
	CSpider* spider = Spider(m);
	// The swing goes on during the spitting.
	spider->ComputeTrack();
	spider->Attack();
	CActorState::Update(m);
}

void CSpiderDead::Enter(CStateMachine* m)
{
	Spider(m)->Die();
}

void CSpiderDead::Update(CStateMachine* m)
{
	CSpider* spider = Spider(m);
	if (spider->HasLanded())
		spider->Land();
	CActorState::Update(m);
}

void CSpiderDead::Exit(CStateMachine* m)
{
	Spider(m)->CleanAttackerInfo();
}
