/*
 * Three states of the rat, each a singleton that adds no fields, so whatever belongs to one rat
 * must live in CBigMouse. Each constructor lists the checks that lead out of its state.
 */
#pragma once
// The big rat's behaviour states and their transition checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CBigMouseInit : public CActorState, public NoParamSingleton<CBigMouseInit>
{
public:
	CBigMouseInit();
	void Enter(CStateMachine* machine) override;
	// Skips the base update that Wait and Move end with.
	void Update(CStateMachine*) override {}
};

class CBigMouseWait : public CActorState, public NoParamSingleton<CBigMouseWait>
{
public:
	CBigMouseWait();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CBigMouseMove : public CActorState, public NoParamSingleton<CBigMouseMove>
{
public:
	CBigMouseMove();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
