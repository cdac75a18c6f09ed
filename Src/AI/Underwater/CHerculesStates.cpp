/*
 * Moves the muscle cat through its states by check functions, each of which returns the next state
 * or null to stay put. Patrol gives way to the punch once a hero is held, to death on a plasma hit
 * and to the guard on another attack; punch and guard lead back to patrol, or to death. The state
 * objects are singletons, so whatever differs from cat to cat (facing, guard time, held hero) is
 * kept in CHercules.
 */
#include "AI/Underwater/CHerculesStates.h"

#include "AI/Framework/GrabKind.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Underwater/CHercules.h"
#include "generated/LvUnderwaterMuscleCatAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
CHercules* Hercules(CStateMachine* m)
{
	return ActorCast<CHercules>(m);
}

CState* HerculesToPatrol(CStateMachine*)
{
	return CHerculesPatrol::GetSingletonPtr();
}

CState* HerculesToPunch(CStateMachine* m)
{
	return Hercules(m)->GetHeldHero() ? CHerculesPunch::GetSingletonPtr() : nullptr;
}

// Only the plasma gun fells it.
CState* HerculesToDead(CStateMachine* m)
{
	// HasAttacker comes first, so entry 0 is read only when there is one.
	CHercules* cat = Hercules(m);
	return cat->HasAttacker() && cat->GetAttackerInfo(0).nAttackType == WP_PLASMA
	           ? CHerculesDead::GetSingletonPtr()
	           : nullptr;
}

CState* HerculesToDefend(CStateMachine* m)
{
	CHercules* cat = Hercules(m);
	return cat->HasAttacker() && cat->GetAttackerInfo(0).nAttackType != WP_PLASMA
	           ? CHerculesDefend::GetSingletonPtr()
	           : nullptr;
}

CState* PunchEndedToPatrol(CStateMachine* m)
{
	// The clip must be tested too: this state opens with the grab clip, whose end has to lead to
	// the punch and not back to patrol.
	CHercules* cat = Hercules(m);
	return cat->m_nAnim == LvUnderwaterMuscleCatAnim::punch && cat->HasEnded()
	           ? CHerculesPatrol::GetSingletonPtr()
	           : nullptr;
}

CState* GuardDownToPatrol(CStateMachine* m)
{
	return Hercules(m)->GetGuardMs() <= 0.f ? CHerculesPatrol::GetSingletonPtr() : nullptr;
}

void WalkFacing(CHercules* cat)
{
	const float speed = cat->GetPatrolSpeed();
	cat->SetV(cat->IsFace2Right() ? speed : -speed, 0.f);
}
} // namespace

CHerculesInit::CHerculesInit()
{
	m_Checks = {HerculesToPatrol};
}

CHerculesPatrol::CHerculesPatrol()
{
	m_Checks = {HerculesToPunch, HerculesToDead, HerculesToDefend};
}

void CHerculesPatrol::Enter(CStateMachine* m)
{
	CHercules* cat = Hercules(m);
	WalkFacing(cat);
	cat->SetAnimation(LvUnderwaterMuscleCatAnim::walk, -1, true);
}

void CHerculesPatrol::Update(CStateMachine* m)
{
	CHercules* cat = Hercules(m);
	cat->CheckAndTryToAttack();
	const float startX = cat->GetHomePoint().X;
	const float range = cat->Tuning().patrolRange;
	// A walk brought to a standstill counts as blocked and turns the cat round. With its start at
	// 1000 and a range of 300 it also turns beyond 1300 facing right and below 700 facing left.
	// Only the faced side is tested, so the cat does not flip back while still outside the beat.
	const bool blocked = std::fabs(cat->GetV().X) < 0.001f;
	const bool past = cat->IsFace2Right() ? cat->GetX() > startX + range : cat->GetX() < startX - range;
	if (blocked || past)
	{
		cat->SetFace2(!cat->IsFace2Right());
		WalkFacing(cat);
	}
	CActorState::Update(m);
}

CHerculesPunch::CHerculesPunch()
{
	m_Checks = {HerculesToDead, PunchEndedToPatrol};
}

void CHerculesPunch::Enter(CStateMachine* m)
{
	CHercules* cat = Hercules(m);
	// The hero is held out opposite to the cat's starting side, whichever way it was walking.
	cat->SetFace2(!cat->m_bStartFaceRight);
	cat->SetV(0.f, 0.f);
	cat->SetAnimation(LvUnderwaterMuscleCatAnim::grab, 1, true);
	Sfx::Play(SoundId::BIGMON2);
}

void CHerculesPunch::Update(CStateMachine* m)
{
	CHercules* cat = Hercules(m);
	// Switching the clip to punch makes this condition false, so the blow is dealt once per grab.
	// With nobody held the damage is 0.
	if (cat->m_nAnim == LvUnderwaterMuscleCatAnim::grab && cat->HasEnded())
	{
		CActor* held = cat->GetHeldHero();
		const int damage =
		    held ? CWeaponInfo::GetDamage(CActor::LevelOf(m), CHercules::ATTACK_HERCULES, held) : 0;
		cat->SetAnimation(LvUnderwaterMuscleCatAnim::punch, 1, true);
		cat->SendHeld(GrabKind::Punch, damage);
		Sfx::Play(SoundId::BONK8);
	}
	CActorState::Update(m);
}

void CHerculesPunch::Exit(CStateMachine* m)
{
	// Lets the hero go however the state ends, even when plasma cuts the grab short.
	Hercules(m)->SendHeld(GrabKind::LetGo, 0);
}

CHerculesDefend::CHerculesDefend()
{
	m_Checks = {HerculesToDead, GuardDownToPatrol};
}

void CHerculesDefend::Enter(CStateMachine* m)
{
	CHercules* cat = Hercules(m);
	// Without an attacker object the cat keeps its facing.
	if (const CActor* attacker = cat->GetAttackerInfo(0).pAttacker)
		cat->SetFace2(attacker->GetX() > cat->GetX());
	cat->SetV(0.f, 0.f);
	cat->SetAnimation(LvUnderwaterMuscleCatAnim::guard, -1, true);
	cat->m_fGuardMs = cat->Tuning().defenceTime;
}

void CHerculesDefend::Update(CStateMachine* m)
{
	CHercules* cat = Hercules(m);
	if (cat->HasAttacker())
	{
		Sfx::Play(SoundId::PYOONG);
		// A blow on the raised guard refills it instead of adding to it: at 2000 ms, a hit after
		// 1500 ms leaves 2000, not 2500.
		cat->m_fGuardMs = cat->Tuning().defenceTime;
	}
	else
		cat->m_fGuardMs -= cat->FrameMs();
	CActorState::Update(m);
}

void CHerculesDead::Update(CStateMachine* m)
{
	Hercules(m)->Remove();
}
