/*
 * Decides what the dog does next: the states list check functions, which return the state to go to
 * or null for no change, and their Enter and Update drive its speed, animation and damage. Waiting
 * is the hub: running, hopping, biting and a survived hurt can all lead back to it, while a fatal
 * hurt ends in the burst. The checks only ask whether a target exists; the states themselves store
 * the choice in the dog.
 */
#include "AI/Junkyard/CDogStates.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Junkyard/CDog.h"
#include "Common/Math.h"
#include "generated/LvScraptonDogAnim.h"
#include "generated/SoundIds.h"

namespace
{
constexpr float kGravity = 2000.f;
constexpr unsigned kRunAfterHurtMs = 500;

CState* ToHurt(CStateMachine* m)
{
	return ActorCast<CDog>(m)->HasAttacker() ? CDogHurt::GetSingletonPtr() : nullptr;
}

CState* ToBite(CStateMachine* m)
{
	return ActorCast<CDog>(m)->IfChangeToBite() ? CDogBiting::GetSingletonPtr() : nullptr;
}

CState* AlwaysToWait(CStateMachine*)
{
	return CDogWaiting::GetSingletonPtr();
}

CState* WaitingToRun(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	// Holds back only this way into a run; within 500 ms of a hurt WaitingToHop can still start a
	// hop or a run.
	if (dog->Now() - dog->GetLastHurtTime() < kRunAfterHurtMs)
		return nullptr;
	const float dx = dog->CalcDisWithHeroX(dog->GetTargetHero());
	const float dy = dog->CalcDisWithHeroY(dog->GetTargetHero());
	if (dog->IfOutOfRegion() || dog->IfChangeToHop())
		return nullptr;
	return dx <= dog->Tuning().distanceStartToRunX && dy <= dog->Tuning().distanceStartToRunY
	           ? CDogRunning::GetSingletonPtr()
	           : nullptr;
}

CState* WaitingToHop(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	if (!dog->IfChangeToHop())
		return nullptr;
	// Two times in three it hops, otherwise it runs. Outside its range it always hops, which has
	// no run speed to carry it further out.
	if (Math::Rand() % 3 != 0 || dog->IfOutOfRegion())
		return CDogHopping::GetSingletonPtr();
	return CDogRunning::GetSingletonPtr();
}

CState* RunningToHop(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	// One chance in five each time the check gets this far, and only after frame 3 of the run.
	return dog->m_nAFrame > 3 && dog->IfChangeToHop() && Math::Rand() % 5 == 0
	           ? CDogHopping::GetSingletonPtr()
	           : nullptr;
}

CState* RunningToWait(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	if (dog->IfOutOfRegion())
		return CDogWaiting::GetSingletonPtr();
	// One hero within either distance, sideways or in height, is enough to keep it running.
	for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
		if (dog->CalcDisWithHeroX(i) < dog->Tuning().distanceStartToRunX ||
		    dog->CalcDisWithHeroY(i) < dog->Tuning().distanceStartToRunY)
			return nullptr;
	return CDogWaiting::GetSingletonPtr();
}

CState* AnimEndedToWait(CStateMachine* m)
{
	return ActorCast<CDog>(m)->HasEnded() ? CDogWaiting::GetSingletonPtr() : nullptr;
}

CState* HurtToDie(CStateMachine* m)
{
	return ActorCast<CDog>(m)->IsDead() ? CDogToDie::GetSingletonPtr() : nullptr;
}

CState* HurtToWait(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	return dog->GetHP() >= 1 && dog->HasEnded() ? CDogWaiting::GetSingletonPtr() : nullptr;
}

CWorm* Target(CDog* dog)
{
	return CLevelActor::Hero(dog->Level(), dog->GetTargetHero());
}

// Faces the target and runs at it: false = heading right.
void AimAtTarget(CDog* dog)
{
	CWorm* target = Target(dog);
	if (!target)
		return;
	if (target->GetX() > dog->GetX())
	{
		dog->SetFace2(false);
		dog->m_V.X = static_cast<float>(dog->Tuning().runSpeedX);
	}
	else if (target->GetX() < dog->GetX())
	{
		dog->SetFace2(true);
		dog->m_V.X = -static_cast<float>(dog->Tuning().runSpeedX);
	}
	else
		dog->m_V.X = 0.f;
}
} // namespace

CDogInit::CDogInit()
{
	m_Checks = {AlwaysToWait};
}

void CDogInit::Enter(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	dog->SetV(0.f, 0.f);
	dog->SetA(0.f, kGravity);
	Sfx::Play(SoundId::BENJI);
}

CDogWaiting::CDogWaiting()
{
	// WaitingToRun gives way whenever a hop is possible, so it and WaitingToHop never both answer.
	m_Checks = {ToHurt, ToBite, WaitingToRun, WaitingToHop};
}

void CDogWaiting::Enter(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	// Out of a run: the hero it could have hopped at is the one it faces.
	if (m->m_pPreviousState == CDogRunning::GetSingletonPtr() && dog->m_nAFrame > 3)
		dog->ChooseHopTarget();
	dog->SetAnimation(LvScraptonDogAnim::wait, -1, true);
	dog->ResetVX();
	if (CWorm* target = Target(dog))
		dog->SetFace2(!(dog->GetX() < target->GetX()));
}

CDogRunning::CDogRunning()
{
	m_Checks = {ToHurt, ToBite, RunningToHop, RunningToWait};
}

void CDogRunning::Enter(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	dog->ChooseHopTarget();
	dog->SetAnimation(LvScraptonDogAnim::run, -1, true);
	CWorm* target = Target(dog);
	// Level with the target, or without one, the dog sets off to the left; AimAtTarget would stop
	// it when level.
	if (target && target->GetX() > dog->GetX())
	{
		dog->SetFace2(false);
		dog->m_V.X = static_cast<float>(dog->Tuning().runSpeedX);
	}
	else
	{
		dog->SetFace2(true);
		dog->m_V.X = -static_cast<float>(dog->Tuning().runSpeedX);
	}
	dog->m_V.Y = static_cast<float>(dog->Tuning().runSpeedY);
	Sfx::Play(SoundId::LASSIE);
}

void CDogRunning::Update(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	// Into its run it keeps an eye on the hero nearest within hop reach.
	if (dog->m_nAFrame > 3)
		dog->ChooseHopTarget();
	// While a hero is in hop reach the dog keeps its heading, so it can run past him; it aims
	// again only when there is none.
	if (dog->m_nAFrame > 4 && !dog->IfChangeToHop())
	{
		dog->SetAnimation(LvScraptonDogAnim::run, 1, true);
		AimAtTarget(dog);
	}
	// Has to come after the aiming, which sets both the speed and the facing that decides which
	// end of the range counts.
	if (dog->IfOutOfRegion())
		dog->ResetVX();
	dog->HurtTouchedHeroes();
	CActorState::Update(m);
}

CDogHopping::CDogHopping()
{
	m_Checks = {ToHurt, AnimEndedToWait, ToBite};
}

void CDogHopping::Enter(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	dog->ChooseHopTarget();
	dog->SetAnimation(LvScraptonDogAnim::hop, 1, true);
	dog->ResetVX();
	Sfx::Play(SoundId::BONEBITE);
}

void CDogHopping::Update(CStateMachine* m)
{
	ActorCast<CDog>(m)->HurtTouchedHeroes();
	CActorState::Update(m);
}

CDogBiting::CDogBiting()
{
	// ToHurt is left out, so a strike does not cut the bite short.
	m_Checks = {AnimEndedToWait};
}

void CDogBiting::Enter(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	dog->ChooseBiteTarget();
	CWorm* target = Target(dog);
	dog->SetAnimation(LvScraptonDogAnim::bite, 1, true);
	if (target)
	{
		target->AddAttacker(dog, CWeaponInfo::GetDamage(CActor::LevelOf(m), DOG_ATTACK_BITE, target),
		                    DOG_ATTACK_BITE);
		dog->SetPosition(target->GetX(), dog->GetY(), 0.f);
	}
	dog->ResetVX();
	Sfx::Play(SoundId::RINTINTN);
}

void CDogBiting::Exit(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	// The rest of BITE_REST_MS runs from the end of the bite, not from its start.
	dog->m_nLastBiteTime = dog->Now();
}

CDogHurt::CDogHurt()
{
	m_Checks = {HurtToDie, HurtToWait};
}

void CDogHurt::Exit(CStateMachine* m)
{
	// Over the hurt: a moment's wait before it runs again.
	if (m->m_pNextState == CDogWaiting::GetSingletonPtr())
	{
		CDog* dog = ActorCast<CDog>(m);
		dog->m_nLastHurtTime = dog->Now();
	}
}

void CDogHurt::Enter(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	// Copied before the list is cleaned. Only the first entry's damage counts; others waiting with
	// it are discarded.
	const AttackerInfo attack = dog->GetAttackerInfo(0);
	dog->SetHP(dog->GetHP() - attack.nDamage);
	dog->CleanAttackerInfo();
	dog->SetAnimation(LvScraptonDogAnim::hurt, 2, true);
	dog->ResetVX();
	if (attack.pAttacker)
		dog->SetFace2(dog->GetX() < attack.pAttacker->GetX());
	// Comes after the damage, as the bonus depends on the health that is left: a hit of 20 on a
	// dog with 60 of 100 leaves 40, which is judged as under half.
	dog->GiveHPBonuses(attack.pAttacker);
	Sfx::Play(SoundId::PUPPYCRY);
}

void CDogToDie::Enter(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	dog->StartBurst();
	// The dog is hidden but not yet finished, because its updates still have to move the pieces.
	dog->m_bVisible = false;
	dog->SetV(0.f, 0.f);
	dog->SetA(0.f, 0.f);
}

void CDogToDie::Update(CStateMachine* m)
{
	CDog* dog = ActorCast<CDog>(m);
	// The first update in which no piece moves finishes the dog.
	const bool moved = dog->MovePieces(dog->FrameMs());
	CActorState::Update(m);
	if (!moved)
		dog->m_bFinished = true;
}
