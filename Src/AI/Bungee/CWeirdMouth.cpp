/*
 * Sets up the water monster, picks the state for the current round on activation and finds it an
 * active hero to follow.
 */
#include "AI/Bungee/CWeirdMouth.h"

#include "AI/Bungee/BungeeShaft.h"
#include "AI/Bungee/CWeirdMouthStates.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/WormBase.h"
#include "core/zovAssert.h"

using namespace BungeeShaft;

CWeirdMouth::CWeirdMouth()
{
	m_Type = RQ_MESSAGE_TAG_BITER;
	// The qualified name shows that a constructor runs this class's own version, never an
	// override.
	CWeirdMouth::Init();
}

bool CWeirdMouth::Init()
{
	CActor::Init();
	m_pClock = m_pTimer;
	m_bAnimating = true;
	return true;
}

void CWeirdMouth::Activate()
{
	CLevelActor::Activate();
	// Without a level it falls back to the first round's state.
	const int round = Level() ? Level()->GetRoundNumber() : 0;
	if (round == 1)
		ChangeState(CWeirdMouthStateRound2::GetSingletonPtr());
	else if (round == 2)
		ChangeState(CWeirdMouthStateRound3::GetSingletonPtr());
	else
		ChangeState(CWeirdMouthStateRound1::GetSingletonPtr());
}

void CWeirdMouth::CheckHero()
{
	// An active target is kept; if no hero is active, the old pointer stays.
	if (m_pTarget && m_pTarget->m_bActive)
		return;
	for (int i = 0; i < BungeeShaft::HeroCount(Level()); ++i)
		if (CActor* hero = Level()->GetMainHero(i); hero && hero->m_bActive)
		{
			m_pTarget = hero;
			return;
		}
}

bool CWeirdMouth::IsTwoActorsTouched(CActor* a, CActor* b)
{
	return a->GetActorColBoxInWorld().isRectCollided(b->GetActorColBoxInWorld());
}
