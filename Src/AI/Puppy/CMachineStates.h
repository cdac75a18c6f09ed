/*
 * Declares two singleton states that hold no data and work on the machine passed to them.
 */
#pragma once
// The machine's states: walking its patrol, and broken.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CMachineInit : public CActorState, public NoParamSingleton<CMachineInit>
{
public:
	CMachineInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Adds no transition checks, so it names no state to follow.
class CMachineDead : public CActorState, public NoParamSingleton<CMachineDead>
{
public:
	void Enter(CStateMachine* machine) override;
};
