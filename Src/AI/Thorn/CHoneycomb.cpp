/*
 * Holds the comb's health, its swarm pool and its fall, for the states to use. The constructor
 * reads the tuning first, because LoadRes sizes the pool from it. CanHatch then decides when a
 * swarm may go and Hatch sends out the first dead one. After the drop, Burst takes the comb out of
 * play and puts it back at its start position.
 */
#include "AI/Thorn/CHoneycomb.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Thorn/CHoneycombStates.h"
#include "AI/Thorn/CSwarm.h"
#include "generated/SoundIds.h"

#include <cmath>

CHoneycomb::CHoneycomb()
{
	m_Type = RQ_MESSAGE_TAG_HONEYCOMB;
	m_bAnimating = true;
	CHoneycomb::RefreshLua();
}

void CHoneycomb::RefreshLua()
{
	m_nMaxHP = int(GetMaxHPFromLua<float>("HONEYCOMB", Level()));
	SetHP(m_nMaxHP);
	m_tuning.ReadFromScript();
}

bool CHoneycomb::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	return true;
}

bool CHoneycomb::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	// The script's number is cut to a whole one and held at zero or more: 3.7 gives 3 and -1 gives
	// 0. A later RefreshLua changes the tuning but not this pool.
	const int count = std::max(0, int(m_tuning.maxSwarm));
	m_swarms = CSwarm::MakePool(*this, count);
	if (int(m_swarms.size()) != count)
		return false;
	// The level files and deletes the swarms.
	m_ChildActors.assign(m_swarms.begin(), m_swarms.end());
	return true;
}

bool CHoneycomb::Release()
{
	m_swarms.clear();
	return true;
}

void CHoneycomb::Activate()
{
	CLevelActor::Activate();
	m_nFlags = m_bFace2Right ? 1 : 0;
	ChangeState(CHoneycombInit::GetSingletonPtr());
}

void CHoneycomb::Update(float ms)
{
	// Counted in whole milliseconds from FrameMs, not from the argument: a 16.7 ms frame adds 16.
	m_hatchClock += unsigned(FrameMs());
	CLevelActor::Update(ms);
}

bool CHoneycomb::CheckAttack()
{
	if (!HasAttacker())
		return false;
	// Only the first attacker's damage counts. The attacker info stays until the Hurt or Dead
	// state is left.
	SetHP(GetHP() - GetAttackerInfo(0).nDamage);
	Sfx::Play(SoundId::FART4);
	return true;
}

bool CHoneycomb::CanHatch()
{
	// Straight-line distance, with the limit included: at a range of 500, a hero exactly 500 px
	// away is near.
	bool near = false;
	for (int i = 0; i < HeroCount() && !near; ++i)
		if (CWorm* hero = Hero(i))
			near = (hero->GetWorldPos() - GetWorldPos()).getLength() <= m_tuning.attackRange;
	if (!near)
		return false;
	bool anyFree = false;
	for (CSwarm* s : m_swarms)
		anyFree = anyFree || s->IsDead();
	// The clock runs on while no hero is near: the first hatch may come at once.
	if (!anyFree || !(float(m_hatchClock) > m_tuning.interval))
		return false;
	// The interval restarts here and not in Hatch, so ask only when a swarm will be let out on a
	// true answer.
	m_hatchClock = 0;
	return true;
}

bool CHoneycomb::Hatch()
{
	for (CSwarm* s : m_swarms)
		if (s->IsDead())
		{
			s->m_vStartPos = m_vStartPos;
			s->SetPosition(m_vStartPos.X, m_vStartPos.Y, s->m_fPosZ);
			s->Reborn();
			return true;
		}
	return false;
}

bool CHoneycomb::Burst()
{
	if (!m_landed)
		return false;
	// Cleared so that the next check does not burst the comb again; the Dead state keeps asking.
	m_landed = false;
	Remove();
	m_bVisible = false;
	const int frame = m_pCelbank ? m_pCelbank->GetFrameFromAFrame(m_nAnim, m_nAFrame) : 0;
	// The effects go left, above and right of the landing place: a frame 80 wide and 60 high puts
	// them at x - 40, y - 30 and x + 40. They must be played before the comb moves back to its
	// start.
	const float w = float(GetFrameWidth(frame) / 2), h = float(GetFrameHeight(frame) / 2);
	if (IActorLevel* level = Level())
	{
		level->PlayEffect(CEffect::EFFECT_SHOOT, m_fPosX - w, m_fPosY);
		level->PlayEffect(CEffect::EFFECT_SHOOT, m_fPosX, m_fPosY - h);
		level->PlayEffect(CEffect::EFFECT_SHOOT, m_fPosX + w, m_fPosY);
	}
	SetPosition(m_vStartPos.X, m_vStartPos.Y, m_fPosZ);
	return true;
}

void CHoneycomb::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	GroundPush::Land(*this, other, point, GroundKind::Ground, m_landed);
}
