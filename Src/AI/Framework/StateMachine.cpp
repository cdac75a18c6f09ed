/*
 * Switches states and steps the current one; a state chosen by a check gets its first update in
 * the same frame.
 */
#include "AI/Framework/StateMachine.h"

#include "AI/Framework/State.h"

void CStateMachine::ChangeState(CState* s)
{
	// Set before Exit runs, so the leaving state can see which one follows.
	m_pNextState = s;
	if (m_pCurrentState)
		m_pCurrentState->Exit(this);
	m_pPreviousState = m_pCurrentState;
	m_pCurrentState = m_pNextState;
	m_pNextState = nullptr;
	if (m_pCurrentState)
		m_pCurrentState->Enter(this);
}

void CStateMachine::Update()
{
	if (!m_pCurrentState)
		return;
	if (m_pGlobalCheck)
	{
		if (CState* next = m_pGlobalCheck(m_pCurrentState))
		{
			ChangeState(next);
			if (m_pCurrentState)
				m_pCurrentState->Update(this);
			return;
		}
	}
	if (CState* next = m_pCurrentState->GeneralCheck(this))
		ChangeState(next);
	if (m_pCurrentState)
		m_pCurrentState->Update(this);
}
