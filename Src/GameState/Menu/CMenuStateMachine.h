#pragma once
// A stack of menu pages owned by a menu game state: only the top page runs.
// Pops are counted when asked and carried out once per frame, so a page is
// never deleted while its own code runs.
#include "core/zovArray.h"

class CMenuState;
class GSMainMenu;
class GSIGMMenu;

class CMenuStateMachine
{
public:
	CMenuStateMachine() = default;
	// Frees only the array: the owning state empties the stack first.
	virtual ~CMenuStateMachine() = default;
	CMenuStateMachine(const CMenuStateMachine&) = delete;
	CMenuStateMachine& operator=(const CMenuStateMachine&) = delete;

	// Exits and deletes the current page, then pushes page (when not null).
	virtual void ChangeState(CMenuState* page);
	virtual void PushState(CMenuState* page);
	// Only counts: the page goes at the next PopMenuState.
	virtual void PopState() { ++m_nPendingPops; }
	virtual void ClearAllState();
	virtual void PopMenuState();
	// Counts a pop for every page above the top-most page of that class name.
	virtual void PopToState(const char* szClassName);

	CMenuState* GetCurrentState() const { return m_pCurrentState; }
	CMenuState* GetPreviousState() const { return m_pPreviousState; }
	int GetPendingPops() const { return m_nPendingPops; }
	const zov::core::array<CMenuState*>& GetStack() const { return m_menuStateStack; }

protected:
	int m_nPendingPops = 0;
	CMenuState* m_pCurrentState = nullptr;
	CMenuState* m_pPreviousState = nullptr;
	zov::core::array<CMenuState*> m_menuStateStack;
};

// The two menu game states while they exist, and their machines; each state
// sets its pair in its constructor and clears it in its destructor.
extern GSMainMenu* g_gsMainMenu;
extern GSIGMMenu* g_gsIGMMenu;
extern CMenuStateMachine* g_mainMenuMachine;
extern CMenuStateMachine* g_igmMenuMachine;

// Carries out the pending pops of the main menu's and then the pause menu's
// machine (the game-state manager calls it after the state's update).
void PopPendingMenuStates();
