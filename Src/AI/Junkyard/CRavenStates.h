/*
 * Declares the raven's behaviour as a set of state classes, each shared as one instance through
 * NoParamSingleton. None of them declares a data member, so whatever differs between ravens has to
 * come from the machine passed to Enter, Update and Exit. A state overrides just the steps it
 * needs, and the rest fall to CActorState.
 */
#pragma once
// The raven's behaviour states and their transition checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// The empty Update replaces the inherited one, so this state has no per-frame work; its own action
// sits in Enter.
class CRavenStateInit : public CActorState, public NoParamSingleton<CRavenStateInit>
{
public:
	CRavenStateInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};

class CRavenStateNormal : public CActorState, public NoParamSingleton<CRavenStateNormal>
{
public:
	CRavenStateNormal();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CRavenStatePrepareSwoopDown : public CActorState, public NoParamSingleton<CRavenStatePrepareSwoopDown>
{
public:
	CRavenStatePrepareSwoopDown();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CRavenStateSwoopDown : public CActorState, public NoParamSingleton<CRavenStateSwoopDown>
{
public:
	CRavenStateSwoopDown();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CRavenStatePeck : public CActorState, public NoParamSingleton<CRavenStatePeck>
{
public:
	CRavenStatePeck();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// No Update is declared here, so the per-frame step is the one inherited from CActorState.
class CRavenStateFlyAway : public CActorState, public NoParamSingleton<CRavenStateFlyAway>
{
public:
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CRavenStateHurt : public CActorState, public NoParamSingleton<CRavenStateHurt>
{
public:
	CRavenStateHurt();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CRavenStateDead : public CActorState, public NoParamSingleton<CRavenStateDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
