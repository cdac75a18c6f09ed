/*
 * Runs the plant as four states that share its animation number, timers and message pool. At rest
 * it rises, then idles, and from there a hit stuns it and a touching hero is bitten. A puppy that
 * answers the swallow takes it from rest or from a bite into digestion, which ends only when the
 * plant is spent.
 */
#include "AI/Puppy/CPlantStates.h"

#include "AI/Puppy/CPlant.h"
#include "generated/LvPlanetPlantAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>

namespace
{
CPlant* Plant(CStateMachine* m)
{
	return ActorCast<CPlant>(m);
}
bool IsIdle(CPlant* p)
{
	return p->m_nAnim == LvPlanetPlantAnim::idle;
}
} // namespace

// The checks of the plant's states, in the order each state tries them.
struct PlantChecks
{
	static CState* ToBind(CStateMachine* m)
	{
		return Plant(m)->HasBindDovo() ? CPlantBind::GetSingletonPtr() : nullptr;
	}
	static CState* InitToHurt(CStateMachine* m)
	{
		CPlant* p = Plant(m);
		// Both this check and the bite need the idle animation, so a rising or spent plant neither
		// reacts to hits nor bites.
		return IsIdle(p) && p->HasAttacker() ? CPlantHurt::GetSingletonPtr() : nullptr;
	}
	static CState* InitToAttack(CStateMachine* m)
	{
		CPlant* p = Plant(m);
		return IsIdle(p) && p->IsAttackHero() ? CPlantAttack::GetSingletonPtr() : nullptr;
	}
	static CState* AttackToInit(CStateMachine* m)
	{
		return Plant(m)->HasEnded() ? CPlantInit::GetSingletonPtr() : nullptr;
	}
	static CState* HurtToInit(CStateMachine* m)
	{
		return Plant(m)->m_fStunTime <= 0.f ? CPlantInit::GetSingletonPtr() : nullptr;
	}
	static CState* BindToInit(CStateMachine* m)
	{
		return Plant(m)->m_bSpent ? CPlantInit::GetSingletonPtr() : nullptr;
	}
};

CPlantInit::CPlantInit()
{
	// The order is the priority: a swallowed puppy comes before a hit, and a hit before a bite.
	m_Checks = {PlantChecks::ToBind, PlantChecks::InitToHurt, PlantChecks::InitToAttack};
}

void CPlantInit::Enter(CStateMachine* m)
{
	CPlant* p = Plant(m);
	if (p->m_bSpent)
		p->SetAnimation(LvPlanetPlantAnim::spent, -1, true);
	else
		p->SetAnimation(LvPlanetPlantAnim::rise, 1, true);
}

void CPlantInit::Update(CStateMachine* m)
{
	CPlant* p = Plant(m);
	// The puppy can be swallowed while the plant is still rising; only a spent one leaves it
	// alone.
	if (p->m_nAnim != LvPlanetPlantAnim::spent)
		p->IsBindDovo();
	if (p->m_nAnim == LvPlanetPlantAnim::rise && p->HasEnded())
		p->SetAnimation(LvPlanetPlantAnim::idle, -1, true);
	CActorState::Update(m);
}

CPlantAttack::CPlantAttack()
{
	m_Checks = {PlantChecks::ToBind, PlantChecks::AttackToInit};
}

void CPlantAttack::Enter(CStateMachine* m)
{
	Plant(m)->SetAnimation(LvPlanetPlantAnim::bite, 1, true);
}

void CPlantAttack::Update(CStateMachine* m)
{
	CPlant* p = Plant(m);
	// A hero who stays in its mouth is bitten again.
	if (p->IsAttackHero())
		p->SetAnimation(LvPlanetPlantAnim::bite, 1, true);
	p->IsBindDovo();
	CActorState::Update(m);
}

CPlantHurt::CPlantHurt()
{
	// The timer is the only way out, and this state never calls IsBindDovo, so a stunned plant
	// swallows nobody.
	m_Checks = {PlantChecks::HurtToInit};
}

void CPlantHurt::Enter(CStateMachine* m)
{
	CPlant* p = Plant(m);
	p->SetAnimation(LvPlanetPlantAnim::stunned, -1, true);
	p->m_fStunTime = p->m_Tuning.hurtTime;
	Sfx::Play(SoundId::SPLOCH);
}

void CPlantHurt::Update(CStateMachine* m)
{
	CPlant* p = Plant(m);
	// Held at 0, the value HurtToInit waits for. Back in CPlantInit the plant has to rise again
	// before it can bite.
	p->m_fStunTime = std::max(0.f, p->m_fStunTime - p->FrameMs());
	CActorState::Update(m);
}

CPlantBind::CPlantBind()
{
	// Being spent is the only way out, so neither hits nor heroes interrupt the digestion.
	m_Checks = {PlantChecks::BindToInit};
}

void CPlantBind::Enter(CStateMachine* m)
{
	CPlant* p = Plant(m);
	p->SetAnimation(LvPlanetPlantAnim::swallow, 1, true);
	// Counts the chews still to start: the end of the swallow starts one and leaves 1, the end of
	// that starts another and leaves 0, and the next end goes on to the gulp.
	p->m_nChewCount = 2;
}

void CPlantBind::Update(CStateMachine* m)
{
	CPlant* p = Plant(m);
	if (p->HasEnded())
	{
		if (p->m_nAnim == LvPlanetPlantAnim::swallow)
		{
			Sfx::Play(SoundId::FART4);
			p->SetAnimation(LvPlanetPlantAnim::chew, 1, true);
			--p->m_nChewCount;
		}
		else if (p->m_nAnim == LvPlanetPlantAnim::chew)
		{
			Sfx::Play(SoundId::FART4);
			if (p->m_nChewCount != 0)
			{
				p->SetAnimation(LvPlanetPlantAnim::chew, 1, true);
				--p->m_nChewCount;
			}
			else
				p->SetAnimation(LvPlanetPlantAnim::gulp, 1, true);
		}
		else if (p->m_nAnim == LvPlanetPlantAnim::gulp)
		{
			p->SetAnimation(LvPlanetPlantAnim::spit, -1, true);
			p->m_fSplinterTime = CPlant::SPLINTER_TIME;
			p->ThrowSplinters();
		}
	}
	// This already runs in the update that started the spit. At 50 ms a frame, that update and the
	// next three bring 200 down to 0, and the fifth shows the plant spent.
	if (p->m_nAnim == LvPlanetPlantAnim::spit)
	{
		if (p->m_fSplinterTime <= 0.f)
			p->SetAnimation(LvPlanetPlantAnim::spent, -1, true);
		else
			p->m_fSplinterTime = std::max(0.f, p->m_fSplinterTime - p->FrameMs());
	}
	// The splinters fly on after the spent picture appears, because m_bSpent waits for the last of
	// them and BindToInit waits for m_bSpent.
	if (p->m_nAnim == LvPlanetPlantAnim::spit || p->m_nAnim == LvPlanetPlantAnim::spent)
		p->MoveSplinters(p->FrameMs());
	CActorState::Update(m);
}
