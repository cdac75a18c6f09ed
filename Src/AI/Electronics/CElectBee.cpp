/*
 * Holds the bee's senses and bookkeeping, while its states decide when to use them. The target
 * lives in m_pLinkActor, which TargetNearest and CheckIdle set and the distance tests read. One
 * time stamp serves every timed state, so a state that waits has to reset it on entry.
 */
#include "AI/Electronics/CElectBee.h"

#include "AI/Electronics/CElectBeeStates.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormBase.h"

#include <cmath>

namespace
{
constexpr const char* kElectBeeBank = "data/2d/lv_elect/elect_bee.celpack";
}

CElectBee::CElectBee()
{
	m_Type = RQ_MESSAGE_TAG_ELECT_BEE;
	m_bAnimating = true;
	CElectBee::RefreshLua();
}

CElectBee::~CElectBee()
{
	CElectBee::Release();
}

// Also refills the hit points, so a refresh heals a damaged bee.
void CElectBee::RefreshLua()
{
	m_tuning.ReadFromScript();
	m_nMaxHP = GetMaxHPFromLua<int>("ELECT_BEE", Level());
	SetHP(m_nMaxHP);
}

bool CElectBee::LoadRes()
{
	return CLevelActor::LoadRes() && m_debris.Load(kElectBeeBank);
}

bool CElectBee::Release()
{
	m_debris.Release();
	return true;
}

void CElectBee::Activate()
{
	CLevelActor::Activate();
	SetHP(m_nMaxHP);
	m_approach = false;
	m_debris.Hide();
	// The target is chosen before the state change because entering idle turns the bee toward it.
	TargetNearest();
	ChangeState(CElectBeeStateIdle::GetSingletonPtr());
}

void CElectBee::InActivate()
{
	CLevelActor::InActivate();
	m_debris.Hide();
}

void CElectBee::Update(float ms)
{
	m_debris.Update(ms);
	CLevelActor::Update(ms);
}

void CElectBee::Draw()
{
	m_debris.Draw();
	CLevelActor::Draw();
}

void CElectBee::TargetNearest()
{
	IActorLevel* level = Level();
	m_pLinkActor =
	    level ? level->GetNearestMainPlayer(this, IActorLevel::NEAR_X | IActorLevel::NEAR_Y) : nullptr;
}

// Only the first recorded hit counts, and the record stays: the hurt state clears it after reading
// who struck.
bool CElectBee::CheckAttack()
{
	if (!HasAttacker())
		return false;
	SetHP(GetHP() - GetAttackerInfo(0).nDamage);
	return true;
}

bool CElectBee::CheckAttackTarget()
{
	CActor* target = m_pLinkActor;
	if (GetHP() <= 0 || !target || !Overlap(GetActorColBoxInWorld(), target->GetActorColBoxInWorld()))
		return false;
	target->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_ELECTBEE, target), ATTACK_ELECTBEE);
	return true;
}

bool CElectBee::CheckIdle()
{
	IActorLevel* level = Level();
	CWormBase* hero =
	    level ? level->GetNearestMainPlayer(this, IActorLevel::NEAR_X | IActorLevel::NEAR_Y) : nullptr;
	if (!hero)
		return true;
	const int dx = int(hero->GetX() - m_fPosX), dy = int(hero->GetY() - m_fPosY);
	if (std::abs(dx) > int(m_tuning.rangeX) || std::abs(dy) > int(m_tuning.rangeY))
		return true;
	m_pLinkActor = hero;
	return false;
}

// Here c is how far the aim point lies below the bee. With readyDistance 200 and targetOffsetX 80,
// a = 70 and c = 300 pass as nearly overhead, and a = 150 and c = 100 pass by distance (32500 <
// 40000).
bool CElectBee::CheckReady()
{
	if (!m_pLinkActor)
		return false;
	const float a = m_pLinkActor->GetX() - m_fPosX;
	const float c = m_pLinkActor->GetY() + m_tuning.targetOffsetY - m_fPosY;
	const float r = m_tuning.readyDistance;
	if (c < 0.f)
		return false;
	if (c > r - 30.f && std::fabs(a) < m_tuning.targetOffsetX)
		return true;
	return a * a + c * c < r * r;
}

bool CElectBee::ArriveTop()
{
	// Without a target the climb counts as finished, since no distance could end it.
	if (!m_pLinkActor)
		return true;
	const float dx = m_pLinkActor->GetX() - m_fPosX, dy = m_pLinkActor->GetY() - m_fPosY;
	return std::sqrt(dx * dx + dy * dy) >= m_tuning.flyUpDistance;
}

bool CElectBee::IsBelowTarget() const
{
	return m_pLinkActor && m_fPosY > m_pLinkActor->GetY();
}

// Success restarts the period, so repeated calls act as a ticker. Unsigned subtraction keeps the
// elapsed time right when the counter wraps.
bool CElectBee::CheckTimeOut(unsigned t)
{
	const unsigned now = Now();
	if (now - m_timeStamp < t)
		return false;
	m_timeStamp = now;
	return true;
}

void CElectBee::ResetTime()
{
	m_timeStamp = Now();
}

void CElectBee::DropObjects()
{
	m_debris.Burst(m_fPosX, m_fPosY);
}

bool CElectBee::IsObjectsVisible()
{
	const IActorLevel* level = Level();
	return m_debris.AnyVisible(level ? float(level->GetCameraPosY()) : 0.f);
}
