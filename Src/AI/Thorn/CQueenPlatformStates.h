/*
 * Declares two singleton states that add no data of their own; everything that differs between
 * platforms stays on the actor reached through the machine.
 */
#pragma once
// The circling platform's states: it starts still, then circles.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CQueenPlatformInit : public CActorState, public NoParamSingleton<CQueenPlatformInit>
{
public:
	CQueenPlatformInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};

class CQueenPlatformCircle : public CActorState, public NoParamSingleton<CQueenPlatformCircle>
{
public:
	void Enter(CStateMachine* machine) override;
};
