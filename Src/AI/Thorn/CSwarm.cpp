/*
 * Builds bee swarms for an owner's pool and flies those that are hatched. A swarm starts free,
 * Reborn takes it out with full health and a target, and a sting, a hit or leaving the view calls
 * Free to put it back. The free flag ties this together: activation, deactivation and the states
 * all read it. Steering follows hero 0, while the random target serves the distance measure.
 */
#include "AI/Thorn/CSwarm.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Thorn/CSwarmStates.h"
#include "Common/Math.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/LvThronBeeAnim.h"

#include <cmath>
#include <memory>

CSwarm::CSwarm()
{
	m_Type = RQ_MESSAGE_TAG_SWARM;
	m_bAnimating = true;
	CSwarm::RefreshLua();
}

std::vector<CSwarm*> CSwarm::MakePool(const CActor& owner, int count)
{
	std::vector<CSwarm*> pool;
	const ActorRecord record = PoolRecord(owner, CLASS_ID);
	for (int i = 0; i < count; ++i)
	{
		auto swarm = CActor::BuildIn<CSwarm>(owner.Level());
		if (!swarm->InitFromRecord(record) || !swarm->LoadRes())
		{
			// The pool is all or nothing. The swarm that failed is still held by its smart
			// pointer; the earlier ones were released into the list and must be deleted by hand.
			for (CSwarm* s : pool)
				delete s;
			return {};
		}
		swarm->m_bAnimating = true;
		pool.push_back(swarm.release());
	}
	return pool;
}

void CSwarm::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("SWARM", Level());
	SetHP(m_nMaxHP);
	m_tuning.ReadFromScript();
}

bool CSwarm::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	SetHP(0);
	m_free = true;
	return true;
}

void CSwarm::Activate()
{
	CLevelActor::Activate();
	m_nFlags = m_bFace2Right ? 1 : 0;
	ChangeState(CSwarmInit::GetSingletonPtr());
}

bool CSwarm::CheckInActivate(const zov::core::rect<float>& view)
{
	// A free swarm that is still active goes out at once, wherever the camera is. Freeing it again
	// merely repeats the same two assignments.
	const bool out = m_free ? m_bActive : CLevelActor::CheckInActivate(view);
	if (out)
		Free();
	return out;
}

void CSwarm::Reborn()
{
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	m_bAnimating = true;
	SetHP(m_nMaxHP);
	m_free = false;
	const int heroes = HeroCount();
	// The test keeps the remainder from dividing by zero when there are no heroes.
	m_target = heroes > 0 ? Math::Rand() % heroes : 0;
}

void CSwarm::Free()
{
	SetHP(0);
	m_free = true;
}

void CSwarm::Update(float ms)
{
	// The order matters: the steering bits chosen here are turned into acceleration by the next
	// call, before the base update runs.
	ComputeNextOrientation();
	SetOrientationInfo();
	CLevelActor::Update(ms);
}

void CSwarm::ComputeNextOrientation()
{
	CWorm* hero = Hero(0);
	if (!hero)
		return;
	const float dx = hero->GetX() - m_fPosX, dy = hero->GetY() - m_fPosY;
	const float d = std::sqrt(dx * dx + dy * dy);
	// At exactly flyMidRange it still steers straight; at exactly flyRange it wanders. Wandering
	// draws new directions on every update.
	if (m_tuning.flyMidRange < d && d <= m_tuning.flyRange)
	{
		// Middle distance: it wanders.
		const int h = (Math::Rand() & 1) ? STEER_LEFT : STEER_RIGHT;
		const int v = (Math::Rand() & 1) ? STEER_DOWN : STEER_UP;
		m_orientation = h | v;
		return;
	}
	// A hero 50 to the left and 30 below gives left and down, 4 | 1 = 5. A difference of zero
	// counts as right or down.
	m_orientation = (dx < 0.f ? STEER_LEFT : STEER_RIGHT) | (dy < 0.f ? STEER_UP : STEER_DOWN);
}

void CSwarm::SetOrientationInfo()
{
	SetA((m_orientation & STEER_LEFT) ? -m_tuning.accelerateX : m_tuning.accelerateX,
	     (m_orientation & STEER_UP) ? -m_tuning.accelerateY : m_tuning.accelerateY);
	// Both ways: flying left or up it keeps to its speed as well.
	m_VLimit = zov::core::rect<float>(-m_tuning.speedX, -m_tuning.speedY, m_tuning.speedX, m_tuning.speedY);
}

float CSwarm::DistanceToTarget()
{
	CWorm* hero = Hero(m_target);
	// With no hero the distance reads as zero rather than as far away.
	if (!hero)
		return 0.f;
	const float dx = hero->GetX() - m_fPosX, dy = hero->GetY() - m_fPosY;
	return std::sqrt(dx * dx + dy * dy);
}

bool CSwarm::IsCollisionWithHero(int index)
{
	CWorm* hero = Hero(index);
	return hero && hero->IsActive() && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld());
}

void CSwarm::PlayHitEffect()
{
	if (IActorLevel* level = Level())
		level->PlayEffect(CEffect::EFFECT_SHOOT, m_fPosX, m_fPosY);
}

bool CSwarm::Attack()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (IsCollisionWithHero(i))
		{
			// Back in the pool before the hero is told, so it has no health left when the blow is
			// recorded. The lowest hero index touched takes the sting.
			Free();
			CWorm* hero = Hero(i);
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_STING, hero), ATTACK_STING);
			PlayHitEffect();
			return true;
		}
	return false;
}

bool CSwarm::CheckAttack()
{
	if (!HasAttacker())
		return false;
	if (GetAttackerInfo(0).nAttackType == 0)
		PlayHitEffect();
	// Damage is not weighed: any attacker at all frees it.
	Free();
	return true;
}

void CSwarm::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The current state has first say; if it handles the contact, nothing below runs.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!point || point->separation == 0.f || !m_firstContact)
		return;
	if (auto* props = other ? static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other)) : nullptr;
	    props && props->owner)
		return;
	// Only its first ground contact bounces it; the steering takes over again.
	SetV(0.f, -0.5f * m_V.Y);
	// Falling at 200 it leaves at -100, upwards on screen, with this pulling it down again.
	// Separation is negative in an overlap, so the next step moves it against the normal.
	SetA(0.f, 2000.f);
	SetPosition(m_fPosX + point->normal.x * point->separation, m_fPosY + point->normal.y * point->separation,
	            m_fPosZ);
	m_firstContact = false;
}
