/*
 * Declares the queen's states as singletons without data of their own; her timer and flags sit on
 * the actor. Those that override Update with a body count time or follow the death animation's
 * frames.
 */
#pragma once
// The queen's states: asleep, resting, preparing a hatch, hatching, hurt
// and dying.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CQueenInit : public CActorState, public NoParamSingleton<CQueenInit>
{
public:
	CQueenInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};

class CQueenIdle : public CActorState, public NoParamSingleton<CQueenIdle>
{
public:
	CQueenIdle();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CQueenPrepare : public CActorState, public NoParamSingleton<CQueenPrepare>
{
public:
	CQueenPrepare();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Needs no timer and so no Update of its own: it lasts as long as its animation unless a hit cuts
// in.
class CQueenHatch : public CActorState, public NoParamSingleton<CQueenHatch>
{
public:
	CQueenHatch();
	void Enter(CStateMachine* machine) override;
};

class CQueenHurt : public CActorState, public NoParamSingleton<CQueenHurt>
{
public:
	CQueenHurt();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

// Has no constructor to list checks, so no transition here leads out of death.
class CQueenDead : public CActorState, public NoParamSingleton<CQueenDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
