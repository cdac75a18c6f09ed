/*
 * Drives a tower that takes hits, shoots one reusable disc, and jumps to a given place along a
 * computed arc. Update moves the disc first, then settles damage, shooting, motion and contact
 * with heroes, and stops early once the tower has been removed. The m_firing and m_jumping flags
 * carry a shot or jump across frames until it is completed. The tower owns its disc, created in
 * LoadRes and destroyed in Release.
 */
#include "AI/Electronics/CDvdTower.h"

#include "AI/Effects/CEffect.h"
#include "AI/Electronics/CDvdDisc.h"
#include "AI/Electronics/CDvdTowerManager.h"
#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "generated/LvElectDvdromAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

CDvdTower::CDvdTower()
{
	m_Type = RQ_MESSAGE_TAG_DVD_TOWER;
	m_nAutoAimingMask = 1;
	m_bAnimating = true;
	CDvdTower::RefreshLua();
}

CDvdTower::~CDvdTower()
{
	CDvdTower::Release();
}

void CDvdTower::RefreshLua()
{
	m_tuning.ReadFromScript();
	m_nMaxHP = GetMaxHPFromLua<int>("DVD_TOWER", Level());
	// Rereading the script also refills the tower's hit points.
	SetHP(m_nMaxHP);
}

bool CDvdTower::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	m_managerId = record.words[WORD_MANAGER_ID];
	return true;
}

bool CDvdTower::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	m_disc = CDvdDisc::Make(*this);
	return m_disc != nullptr;
}

bool CDvdTower::Release()
{
	m_disc.reset();
	return true;
}

void CDvdTower::Activate()
{
	CLevelActor::Activate();
	SetHP(m_nMaxHP);
	m_firing = m_jumping = false;
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	SetAnimation(LvElectDvdromAnim::idle, -1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CDvdTower::Jump(const zov::core::vector2df& target)
{
	// Gravity must be positive, and so must the jump height when the target is level with the
	// tower; otherwise the flight time is zero and the speed below divides by it.
	const float g = 4.f * m_tuning.heroGravity;
	const float h = m_tuning.jumpHeight;
	m_jumping = true;
	float up = 0.f, down = 0.f;
	if (target.Y < m_fPosY)
	{
		// For a higher target the top of the arc lies h above the target. With g 800, h 100 and a
		// target 300 higher, the rise of 400 takes 1 s and the fall of 100 takes 0.5 s; the
		// starting speed is -800.
		up = std::sqrt(2.f * (m_fPosY - target.Y + h) / g);
		down = std::sqrt(2.f * h / g);
	}
	else
	{
		// For a level or lower target the top lies h above the start, and the fall covers h plus
		// the drop.
		up = std::sqrt(2.f * h / g);
		down = std::sqrt(2.f * (h + target.Y - m_fPosY) / g);
	}
	m_jumpTime = up + down;
	m_jumpElapsed = 0.f;
	m_jumpTarget = target;
	SetV((target.X - m_fPosX) / m_jumpTime, -up * g);
	SetA(0.f, g);
	SetAnimation(LvElectDvdromAnim::jump, 1, true);
}

void CDvdTower::FlyJump(float ms)
{
	// Time decides the landing, not height, since on the way to a higher place the tower passes
	// the target's height while still rising.
	m_jumpElapsed += ms / 1000.f;
	if (m_jumpElapsed < m_jumpTime)
		return;
	// Landed: exactly on its place in the column.
	SetPosition(m_jumpTarget.X, m_jumpTarget.Y, m_fPosZ);
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	m_jumping = false;
	SetAnimation(LvElectDvdromAnim::idle, -1, true);
}

void CDvdTower::Shoot()
{
	// While the disc is out m_firing stays set, so the shot is held back and tried again next
	// frame.
	if (!m_disc || !m_disc->IsFree())
		return;
	const float side = m_bFace2Right ? 1.f : -1.f;
	m_disc->Launch(m_fPosX, m_fPosY, side * m_tuning.discSpeed);
	m_firing = false;
}

void CDvdTower::HurtHeroes()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i);
		    hero && hero->IsActive() && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), CDvdDisc::ATTACK_TOWER, hero),
			                  CDvdDisc::ATTACK_TOWER);
}

void CDvdTower::TakeHits()
{
	if (!HasAttacker())
		return;
	// Only the first recorded hit costs hit points before the record is cleaned.
	SetHP(GetHP() - GetAttackerInfo(0).nDamage);
	CleanAttackerInfo();
	if (GetHP() >= 1)
		return;
	// Burst: out of the column for good.
	if (m_manager)
		m_manager->Forget(this);
	m_manager = nullptr;
	m_bVisible = false;
	Remove();
	playSound(SoundId::CRASH2, true, true, false, 0);
	if (IActorLevel* level = Level())
		level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
}

void CDvdTower::Update(float ms)
{
	// Comes before the tower's own tests so that a disc in flight carries on after its tower has
	// burst.
	if (m_disc)
		m_disc->Update(ms);
	if (!m_bActive || IsRemoved())
		return;
	// Before the framework's frame, which forgets the hit.
	TakeHits();
	// TakeHits may just have removed the tower, which must then neither shoot nor hurt anyone.
	if (IsRemoved())
		return;
	if (m_firing)
		Shoot();
	CLevelActor::Update(ms);
	if (m_jumping)
		FlyJump(ms);
	// Comes last so that contact is judged from the place reached this frame, including the
	// landing correction.
	HurtHeroes();
}

void CDvdTower::Draw()
{
	CLevelActor::Draw();
	if (m_disc && !m_disc->IsFree())
		m_disc->Draw();
}
