/*
 * Holds the centipede's health and its pool of drops, decides when it wakes and sleeps, and deals
 * and takes the blows. The states drive it: waiting asks IsHeroInReach, the attack calls Lunge on
 * each update, and the hurt state calls TakeHit. The hurt flag carries the news of a blow from one
 * state to the next. The drops are updated and drawn through their owner, so it has to stay active
 * while they fly, even when dead.
 */
#include "AI/Thorn/CCentipede.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Thorn/CCentipedeStates.h"
#include "AI/Thorn/CExudant.h"
#include "Common/Math.h"
#include "generated/LvThronCentipedeAnim.h"
#include "generated/SoundIds.h"

#include <cstdlib>

CCentipede::CCentipede()
{
	m_Type = RQ_MESSAGE_TAG_CENTIPEDE;
	m_bAnimating = true;
	CCentipede::RefreshLua();
}

CCentipede::~CCentipede()
{
	CCentipede::Release();
}

void CCentipede::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("CENTIPEDE", Level());
	// Reading the script again also refills the health.
	SetHP(m_nMaxHP);
	m_tuning.ReadFromScript();
}

bool CCentipede::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	m_hurt = false;
	return true;
}

bool CCentipede::LoadRes()
{
	return CLevelActor::LoadRes() && m_drops.Make(*this, DROPS, [](int) { return CExudant::KIND_VENOM; });
}

bool CCentipede::Release()
{
	m_drops.Clear();
	return true;
}

void CCentipede::Activate()
{
	CLevelActor::Activate();
	// Cleared before the state change, because the wait state's Enter picks its loop count by this
	// flag.
	m_hurt = false;
	ChangeState(CCentipedeWait::GetSingletonPtr());
}

void CCentipede::InActivate()
{
	CLevelActor::InActivate();
	for (int i = 0; i < m_drops.Size(); ++i)
	{
		CExudant* drop = m_drops[i];
		// Only an active drop has a body to take out; the rest are just freed.
		if (drop->m_bActive)
		{
			drop->InActivate();
			RemoveBody(drop);
		}
		drop->Free();
	}
}

void CCentipede::Update(float ms)
{
	m_drops.Update(ms);
	CLevelActor::Update(ms);
}

void CCentipede::Draw()
{
	CLevelActor::Draw();
	m_drops.Draw();
}

bool CCentipede::CheckActivate(const zov::core::rect<float>& view)
{
	if (m_bActive)
		m_drops.WakeThrown(~0u);
	if (m_bActive || IsRemoved())
		return false;
	const zov::core::vector2df c = view.getCenter();
	return std::abs(int(c.X - m_fPosX)) < m_tuning.activateRangeX &&
	       std::abs(int(c.Y - m_fPosY)) < m_tuning.activateRangeY;
}

// More than a test: it also puts drops to sleep, hides a dead body and finally removes the
// centipede.
bool CCentipede::CheckInActivate(const zov::core::rect<float>& view)
{
	m_drops.Sleep(view);
	if (!m_bActive)
		return false;
	const zov::core::vector2df c = view.getCenter();
	if (IsDead() && HasEnded())
	{
		m_bVisible = false;
		for (int i = 0; i < m_drops.Size(); ++i)
		{
			// A visible drop in use keeps the dead owner active until it is over 720 below the
			// centre: with the centre at 1000, a drop at 1720 still holds it, one at 1721 does
			// not.
			const CExudant* drop = m_drops[i];
			if (!drop->IsFree() && drop->m_bVisible && drop->GetY() - c.Y <= DROP_GONE_BELOW)
				return false;
		}
		// Gone with its drops: never back in this level.
		Remove();
		return true;
	}
	// The exact opposite of the waking test: with a range of 300, an offset of 299 keeps it awake
	// and 300 puts it to sleep.
	return std::abs(int(c.X - m_fPosX)) >= m_tuning.activateRangeX ||
	       std::abs(int(c.Y - m_fPosY)) >= m_tuning.activateRangeY;
}

bool CCentipede::IsHeroInReach()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i))
			if (std::abs(int(hero->GetX() - m_fPosX)) < m_tuning.attackRangeX &&
			    std::abs(int(hero->GetY() - m_fPosY)) < m_tuning.attackRangeY)
				return true;
	return false;
}

int CCentipede::Lunge()
{
	int cut = 0;
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (!hero || !hero->m_bVisible || !Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
			continue;
		// The hero reads the tag and cuts himself in two.
		hero->AddAttacker(this, GetMaxHP(), ATTACK_CUT);
		++cut;
	}
	return cut;
}

void CCentipede::ThrowDrop(int i, float vyLow)
{
	const float vx = float(Math::Rand() % 500 - 200);
	// For a non-negative Rand(), a vyLow of -1500 gives -1500 to -501, upward against the pull;
	// -800 gives -800 to 199, so some drops start downward.
	const float vy = float(Math::Rand() % 1000) + vyLow;
	m_drops[i]->Throw(m_fPosX, m_fPosY, {vx, vy}, {0.f, DROP_PULL}, false);
}

void CCentipede::TakeHit()
{
	m_nAutoAimingMask = 0;
	// Only the first attacker's blow counts; without one the health stays as it was.
	const AttackerInfo& info = GetAttackerInfo(0);
	if (!info.pAttacker)
		return;
	SetHP(GetHP() - info.nDamage);
	m_hurt = true;
	if (!IsDead())
	{
		// Drop 0 serves each blow it survives, so a second blow throws the same one again.
		ThrowDrop(0, -1500.f);
		return;
	}
	SetAnimation(LvThronCentipedeAnim::die, 1, true);
	if (IActorLevel* level = Level())
		level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
	Sfx::Play(SoundId::CRASH2);
	for (int i = 0; i < DROPS; ++i)
		ThrowDrop(i, -800.f);
}
