/*
 * Five actor states, each a singleton, so one object of a class serves every machine that runs it.
 * None of them declares a data member; whatever a run of the state must remember belongs on the
 * machine handed to Enter, Update and Exit.
 */
#pragma once
// The crow boss's behaviour states and their transition checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// Update is empty, so this state's own work is limited to its constructor, Enter and Exit.
class CGorvaneInit : public CActorState, public NoParamSingleton<CGorvaneInit>
{
public:
	CGorvaneInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
	void Exit(CStateMachine* machine) override;
};

class CGorvaneAiming : public CActorState, public NoParamSingleton<CGorvaneAiming>
{
public:
	CGorvaneAiming();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGorvaneShoot : public CActorState, public NoParamSingleton<CGorvaneShoot>
{
public:
	CGorvaneShoot();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CGorvaneStun : public CActorState, public NoParamSingleton<CGorvaneStun>
{
public:
	CGorvaneStun();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGorvaneFlee : public CActorState, public NoParamSingleton<CGorvaneFlee>
{
public:
	CGorvaneFlee();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
