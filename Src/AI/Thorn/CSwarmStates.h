/*
 * Declares the states as singletons without fields, shared by all swarms, so whatever differs
 * between two swarms has to live on the actor behind the machine.
 */
#pragma once
// The swarm's states: it flies, turns now and then, and dies back into its pool.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CSwarmInit : public CActorState, public NoParamSingleton<CSwarmInit>
{
public:
	CSwarmInit();
	void Enter(CStateMachine* machine) override;
	// Replaces the inherited update with nothing, so a frame spent here runs none of CActorState's
	// own update.
	void Update(CStateMachine*) override {}
};

class CSwarmFly : public CActorState, public NoParamSingleton<CSwarmFly>
{
public:
	CSwarmFly();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CSwarmTurn : public CActorState, public NoParamSingleton<CSwarmTurn>
{
public:
	CSwarmTurn();
	void Enter(CStateMachine* machine) override;
};

class CSwarmDead : public CActorState, public NoParamSingleton<CSwarmDead>
{
public:
	CSwarmDead();
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
