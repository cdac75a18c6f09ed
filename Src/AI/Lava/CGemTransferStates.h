#pragma once
// The gem carrier's states: idle (a pad dips under a landing hero and
// counts his standing time, a lift sinks, elevators wait for one stood on),
// a lit transfer pad, and a rising lift.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CGemTransferInitState : public CActorState, public NoParamSingleton<CGemTransferInitState>
{
public:
	CGemTransferInitState();
	static CState* ChangeToRollMove(CStateMachine* machine);
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGemTransferState : public CActorState, public NoParamSingleton<CGemTransferState>
{
public:
	CGemTransferState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGemTransferRollMoveState : public CActorState, public NoParamSingleton<CGemTransferRollMoveState>
{
public:
	CGemTransferRollMoveState();
	// No live hero stands on it: idle again.
	static CState* ChangeToInit(CStateMachine* machine);
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
