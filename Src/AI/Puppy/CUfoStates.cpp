/*
 * Moves the saucer through hunt, catch and fall. Hunting, it offers the catch on contact and goes
 * over to the beam only when the hero's Grab message is in its pool; after the release it rises in
 * the same state until ToHunt sends it back. Being shot leads out of both states into the fall,
 * which sets no checks and ends in Remove. m_bHolding marks the time between catch and release and
 * makes sure that each catch is released once.
 */
#include "AI/Puppy/CUfoStates.h"

#include "AI/Framework/GrabKind.h"
#include "AI/Hero/CWorm.h"
#include "AI/Puppy/CUfo.h"
#include "generated/LvPlanetUfoAnim.h"
#include "generated/SoundIds.h"

// The UFO's transition checks, in the order its states try them.
struct UfoChecks
{
	static CState* ToDead(CStateMachine* m)
	{
		return ActorCast<CUfo>(m)->HasAttacker() ? CUfoDead::GetSingletonPtr() : nullptr;
	}
	// The hero took the catch.
	static CState* ToAttack(CStateMachine* m)
	{
		return ActorCast<CUfo>(m)->m_pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, GrabKind::Grab)
		           ? CUfoAttack::GetSingletonPtr()
		           : nullptr;
	}
	// Let go and risen high enough above its hero.
	static CState* ToHunt(CStateMachine* m)
	{
		auto* ufo = ActorCast<CUfo>(m);
		// Y grows downwards: with the hero at 700 and a riseHeight of 300 the hunt resumes at 400
		// or less. Without a hero it keeps rising.
		const CWorm* hero = ufo->Target();
		return !ufo->m_bHolding && hero && ufo->GetY() <= hero->GetY() - ufo->m_Tuning.riseHeight
		           ? CUfoInit::GetSingletonPtr()
		           : nullptr;
	}
};

CUfoInit::CUfoInit()
{
	// ToDead stands first, so that a hit wins over a catch arriving in the same update.
	m_Checks = {UfoChecks::ToDead, UfoChecks::ToAttack};
}

void CUfoInit::Enter(CStateMachine* m)
{
	auto* ufo = ActorCast<CUfo>(m);
	ufo->SetAnimation(LvPlanetUfoAnim::fly_a, 1, true);
	ufo->m_bHolding = false;
	ufo->m_fPursueSpeed = ufo->m_Tuning.pursueSpeed;
}

void CUfoInit::Update(CStateMachine* m)
{
	auto* ufo = ActorCast<CUfo>(m);
	// Its hero is held by another UFO already.
	if (ufo->m_pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, GrabKind::Throw))
		ufo->SetAnotherHero();
	// Comes after the change of target, so that the offer goes to the new hero.
	ufo->IsAttackHero();
	if (ufo->HasEnded())
		ufo->PlayFlight();
	ufo->Pursue();
	CActorState::Update(m);
}

CUfoAttack::CUfoAttack()
{
	m_Checks = {UfoChecks::ToDead, UfoChecks::ToHunt};
}

void CUfoAttack::Enter(CStateMachine* m)
{
	auto* ufo = ActorCast<CUfo>(m);
	ufo->SetAnimation(LvPlanetUfoAnim::beam, CUfo::BEAM_LOOPS, true);
	ufo->SetV(0.f, 0.f);
	ufo->m_bHolding = true;
	ufo->playSound(SoundId::SONAR, false, false, false, 0);
	ufo->m_nStateTime = 0;
}

void CUfoAttack::Update(CStateMachine* m)
{
	auto* ufo = ActorCast<CUfo>(m);
	if (ufo->HasEnded())
	{
		// Only the end of the beam releases the hero; later ends are those of flight animations
		// during the rise, which just start another.
		if (ufo->m_nAnim == LvPlanetUfoAnim::beam)
		{
			ufo->SetV(0.f, -ufo->m_Tuning.riseSpeed);
			// Cleared so that Exit does not release, and hurt, the hero a second time.
			ufo->m_bHolding = false;
			ufo->ReleaseHero();
		}
		ufo->PlayFlight();
	}
	else if (ufo->m_nAnim == LvPlanetUfoAnim::beam)
	{
		ufo->m_nStateTime += static_cast<int>(ufo->FrameMs());
		if (ufo->m_nStateTime > CUfo::SONAR_REPEAT_MS)
		{
			ufo->playSound(SoundId::SONAR, false, false, false, 0);
			ufo->m_nStateTime = 0;
		}
	}
	CActorState::Update(m);
}

void CUfoAttack::Exit(CStateMachine* m)
{
	auto* ufo = ActorCast<CUfo>(m);
	ufo->stopSound(SoundId::SONAR);
	// Shot down while holding, it still lets go and still hurts him.
	if (ufo->m_bHolding)
	{
		ufo->m_bHolding = false;
		ufo->ReleaseHero();
	}
}

void CUfoDead::Enter(CStateMachine* m)
{
	auto* ufo = ActorCast<CUfo>(m);
	ufo->SetAnimation(LvPlanetUfoAnim::hit, 1, true);
	ufo->SetV(0.f, 0.f);
	ufo->SetHP(0);
	// From here CheckInActivate no longer puts it to sleep off screen, so the fall can reach
	// FALLEN_Y.
	ufo->m_bShotDown = true;
	ufo->playSound(SoundId::METALHIT, true, false, false, 0);
}

void CUfoDead::Update(CStateMachine* m)
{
	auto* ufo = ActorCast<CUfo>(m);
	if (ufo->m_nAnim == LvPlanetUfoAnim::hit)
	{
		if (ufo->HasEnded())
		{
			ufo->SetAnimation(LvPlanetUfoAnim::fall, -1, true);
			ufo->SetV(0.f, ufo->m_Tuning.fallDownSpeed);
		}
		else if (ufo->m_nAFrame == 2)
			ufo->playSound(SoundId::SLIP, true, false, false, 0);
	}
	if (ufo->GetY() >= CUfo::FALLEN_Y)
		ufo->Remove();
	CActorState::Update(m);
}
