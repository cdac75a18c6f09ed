#pragma once
// The interface of every game state on the game-state stack.

enum GameStateName
{
	GS_LOGO = 0,
	GS_LEGAL = 1,
	GS_SPLASH = 2,
	GS_MAIN_MENU = 3,
	GS_IGM_MENU = 4,
	GS_LEVEL = 6,
	GS_CONTINUE = 7,
	GS_SUMMARY = 8,
	GS_QPM = 9,
};

// Parameters of a state change; accepted and not used.
class StateParamPool;

class GameState
{
public:
	explicit GameState(int stateId) : m_stateId(stateId) {}
	virtual ~GameState() = default;
	GameState(const GameState&) = delete;
	GameState& operator=(const GameState&) = delete;

	virtual void Enter() = 0;
	virtual void Exit() = 0;
	virtual void Update() = 0;
	virtual void Draw() const = 0;
	// The state became the top again after the state pushed over it was popped.
	virtual void Resume() {}

	int GetStateId() const { return m_stateId; }

protected:
	int m_stateId;
};
