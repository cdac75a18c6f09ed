/*
 * Keeps a two-state button whose looping animation follows m_open. The record gives the starting
 * state, and the first trigger plays the matching transition and flips it.
 */
#include "AI/Electronics/CElectSwitch.h"

#include "AI/Framework/ActorInitState.h"
#include "generated/LvElectFanButtonAnim.h"

CElectSwitch::CElectSwitch()
{
	m_bAnimating = true;
	// Hero weapon 0 may aim at it.
	m_nAutoAimingMask = 1;
}

bool CElectSwitch::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	// Its facing word reads the other way round from the fan's.
	m_bStartFace2Right = (record.words[ActorRecord::FLAGS] & 1) == 0;
	// Only a word of exactly 1 starts it open.
	m_open = record.words[WORD_OPEN] == 1;
	SetAnimation(m_open ? LvElectFanButtonAnim::open : LvElectFanButtonAnim::closed, -1, true);
	return true;
}

void CElectSwitch::Activate()
{
	CLevelActor::Activate();
	SetAnimation(m_open ? LvElectFanButtonAnim::open : LvElectFanButtonAnim::closed, -1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CElectSwitch::ActivateByTrigger()
{
	if (m_triggerUsed)
		return;
	m_triggerUsed = true;
	// Chosen from the old state, so the flip must come after: a closed button plays opening once,
	// then counts as open.
	SetAnimation(m_open ? LvElectFanButtonAnim::closing : LvElectFanButtonAnim::opening, 1, true);
	m_open = !m_open;
}
