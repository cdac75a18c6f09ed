/*
 * Picks the signboard's picture again after each base update, so a fired trigger or a changed
 * language shows without either having to notify the switch.
 */
#include "AI/Underwater/CSwitch.h"

#include "AI/Framework/ActorInitState.h"
#include "Common/LangMgr.h"

CSwitch::CSwitch()
{
	// The whip aims at it.
	m_nAutoAimingMask = 1;
	m_bAnimating = true;
}

void CSwitch::ShowState()
{
	SetAnimation(LangMgr::AdjustAnimByLanguage(m_bSwitched ? ANIM_SWITCHED : ANIM_UNSWITCHED), -1, false);
}

void CSwitch::Activate()
{
	CLevelActor::Activate();
	ChangeState(CActorInitState::GetSingletonPtr());
	ShowState();
}

void CSwitch::Update(float ms)
{
	CLevelActor::Update(ms);
	ShowState();
}
