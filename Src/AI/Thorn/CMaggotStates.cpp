/*
 * Decides how the maggot answers hits: it rests until HitCheck sends it to the hurt state, which
 * throws a volley and waits, or to the dead state, which throws the last one and opens the way.
 * Time and health are kept in the maggot, as the states are shared singletons.
 */
#include "AI/Thorn/CMaggotStates.h"

#include "AI/Hero/CWorm.h"
#include "AI/Thorn/CMaggot.h"
#include "generated/LvThronTentacleAnim.h"

#include <cstdlib>

namespace
{
CMaggot* Maggot(CStateMachine* m)
{
	return ActorCast<CMaggot>(m);
}

CState* ToIdle(CStateMachine*)
{
	return CMaggotIdle::GetSingletonPtr();
}

// A hit costs health; only a shot from afar (attack type not 0) is answered.
CState* HitCheck(CStateMachine* m)
{
	CMaggot* g = Maggot(m);
	CWorm* hero = CLevelActor::Hero(CActor::LevelOf(m), 0);
	// Without a hero CheckAttack is not reached, so no damage is taken.
	if (!hero || !g->CheckAttack())
		return nullptr;
	// Tested before range and attack type, so a close hit can kill as well.
	if (g->GetHP() < 1)
		return CMaggotDead::GetSingletonPtr();
	const float dx = hero->GetX() - g->GetX();
	// With a range of 200, a hero 150 away gets no volley, while one at exactly 200 can.
	if (float(std::abs(int(dx))) < g->Tuning().attackRange)
		return nullptr;
	if (g->GetAttackerInfo(0).nAttackType == 0)
		return nullptr;
	// Must come before the hurt state, whose Enter throws towards this facing.
	g->SetFace2(dx > 0.f);
	return CMaggotHurt::GetSingletonPtr();
}

CState* MaggotHurtOverToIdle(CStateMachine* m)
{
	CMaggot* g = Maggot(m);
	return g->GetHurtTime() >= g->Tuning().hurtTime ? CMaggotIdle::GetSingletonPtr() : nullptr;
}
} // namespace

CMaggotInit::CMaggotInit()
{
	m_Checks = {ToIdle};
}

void CMaggotInit::Enter(CStateMachine* machine)
{
	Maggot(machine)->SetV(0.f, 0.f);
}

CMaggotIdle::CMaggotIdle()
{
	m_Checks = {HitCheck};
}

void CMaggotIdle::Enter(CStateMachine* machine)
{
	Maggot(machine)->SetAnimation(LvThronTentacleAnim::maggot, -1, true);
}

CMaggotHurt::CMaggotHurt()
{
	m_Checks = {MaggotHurtOverToIdle};
}

void CMaggotHurt::Enter(CStateMachine* machine)
{
	CMaggot* g = Maggot(machine);
	g->SetAnimation(LvThronTentacleAnim::maggot_hit, 1, true);
	g->SetHurtTime(0.f);
	if (CLevelActor::Hero(CActor::LevelOf(machine), 0))
		g->Attack(false);
}

void CMaggotHurt::Update(CStateMachine* machine)
{
	CMaggot* g = Maggot(machine);
	g->SetHurtTime(g->GetHurtTime() + g->FrameMs());
	CActorState::Update(machine);
}

void CMaggotHurt::Exit(CStateMachine* machine)
{
	// Drops the hit just answered, so it is not taken again on the return to rest.
	Maggot(machine)->CleanAttackerInfo();
}

void CMaggotDead::Enter(CStateMachine* machine)
{
	CMaggot* g = Maggot(machine);
	g->SetAnimation(LvThronTentacleAnim::maggot, -1, true);
	g->Attack(true);
	g->Destroy();
}

void CMaggotDead::Update(CStateMachine* machine)
{
	CMaggot* g = Maggot(machine);
	// The maggot updates and draws its blobs itself, so it has to stay until the last volley is
	// over.
	if (g->IsDeathVolleyDone())
	{
		g->Remove();
		g->m_bVisible = false;
	}
	CActorState::Update(machine);
}

void CMaggotDead::Exit(CStateMachine* machine)
{
	Maggot(machine)->CleanAttackerInfo();
}
