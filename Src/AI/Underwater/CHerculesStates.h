/*
 * Declares the cat's states, each a shared singleton that receives the cat through the machine
 * argument and so holds no data of a single cat.
 */
#pragma once
// The muscle cat's behaviour states and their transition checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CHerculesInit : public CActorState, public NoParamSingleton<CHerculesInit>
{
public:
	CHerculesInit();
	void Update(CStateMachine*) override {}
};

class CHerculesPatrol : public CActorState, public NoParamSingleton<CHerculesPatrol>
{
public:
	CHerculesPatrol();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CHerculesPunch : public CActorState, public NoParamSingleton<CHerculesPunch>
{
public:
	CHerculesPunch();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	// Needed because a punch can end by its clip or by the cat's death, and the hero must be let
	// go in both cases.
	void Exit(CStateMachine* machine) override;
};

class CHerculesDefend : public CActorState, public NoParamSingleton<CHerculesDefend>
{
public:
	CHerculesDefend();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Lists no checks of its own, as its update removes the cat.
class CHerculesDead : public CActorState, public NoParamSingleton<CHerculesDead>
{
public:
	void Update(CStateMachine* machine) override;
};
