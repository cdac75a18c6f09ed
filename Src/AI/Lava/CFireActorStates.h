#pragma once
// The fire's states: bursting (or waking, for a rolling fire), asleep
// between bursts, rolling (a spawner leaving flames, or one flame burning
// down), and for the cat's balls the flight before they roll and the flare
// against the pillar that ends them.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CFireStateInit : public CActorState, public NoParamSingleton<CFireStateInit>
{
public:
	CFireStateInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CFireStateSleep : public CActorState, public NoParamSingleton<CFireStateSleep>
{
public:
	CFireStateSleep();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CFireStateRoll : public CActorState, public NoParamSingleton<CFireStateRoll>
{
public:
	CFireStateRoll();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine*, b2Fixture*, const b2ContactPoint*) override { return true; }
};

class CFireStateBall : public CActorState, public NoParamSingleton<CFireStateBall>
{
public:
	CFireStateBall();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CFireStateBurn : public CActorState, public NoParamSingleton<CFireStateBurn>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
