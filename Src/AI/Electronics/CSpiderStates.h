#pragma once
// The spider: it hangs, lowers itself, swings and spits, and dies.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// At the thread's short length; lowers at once.
class CSpiderInit : public CActorState, public NoParamSingleton<CSpiderInit>
{
public:
	CSpiderInit();
	void Enter(CStateMachine* machine) override;
};

// Lowers itself to the thread's full length.
class CSpiderFall : public CActorState, public NoParamSingleton<CSpiderFall>
{
public:
	CSpiderFall();
	void Enter(CStateMachine* machine) override;
};

// Swings; looks for a hero below in line with the thread.
class CSpiderMove : public CActorState, public NoParamSingleton<CSpiderMove>
{
public:
	CSpiderMove();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// One pass of spitting: one drop.
class CSpiderAttack : public CActorState, public NoParamSingleton<CSpiderAttack>
{
public:
	CSpiderAttack();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Drops off the thread and bursts on the ground.
class CSpiderDead : public CActorState, public NoParamSingleton<CSpiderDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
