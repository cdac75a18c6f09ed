/*
 * Declares the monster's states as shared singletons; the slam count, the held hero and the
 * messages belong to the CSquirrel passed in through the machine.
 */
#pragma once
// The red monster's behaviour states and their transition checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CSquirrelWait : public CActorState, public NoParamSingleton<CSquirrelWait>
{
public:
	CSquirrelWait();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CSquirrelAttack : public CActorState, public NoParamSingleton<CSquirrelAttack>
{
public:
	CSquirrelAttack();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CSquirrelHurt : public CActorState, public NoParamSingleton<CSquirrelHurt>
{
public:
	CSquirrelHurt();
	void Enter(CStateMachine* machine) override;
};

// Does its work on entry: it shows the effect at the monster's place and removes it.
class CSquirrelDead : public CActorState, public NoParamSingleton<CSquirrelDead>
{
public:
	void Enter(CStateMachine* machine) override;
};
