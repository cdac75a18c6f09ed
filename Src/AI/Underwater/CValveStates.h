#pragma once
// The valve's behaviour states and their transition checks: it waits and
// offers, charges its client, and is spent.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CValveInit : public CActorState, public NoParamSingleton<CValveInit>
{
public:
	CValveInit();
	void Update(CStateMachine*) override {}
};

class CValveWait : public CActorState, public NoParamSingleton<CValveWait>
{
public:
	CValveWait();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CValveCharge : public CActorState, public NoParamSingleton<CValveCharge>
{
public:
	CValveCharge();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};

class CValveDead : public CActorState, public NoParamSingleton<CValveDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
