#pragma once
// The UFO's states: hunting its hero, holding him in its beam, and shot
// down.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CUfoInit : public CActorState, public NoParamSingleton<CUfoInit>
{
public:
	CUfoInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CUfoAttack : public CActorState, public NoParamSingleton<CUfoAttack>
{
public:
	CUfoAttack();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CUfoDead : public CActorState, public NoParamSingleton<CUfoDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
