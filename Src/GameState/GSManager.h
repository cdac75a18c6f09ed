#pragma once
// The game-state stack: creates states by id, forwards the frame to the top
// state and carries out the change, push and pop transitions. It owns every
// state on the stack and the one a change left alive.
#include "Common/Singleton.h"
#include "GameState/GameState.h"

#include <vector>

class GSManager : public Singleton<GSManager>
{
public:
	GSManager() = default;
	// Exits and deletes every state from the top of the stack down.
	~GSManager() override;

	static GameState* CreateGameState(GameStateName name);
	// Tests replace state creation; null restores the game's own.
	using StateCreator = GameState* (*)(GameStateName);
	static void SetStateCreator(StateCreator creator) { s_creator = creator; }

	// Replaces the top state. Without deleteCurrent the old state lives on
	// (exited) until the next change.
	void ChangeGameState(GameStateName name, StateParamPool* params, bool deleteCurrent);
	// Puts a state over the current one, which is neither exited nor paused.
	void PushGameState(GameStateName name);
	// Removes the top state and resumes the one beneath.
	void PopGameState();

	void Update();
	void Draw() const;

	GameState* GetCurrentState() const { return m_pCurState; }
	GameState* GetPreviousState() const { return m_pPrevState; }
	const std::vector<GameState*>& GetStateStack() const { return m_stateStack; }

private:
	bool IsOnStack(const GameState* state) const;
	// Deletes the pending previous state when the stack does not hold it.
	void DropPendingState();

	GameState* m_pCurState = nullptr;
	GameState* m_pPrevState = nullptr;
	std::vector<GameState*> m_stateStack;

	static inline StateCreator s_creator = nullptr;
};
