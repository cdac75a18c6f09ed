/*
 * Runs at most one of the hero's action states beside his main state. Each Step takes at most one
 * transition through ChangeState, picked by keys, hit tests and IsOver, then updates whatever is
 * current, so a state just entered gets its first Update in the same frame.
 */
#include "AI/Hero/CWormSubStateMachine.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "generated/BaxAllAnim.h"

void CWormSubStateMachine::ChangeState(CState* next, CStateMachine* heroMachine)
{
	// During Exit m_pCurrent still names the old state and m_pNext the coming one; by Enter the
	// old one is m_pPrevious and m_pNext is null again.
	m_pNext = next;
	if (m_pCurrent)
		m_pCurrent->Exit(heroMachine);
	m_pPrevious = m_pCurrent;
	m_pCurrent = m_pNext;
	m_pNext = nullptr;
	if (m_pCurrent)
		m_pCurrent->Enter(heroMachine);
}

bool CWormSubStateMachine::IsOver(CStateMachine* heroMachine) const
{
	const CWorm* hero = ActorCast<CWorm>(heroMachine);
	if (m_pCurrent == CWormStateShoot::GetSingletonPtr())
		return CWormStateShoot::IsWaitOrSlide(heroMachine) != nullptr;
	if (m_pCurrent == CWormStateHurt::GetSingletonPtr())
		return hero->HasEnded();
	if (m_pCurrent == CWormStateWhip::GetSingletonPtr())
		return CWormStateWhip::IsWait(heroMachine) != nullptr;
	if (m_pCurrent == CWormStateSquat::GetSingletonPtr())
		return CWormStateSquat::IsWait(heroMachine) != nullptr;
	return false;
}

void CWormSubStateMachine::Step(CStateMachine* heroMachine)
{
	using F = CWormStaticFunc;
	CWorm* hero = ActorCast<CWorm>(heroMachine);
	const KeySnapshot* keys = hero->Keys();
	CState* const squat = CWormStateSquat::GetSingletonPtr();
	CState* const hurt = CWormStateHurt::GetSingletonPtr();
	// The first branch that holds wins the frame: a shot may cut a squat short, a whip or a squat
	// needs no action running, and a hurt breaks into any action but itself.
	if ((!m_pCurrent || m_pCurrent == squat) && F::IsShoot(heroMachine))
		ChangeState(CWormStateShoot::GetSingletonPtr(), heroMachine);
	else if (!m_pCurrent && F::IsWhip(heroMachine))
		ChangeState(CWormStateWhip::GetSingletonPtr(), heroMachine);
	else if (m_pCurrent != hurt && F::IsHurt(heroMachine))
		ChangeState(hurt, heroMachine);
	else if (!m_pCurrent && keys && keys->IsKeyDown(GAME_KEY_DOWN))
		ChangeState(squat, heroMachine);
	// The riding pose keeps an action that just ended until it shows.
	else if (m_pCurrent && IsOver(heroMachine) && hero->m_nAnim != BaxAllAnim::wait)
	{
		// Exit runs before the waiting pose is set, so the pose is the last word.
		ChangeState(nullptr, heroMachine);
		hero->SetAnimation(BaxAllAnim::wait, -1, true);
	}

	if (m_pCurrent)
		m_pCurrent->Update(heroMachine);
	else if (keys)
	{
		// Both presses in one frame end facing right.
		if (keys->WasKeyPressed(GAME_KEY_LEFT))
			hero->SetFace2(false);
		if (keys->WasKeyPressed(GAME_KEY_RIGHT))
			hero->SetFace2(true);
	}
}
