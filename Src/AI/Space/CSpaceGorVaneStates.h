/*
 * Each state is a singleton that fills its list of checks in its constructor and works on whatever
 * rival the machine passes in. A static check returns the state to change to, or null to stay: the
 * start leads to the flight, and flight and shove lead to each other.
 */
#pragma once
// The rival racer's states: a one-frame start, the weaving flight and the
// shove of a hero it touches.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CSpaceGorVaneStateFlyInit : public CActorState, public NoParamSingleton<CSpaceGorVaneStateFlyInit>
{
public:
	CSpaceGorVaneStateFlyInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
	// Does not return null, so the start state cannot last.
	static CState* CheckChange2Normal(CStateMachine* machine);
};

class CSpaceGorVaneStateFlyNormal : public CActorState, public NoParamSingleton<CSpaceGorVaneStateFlyNormal>
{
public:
	CSpaceGorVaneStateFlyNormal();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	static CState* CheckChange2Collide(CStateMachine* machine);
};

class CSpaceGorVaneStateFlyCollide : public CActorState, public NoParamSingleton<CSpaceGorVaneStateFlyCollide>
{
public:
	CSpaceGorVaneStateFlyCollide();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	static CState* CheckChange2Normal(CStateMachine* machine);
};
