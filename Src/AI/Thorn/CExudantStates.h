/*
 * Declares singleton states without data of their own, so all blobs can share them and whatever
 * differs stays in the CExudant. Init overrides Update with an empty body, which skips the base's
 * update work.
 */
#pragma once
// The blob's states: waiting to be thrown, falling, and landed.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CExudantInit : public CActorState, public NoParamSingleton<CExudantInit>
{
public:
	CExudantInit();
	void Update(CStateMachine*) override {}
};

class CExudantFall : public CActorState, public NoParamSingleton<CExudantFall>
{
public:
	CExudantFall();
	void Enter(CStateMachine* machine) override;
};

class CExudantDead : public CActorState, public NoParamSingleton<CExudantDead>
{
public:
	CExudantDead();
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
