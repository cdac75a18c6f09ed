/*
 * Declares four singleton states, each a single instance that serves every centipede. Their
 * constructors install the checks that lead out, and Enter sets up the animation or takes the
 * blow. Data about one centipede therefore belongs in CCentipede and not in a member here.
 */
#pragma once
// The centipede's states: lurking, lunging, taking a hit and going back
// into the ground.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CCentipedeWait : public CActorState, public NoParamSingleton<CCentipedeWait>
{
public:
	CCentipedeWait();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CCentipedeAttack : public CActorState, public NoParamSingleton<CCentipedeAttack>
{
public:
	CCentipedeAttack();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CCentipedeHurt : public CActorState, public NoParamSingleton<CCentipedeHurt>
{
public:
	CCentipedeHurt();
	void Enter(CStateMachine* machine) override;
	// Empty because Enter has already taken the blow.
	void Update(CStateMachine*) override {}
};

class CCentipedeBack : public CActorState, public NoParamSingleton<CCentipedeBack>
{
public:
	CCentipedeBack();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};
