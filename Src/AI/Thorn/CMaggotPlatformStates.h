/*
 * Declares the segment's states as singletons shared by the whole chain. They hold no data of
 * their own; whatever belongs to one segment is reached through the machine passed in.
 */
#pragma once
// The maggot segment's states: starting, crawling in the wave and falling
// dead.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CMaggotPlatformInit : public CActorState, public NoParamSingleton<CMaggotPlatformInit>
{
public:
	CMaggotPlatformInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};

class CMaggotPlatformMove : public CActorState, public NoParamSingleton<CMaggotPlatformMove>
{
public:
	CMaggotPlatformMove();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Has no Update of its own, so the inherited one runs while it falls.
class CMaggotPlatformDead : public CActorState, public NoParamSingleton<CMaggotPlatformDead>
{
public:
	CMaggotPlatformDead();
	void Enter(CStateMachine* machine) override;
};
