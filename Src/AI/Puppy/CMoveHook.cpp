/*
 * Holds the hook's start point and the tests that end each side of its path, while its state sets
 * the velocity and the phase. Activate must run first, since all four sides are measured from the
 * position it stores.
 */
#include "AI/Puppy/CMoveHook.h"

#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CMoveHookStates.h"

CMoveHook::CMoveHook()
{
	m_Type = RQ_MESSAGE_TAG_MOVE_HOOK;
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
}

void CMoveHook::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

bool CMoveHook::CheckActivate(float, float)
{
	return !m_bActive && m_bCanActivate && CDovo::OfLevel(Level());
}

void CMoveHook::Activate()
{
	CLevelActor::Activate();
	m_fStartX = m_fPosX;
	m_fStartY = m_fPosY;
	// A word left out of the record (-1) counts as 0.
	const short right = m_Params[ActorRecord::RIGHT_END];
	// Zero counts as no range too, so only a positive word replaces the default 400.
	m_fRightRange = right > 0 ? static_cast<float>(right) : kDefaultRightRange;
	ChangeState(CMoveHookStateInit::GetSingletonPtr());
}

void CMoveHook::Update(float ms)
{
	CLevelActor::Update(ms);
	// Cleared last, so the state can still read the puppy's answer during this update.
	m_pool.CleanMsgPool();
}

bool CMoveHook::IsCollisionWithDovo(CActor* puppy)
{
	return puppy && Overlap(GetActorColBoxInWorld(), puppy->GetActorColBoxInWorld());
}

bool CMoveHook::MoveToUp()
{
	// Up is smaller y: from a start at 500 with a range of 300, a hook at 195 is set back to 200
	// and has arrived.
	const float top = m_fStartY - m_Tuning.moveRangeUp;
	if (m_fPosY > top)
		return false;
	SetPosition(m_fPosX, top, m_fPosZ);
	return true;
}

bool CMoveHook::MoveToRight()
{
	const float end = m_fStartX + m_fRightRange;
	if (m_fPosX < end)
		return false;
	SetPosition(end, m_fPosY, m_fPosZ);
	return true;
}

bool CMoveHook::MoveToDown()
{
	if (m_fPosY < m_fStartY)
		return false;
	SetPosition(m_fPosX, m_fStartY, m_fPosZ);
	return true;
}

bool CMoveHook::MoveToLeft()
{
	if (m_fPosX > m_fStartX)
		return false;
	SetPosition(m_fStartX, m_fPosY, m_fPosZ);
	return true;
}
