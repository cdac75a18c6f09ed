#pragma once
// The submarine's behaviour states and their transition checks: it waits
// for its crew, travels, and crashes.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CSubmarineInit : public CActorState, public NoParamSingleton<CSubmarineInit>
{
public:
	CSubmarineInit();
	// It stays where it is until its crew is aboard.
	void Update(CStateMachine*) override {}
};

class CSubmarineWait : public CActorState, public NoParamSingleton<CSubmarineWait>
{
public:
	CSubmarineWait();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CSubmarineMove : public CActorState, public NoParamSingleton<CSubmarineMove>
{
public:
	CSubmarineMove();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	// Strikes on the level's ground bounce it and crack it.
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;
};

class CSubmarineDead : public CActorState, public NoParamSingleton<CSubmarineDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
