/*
 * Declares the maggot's states as shared singletons without data of their own; the maggot comes in
 * as the machine on each call.
 */
#pragma once
// The maggot's states: starting, resting, hit and dead.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CMaggotInit : public CActorState, public NoParamSingleton<CMaggotInit>
{
public:
	CMaggotInit();
	void Enter(CStateMachine* machine) override;
	// Empty, so the inherited Update does not run while it starts.
	void Update(CStateMachine*) override {}
};

class CMaggotIdle : public CActorState, public NoParamSingleton<CMaggotIdle>
{
public:
	CMaggotIdle();
	void Enter(CStateMachine* machine) override;
};

class CMaggotHurt : public CActorState, public NoParamSingleton<CMaggotHurt>
{
public:
	CMaggotHurt();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

// Sets no checks of its own; it ends by removing the maggot, not by moving to another state.
class CMaggotDead : public CActorState, public NoParamSingleton<CMaggotDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
