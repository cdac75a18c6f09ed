#pragma once
// A game state that keeps its id and does nothing, for tests and benchmarks
// that need the state stack and its transitions without a real screen.
#include "GameState/GameState.h"

class GSPlaceholder : public GameState
{
public:
	explicit GSPlaceholder(int stateId) : GameState(stateId) {}
	void Enter() override {}
	void Exit() override {}
	void Update() override {}
	void Draw() const override {}
};
