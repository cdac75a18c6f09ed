/*
 * Keeps a flying monster's hit points, aim timer and contact test, while its two states do the
 * steering. Each Update settles a blow before handing on to the base class.
 */
#include "AI/Lava/CShadow.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/WormBase.h"
#include "AI/Lava/CShadowStates.h"
#include "generated/SoundIds.h"

CShadow::CShadow()
{
	m_Type = RQ_MESSAGE_TAG_SHADOW;
	CShadow::Init();
}

bool CShadow::Init()
{
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	m_bAnimating = true;
	RefreshLua();
	return true;
}

void CShadow::RefreshLua()
{
	// Reading the script again also refills the hit points to the maximum.
	m_nMaxHP = GetMaxHPFromLua<int>("SHADOW", Level());
	SetHP(m_nMaxHP);
}

void CShadow::Activate()
{
	CLevelActor::Activate();
	ChangeState(CShadowInit::GetSingletonPtr());
	ResetTime();
}

bool CShadow::IsTimeOut()
{
	// Exactly 600 ms is not enough, 601 is; unsigned subtraction keeps this right if the clock
	// wraps.
	return Now() - m_lastAim > AIM_MS;
}

void CShadow::ResetTime()
{
	m_lastAim = Now();
}

bool CShadow::IsCollisionWithHero(CActor* hero)
{
	return hero && GetActorColBoxInWorld().isRectCollided(hero->GetActorColBoxInWorld());
}

CActor* CShadow::NearestHero() const
{
	IActorLevel* level = Level();
	return level ? level->GetNearestMainPlayer(this, IActorLevel::NEAR_X | IActorLevel::NEAR_Y) : nullptr;
}

void CShadow::CheckAttack()
{
	if (!HasAttacker())
		return;
	// Only the first attacker is counted, even if several struck together.
	SetHP(GetHP() - GetAttackerInfo(0).nDamage);
	if (!IsDead())
		return;
	Remove();
	stopSound(SoundId::BIGMON2);
	playSound(SoundId::BLACKMONSTER, true, false, false, 0);
	if (IActorLevel* level = Level())
		level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
}

void CShadow::Update(float ms)
{
	if (m_bActive && !IsRemoved())
		CheckAttack();
	CLevelActor::Update(ms);
}
