#pragma once
// The fire's states: bursting (or waking, for a rolling fire), asleep
// between bursts, and rolling (a spawner leaving flames, or one flame
// burning down).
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
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine*, b2Fixture*, const b2ContactPoint*) override { return true; }
};
