/*
 * Drives the office worker through walking, throwing and being hurt, using small check functions
 * that return the next state, or null to stay. Each state's constructor lists its checks, and its
 * Update does its own work before handing on to CActorState::Update. The state objects are
 * singletons shared by all workers, so whatever belongs to one worker, such as his target or throw
 * pause, is kept in the worker.
 */
#include "AI/Lava/COfficeWorkStates.h"

#include "AI/Hero/CWorm.h"
#include "AI/Lava/COfficeWork.h"
#include "Game/Achievements/CAchievements.h"
#include "generated/Lv03OfficeWorkerAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
namespace WorkerAnim = Lv03OfficeWorkerAnim;

// These are compared with AttackerInfo's nAttackType, so they must agree with the types that
// attackers pass in.
constexpr int kOfficeWhipAttack = 0;
constexpr int kGun = 1;
constexpr int kPlasma = 2;

COfficeWork* Worker(CStateMachine* m)
{
	return ActorCast<COfficeWork>(m);
}

float TargetX(COfficeWork* w)
{
	// Without a hero his own x is returned, which makes the distance 0.
	const CWorm* hero = w->GetTargetHero();
	return hero ? hero->GetX() : w->GetX();
}

CState* WalkToShoot(CStateMachine* m)
{
	COfficeWork* w = Worker(m);
	if (!w->GetTargetHero() || !w->GetIfCanShoot())
		return nullptr;
	const float dx = TargetX(w) - w->GetX();
	// He throws only at a hero in front of him.
	const bool facing = (dx < 0.f && !w->IsFace2Right()) || (dx > 0.f && w->IsFace2Right());
	const float d = std::fabs(dx);
	// Both bounds are strict: with shootX at 300, a hero 51 or 299 px ahead is thrown at, one at
	// 50 or 300 is not.
	if (facing && d > COfficeWorkStateInit::MIN_SHOOT_X && d < static_cast<float>(w->Tuning().shootX))
		return COfficeWorkStateShoot::GetSingletonPtr();
	return nullptr;
}

CState* AnyHitToHurt(CStateMachine* m)
{
	return Worker(m)->HasAttacker() ? COfficeWorkStateHurt::GetSingletonPtr() : nullptr;
}

CState* ShotToWalk(CStateMachine* m)
{
	return Worker(m)->HasEnded() ? COfficeWorkStateInit::GetSingletonPtr() : nullptr;
}

CState* ShotOrPlasmaToHurt(CStateMachine* m)
{
	COfficeWork* w = Worker(m);
	// A whip cannot stop a throw.
	return w->HasAttacker() && w->GetAttackerInfo(0).nAttackType != kOfficeWhipAttack
	           ? COfficeWorkStateHurt::GetSingletonPtr()
	           : nullptr;
}

CState* HurtOver(CStateMachine* m)
{
	COfficeWork* w = Worker(m);
	// stagger_a is not listed because Update follows it with stagger_b, and only the end of that
	// one counts as recovery.
	if (w->m_bFinished || !w->HasEnded() ||
	    (w->m_nAnim != WorkerAnim::stagger_b && w->m_nAnim != WorkerAnim::reel))
		return nullptr;
	// Neither his facing nor the throw pause is asked about here, so a hero in range gets a throw
	// straight after the recovery.
	if (std::trunc(std::fabs(TargetX(w) - w->GetX())) < static_cast<float>(w->Tuning().shootX))
		return COfficeWorkStateShoot::GetSingletonPtr();
	return COfficeWorkStateInit::GetSingletonPtr();
}
} // namespace

COfficeWorkStateInit::COfficeWorkStateInit()
{
	m_Checks = {WalkToShoot, AnyHitToHurt};
}

void COfficeWorkStateInit::Enter(CStateMachine* m)
{
	COfficeWork* w = Worker(m);
	w->ReCalcTarget();
	w->SetAnimation(WorkerAnim::walk, -1, true);
	w->Walk(w->IsFace2Right());
	w->SetA(0.f, static_cast<float>(w->Tuning().gravityY));
}

void COfficeWorkStateInit::Update(CStateMachine* m)
{
	COfficeWork* w = Worker(m);
	const float x = w->GetX(), heroX = TargetX(w);
	// With a start at 2000 and both limits at 500, he turns at 1500 and at 2500.
	if (x <= w->GetStartX() - w->GetMoveLeft())
		w->Walk(true);
	else if (x >= w->GetStartX() + w->GetMoveRight())
		w->Walk(false);
	// He turns round for a hero close behind him: at x 1000 facing right, with the hero at 800 and
	// backX 300, he turns left. This comes after the limits and overrides them, so he may follow a
	// hero past the end of his patrol.
	if (w->GetTargetHero() && w->GetIfCanReturn())
	{
		const float back = static_cast<float>(w->Tuning().backX);
		if (x > heroX && w->IsFace2Right() && x - heroX < back)
			w->Walk(false);
		else if (x < heroX && !w->IsFace2Right() && heroX - x < back)
			w->Walk(true);
	}
	CActorState::Update(m);
}

COfficeWorkStateShoot::COfficeWorkStateShoot()
{
	m_Checks = {ShotToWalk, ShotOrPlasmaToHurt};
}

void COfficeWorkStateShoot::Enter(CStateMachine* m)
{
	COfficeWork* w = Worker(m);
	// The pause counts from the start of the throw, not from the moment the bundle leaves his
	// hand.
	w->SetIfCanShoot(false);
	w->SetAnimation(WorkerAnim::throw_bundle, 1, true);
	w->m_V.X = 0.f;
	w->m_lastShed = 0;
	w->playSound(SoundId::PAPER, true, false, false, 0);
}

void COfficeWorkStateShoot::Update(CStateMachine* m)
{
	COfficeWork* w = Worker(m);
	if (w->m_nAFrame == RELEASE_FRAME)
		w->ThrowBundle();
	CActorState::Update(m);
}

COfficeWorkStateHurt::COfficeWorkStateHurt()
{
	m_Checks = {HurtOver};
}

void COfficeWorkStateHurt::Enter(CStateMachine* m)
{
	COfficeWork* w = Worker(m);
	const AttackerInfo hit = w->GetAttackerInfo(0);
	if (hit.pAttacker)
		w->SetFace2(w->GetX() < hit.pAttacker->GetX());
	switch (hit.nAttackType)
	{
	case kOfficeWhipAttack:
		w->SetAnimation(WorkerAnim::reel, 1, true);
		w->playSound(SoundId::WORMHOP, true, false, false, 0);
		if (hit.pAttacker)
			CAchievements::SetAchievementWhipBanker(hit.pAttacker->GetScoringPlayer());
		break;
	case kGun:
		// Struck in mid-throw he plays stagger_a first, and Update then adds stagger_b.
		w->SetAnimation(m->m_pPreviousState == COfficeWorkStateShoot::GetSingletonPtr()
		                    ? WorkerAnim::stagger_a
		                    : WorkerAnim::stagger_b,
		                1, true);
		break;
	case kPlasma:
		w->Destroy();
		break;
	default:
		break;
	}
	w->m_V.X = 0.f;
	w->SetIfCanShoot(true);
}

void COfficeWorkStateHurt::Update(CStateMachine* m)
{
	COfficeWork* w = Worker(m);
	if (w->m_bFinished)
		return;
	if (w->m_nAnim == WorkerAnim::reel && w->m_nAFrame == HOP_FRAME)
		Sfx::Play(SoundId::WORMHOP);
	if (w->m_nAnim == WorkerAnim::stagger_a && w->HasEnded())
		w->SetAnimation(WorkerAnim::stagger_b, 1, true);
	if (w->HasAttacker())
	{
		const AttackerInfo hit = w->GetAttackerInfo(0);
		// A hit during stagger_b restarts it, or starts the reel if it was a whip, whatever other
		// type it has. While he reels, another whip changes nothing and any other hit destroys
		// him.
		if (w->m_nAnim == WorkerAnim::stagger_b && !w->HasEnded())
		{
			if (hit.pAttacker)
				w->SetFace2(w->GetX() < hit.pAttacker->GetX());
			w->SetAnimation(hit.nAttackType == kOfficeWhipAttack ? WorkerAnim::reel : WorkerAnim::stagger_b,
			                1, true);
		}
		else if (w->m_nAnim == WorkerAnim::reel && !w->HasEnded() && hit.nAttackType != kOfficeWhipAttack)
		{
			Sfx::Play(SoundId::CRASH2);
			w->Destroy();
			return;
		}
	}
	CActorState::Update(m);
}
