/*
 * Keeps menu pages in a stack where a covered page stays alive until those above it are gone.
 * Pushing and changing act at once, while pops are only counted and later worked off in a loop
 * that exits the top page, deletes it and resumes the one below. The stack owns its pages, so they
 * must be allocated with new.
 */
#include "GameState/Menu/CMenuStateMachine.h"

#include "GameState/Menu/CMenuState.h"
#include "core/zovAssert.h"

#include <cstring>

GSMainMenu* g_gsMainMenu = nullptr;
GSIGMMenu* g_gsIGMMenu = nullptr;
CMenuStateMachine* g_mainMenuMachine = nullptr;
CMenuStateMachine* g_igmMenuMachine = nullptr;

void CMenuStateMachine::ChangeState(CMenuState* page)
{
	if (m_pCurrentState)
	{
		CMenuState* old = m_pCurrentState;
		// The page is deleted at once, so one that calls this on its own machine must not touch
		// its members afterwards. The page uncovered below gets no Enter call.
		old->Exit();
		delete old;
		if (!m_menuStateStack.empty())
			m_menuStateStack.erase(m_menuStateStack.size() - 1);
		m_pCurrentState = m_menuStateStack.empty() ? nullptr : m_menuStateStack.getLast();
	}
	if (page)
		PushState(page);
}

void CMenuStateMachine::PushState(CMenuState* page)
{
	ZOV_ASSERT(page);
	m_menuStateStack.push_back(page);
	m_pPreviousState = m_pCurrentState;
	m_pCurrentState = page;
	page->Enter(false);
}

void CMenuStateMachine::PopMenuState()
{
	for (; m_nPendingPops > 0; --m_nPendingPops)
	{
		if (m_menuStateStack.empty())
			continue;
		CMenuState* top = m_menuStateStack.getLast();
		m_pCurrentState = top;
		top->Exit();
		delete top;
		m_menuStateStack.erase(m_menuStateStack.size() - 1);
		if (m_pPreviousState == top)
			m_pPreviousState = nullptr;
		// Each uncovered page is resumed even if the next pass removes it: two pops on A, B, C
		// resume B, exit it, then resume A.
		m_pCurrentState = m_menuStateStack.empty() ? nullptr : m_menuStateStack.getLast();
		if (m_pCurrentState)
			m_pCurrentState->Enter(true);
	}
	m_nPendingPops = 0;
}

void CMenuStateMachine::ClearAllState()
{
	while (!m_menuStateStack.empty())
	{
		m_pCurrentState = m_menuStateStack.getLast();
		m_pCurrentState->Exit();
		delete m_pCurrentState;
		m_menuStateStack.erase(m_menuStateStack.size() - 1);
	}
	m_pCurrentState = nullptr;
	m_pPreviousState = nullptr;
}

void CMenuStateMachine::PopToState(const char* szClassName)
{
	ZOV_ASSERT(szClassName);
	const int size = static_cast<int>(m_menuStateStack.size());
	int depth = 0;
	// Counts from the top: with A, B, C stacked and A wanted, depth stops at 2 and A stays.
	while (depth < size && std::strcmp(m_menuStateStack[size - 1 - depth]->GetClassName(), szClassName) != 0)
		++depth;
	ZOV_ASSERT(depth < (int)m_menuStateStack.size());
	m_nPendingPops += depth;
}

void PopPendingMenuStates()
{
	if (g_mainMenuMachine)
		g_mainMenuMachine->PopMenuState();
	if (g_igmMenuMachine)
		g_igmMenuMachine->PopMenuState();
}
