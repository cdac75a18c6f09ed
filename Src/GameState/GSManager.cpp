#include "GameState/GSManager.h"

#include "GameState/GSContinue.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLegal.h"
#include "GameState/GSLevel.h"
#include "GameState/GSLogo.h"
#include "GameState/GSMainMenu.h"
#include "GameState/GSQPM.h"
#include "GameState/GSSplash.h"
#include "GameState/GSSummary.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "core/zovAssert.h"

#include <algorithm>

GSManager::~GSManager()
{
	while (!m_stateStack.empty())
	{
		m_pCurState = m_stateStack.back();
		m_stateStack.pop_back();
		if (m_pPrevState == m_pCurState)
			m_pPrevState = nullptr;
		m_pCurState->Exit();
		delete m_pCurState;
	}
	m_pCurState = nullptr;
	// A state a change left alive is off the stack and already exited.
	delete m_pPrevState;
	m_pPrevState = nullptr;
}

GameState* GSManager::CreateGameState(GameStateName name)
{
	if (s_creator)
		return s_creator(name);
	switch (name)
	{
	case GS_LOGO:
		return new GSLogo();
	case GS_LEGAL:
		return new GSLegal();
	case GS_IGM_MENU:
		return new GSIGMMenu();
	case GS_LEVEL:
		return new GSLevel();
	case GS_CONTINUE:
		return new GSContinue();
	case GS_SUMMARY:
		return new GSSummary();
	case GS_SPLASH:
		return new GSSplash();
	case GS_MAIN_MENU:
		return new GSMainMenu();
	case GS_QPM:
		return new GSQPM();
	}
	zov::assertFailed("0", __func__, __FILE__, __LINE__);
}

bool GSManager::IsOnStack(const GameState* state) const
{
	return std::find(m_stateStack.begin(), m_stateStack.end(), state) != m_stateStack.end();
}

void GSManager::DropPendingState()
{
	if (m_pPrevState && !IsOnStack(m_pPrevState))
		delete m_pPrevState;
	m_pPrevState = nullptr;
}

void GSManager::ChangeGameState(GameStateName name, StateParamPool*, bool deleteCurrent)
{
	ZOV_ASSERT(static_cast<int>(name) <= 10);
	// A change over a pushed state first unwinds the stack to its bottom state,
	// so no state beneath is left on the stack without an owner.
	while (m_stateStack.size() > 1)
	{
		GameState* top = m_stateStack.back();
		m_stateStack.pop_back();
		top->Exit();
		delete top;
		m_pCurState = m_stateStack.back();
	}
	DropPendingState();

	GameState* old = m_pCurState;
	if (old)
	{
		old->Exit();
		if (!m_stateStack.empty())
			m_stateStack.pop_back();
		if (deleteCurrent)
		{
			delete old;
			old = nullptr;
		}
	}
	m_pPrevState = old;

	m_pCurState = CreateGameState(name);
	m_stateStack.push_back(m_pCurState);
	m_pCurState->Enter();
}

void GSManager::PushGameState(GameStateName name)
{
	ZOV_ASSERT(static_cast<int>(name) <= 10);
	// A state an earlier change left alive would otherwise be lost here.
	DropPendingState();
	m_pPrevState = m_pCurState;
	m_pCurState = CreateGameState(name);
	m_stateStack.push_back(m_pCurState);
	m_pCurState->Enter();
}

void GSManager::PopGameState()
{
	ZOV_ASSERT(m_stateStack.size() > 0);
	// Popping the only state would leave the game without one: refused.
	if (!m_pCurState || m_stateStack.size() < 2)
		return;
	m_pPrevState = nullptr;
	m_pCurState->Exit();
	delete m_pCurState;
	m_stateStack.pop_back();
	m_pCurState = m_stateStack.back();
	m_pCurState->Resume();
}

void GSManager::Update()
{
	// Nothing runs while the in-game music player shows its song list (joins
	// with the music player).
	if (m_pCurState)
		m_pCurState->Update();
	// Pages popped during the update go now, not while their own code runs.
	PopPendingMenuStates();
}

void GSManager::Draw() const
{
	if (m_pCurState)
		m_pCurState->Draw();
}
