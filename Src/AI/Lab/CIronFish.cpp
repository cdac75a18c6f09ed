/*
 * Sets up the fish's hit points, starts it in CIronFishFloating on activation and deals its touch
 * damage. AttackHeroes is driven by that state, not by an Update here.
 */
#include "AI/Lab/CIronFish.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lab/CIronFishStates.h"

CIronFish::CIronFish()
{
	m_Type = RQ_MESSAGE_TAG_BALLOON;
	CIronFish::Init();
}

bool CIronFish::Init()
{
	m_nMaxHP = GetMaxHPFromLua<int>("IRONFISH", Level());
	SetHP(m_nMaxHP);
	m_bAnimating = true;
	return true;
}

void CIronFish::Activate()
{
	CLevelActor::Activate();
	ChangeState(CIronFishFloating::GetSingletonPtr());
}

// Null gives false too, so AttackHeroes can pass on whatever GetMainPlayerActor returns without a
// check of its own.
bool CIronFish::IsCollisionWithHero(CActor* hero)
{
	return hero && hero->m_bVisible && GetActorColBoxInWorld().isRectCollided(hero->GetActorColBoxInWorld());
}

void CIronFish::AttackHeroes()
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CActor* hero = level->GetMainPlayerActor(i); IsCollisionWithHero(hero))
			hero->AddAttacker(this,
			                  CWeaponInfo::GetDamage(Level(), static_cast<WP_ATTACK_TYPE>(ATTACK_KIND), hero),
			                  ATTACK_KIND);
}
