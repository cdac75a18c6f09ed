/*
 * Carries out the level's requests on a hero: hit messages, rebirth points, dragging, lives, keys
 * and ammo. Requests that need a hero in play check for that first and report refusal through
 * their return value. Dragging is offered to the current state before the position is set
 * directly.
 */
#include "AI/Hero/WormBase.h"

#include "AI/Hero/WormState.h"
#include "Common/Input/KeyRoute.h"
#include "Common/UniqueTimer.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/Save/CSaveState.h"

CWormBase::CWormBase() = default;

RQ_MESSAGE_PACK CWormBase::AttackMessage(CActor* attacker, int damage, int attackType)
{
	RQ_MESSAGE_PACK msg;
	// A hit may have no attacker: the message then carries the no-attacker tag and a null sender.
	msg.nTag = attacker ? static_cast<RQ_MESSAGE_TAG>(attacker->GetType()) : RQ_MESSAGE_TAG_NO_ATTACKER;
	msg.nKind = RQ_MESSAGE_KIND_ATTACK;
	msg.nParam1 = attackType;
	msg.nParam2 = damage;
	msg.pSender = attacker;
	return msg;
}

bool CWormBase::Init()
{
	return true;
}

MAINPLAYER_REBIRTH_POINT* CWormBase::CreateRebirthPointData(MAINPLAYER_REBIRTH_POINT* point, bool force)
{
	if (!force || !point || !m_bActive)
		return nullptr;
	GetFrameTime();
	point->time = m_pTimer ? m_pTimer->GetCurrentTime() : 0;
	point->x = m_fPosX;
	point->y = m_fPosY - 1.f;
	return point;
}

bool CWormBase::Drag(float x, float y)
{
	if (!m_bActive || !m_pCurrentState)
		return false;
	auto* state = dynamic_cast<CWormState*>(m_pCurrentState);
	// Only a state that declines, or one that is no CWormState, leaves the move to SetPosition;
	// the result is true either way.
	if (!state || !state->DragCallBack(this, x, y))
		SetPosition(x, y, 0.f);
	return true;
}

void CWormBase::AddLife(int n)
{
	CAchievements::Get1UP_Achievement(1, m_nMainPlayerID);
	m_nLives += n;
	// n may be negative: 2 lives and -5 give -3, held at 0.
	if (m_nLives < 0)
		m_nLives = 0;
}

void CWormBase::ForgetKeys()
{
	// A forgotten frame reads as nothing held, pressed or released; keys
	// handed to him without a process keyboard are forgotten too.
	if (KeyRoute::ForgetFrameKeys() || m_keys)
		m_keys = KeySnapshot();
}

void CWormBase::SetLocalPlayer(bool local)
{
	m_bLocalPlayer = local;
	KeyRoute::SetLocalPlayer(local);
}

int CWormBase::GetAmmo(int weapon) const
{
	// Slots run from 0 to 3; any other number reads as 0.
	return weapon >= 0 && weapon < 4 ? m_WeaponInfo.GetActualRemaing(weapon) : 0;
}

void CWormBase::SetAmmo(int weapon, int ammo)
{
	if (weapon < 0 || weapon >= 4)
		return;
	m_WeaponInfo.m_nAmmo[weapon] = ammo;
	// What GetAmmo reported includes a running refill: setting it outright ends that refill.
	if (weapon == WP_SHOOT)
		m_WeaponInfo.SetRefilling(false, false);
}
