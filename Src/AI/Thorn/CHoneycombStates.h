/*
 * Declares singleton states that keep nothing between frames themselves. The hurt timer, hatch
 * clock and landed flag live in the CHoneycomb, so several combs can share one set of states.
 */
#pragma once
// The honeycomb's states: hanging, letting a swarm out, hurt and dropping dead.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CHoneycombInit : public CActorState, public NoParamSingleton<CHoneycombInit>
{
public:
	CHoneycombInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};

class CHoneycombIdle : public CActorState, public NoParamSingleton<CHoneycombIdle>
{
public:
	CHoneycombIdle();
	void Enter(CStateMachine* machine) override;
};

// The swarm is let out in Update, not in Enter, which only restarts the comb's animation.
class CHoneycombHatch : public CActorState, public NoParamSingleton<CHoneycombHatch>
{
public:
	CHoneycombHatch();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Enter zeroes the comb's timer, Update adds each frame to it, and Exit cleans the attacker info.
class CHoneycombHurt : public CActorState, public NoParamSingleton<CHoneycombHurt>
{
public:
	CHoneycombHurt();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CHoneycombDead : public CActorState, public NoParamSingleton<CHoneycombDead>
{
public:
	CHoneycombDead();
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
