#pragma once
// The fridge's behaviour states: hanging, then falling on the cow.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CRefrigeratorStateInit : public CActorState, public NoParamSingleton<CRefrigeratorStateInit>
{
public:
	CRefrigeratorStateInit();
	void Update(CStateMachine*) override {}
	// Finds the cow among the level's actors.
	void Exit(CStateMachine* machine) override;
};

class CRefrigeratorStateWait : public CActorState, public NoParamSingleton<CRefrigeratorStateWait>
{
public:
	// A third of the hit points a head bump takes (rounded up).
	static constexpr int BUMPS = 3;
	static constexpr float BUMP_MIN_RISE = 50.f;

	CRefrigeratorStateWait();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;
};

class CRefrigeratorStateFall : public CActorState, public NoParamSingleton<CRefrigeratorStateFall>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;
};
