/*
 * Names two rows of the attack table and declares one class for each step of the dog's behaviour.
 * Each state is a singleton and adds no data members here, so whatever differs between dogs has to
 * be reached through the machine passed to each call. States that need work while they last
 * override Update, and those that must undo something on leaving override Exit.
 */
#pragma once
// The dog's behaviour states and their transition checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CWorm;

// Rows of the enemy attack table the dog uses.
inline constexpr int DOG_ATTACK_HOP = 0;
inline constexpr int DOG_ATTACK_BITE = 4;

class CDogInit : public CActorState, public NoParamSingleton<CDogInit>
{
public:
	CDogInit();
	void Enter(CStateMachine* machine) override;
};

class CDogWaiting : public CActorState, public NoParamSingleton<CDogWaiting>
{
public:
	CDogWaiting();
	void Enter(CStateMachine* machine) override;
};

class CDogRunning : public CActorState, public NoParamSingleton<CDogRunning>
{
public:
	CDogRunning();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CDogHopping : public CActorState, public NoParamSingleton<CDogHopping>
{
public:
	CDogHopping();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CDogBiting : public CActorState, public NoParamSingleton<CDogBiting>
{
public:
	CDogBiting();
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CDogHurt : public CActorState, public NoParamSingleton<CDogHurt>
{
public:
	CDogHurt();
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

// Unlike the states above it declares no constructor, so it adds no set-up of its own.
class CDogToDie : public CActorState, public NoParamSingleton<CDogToDie>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
