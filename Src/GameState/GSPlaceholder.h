#pragma once
// Stands in for a game state whose class is not part of the game yet: it
// keeps its id and does nothing, so the stack and its transitions still work.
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
