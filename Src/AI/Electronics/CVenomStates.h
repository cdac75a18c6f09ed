#pragma once
// The venom drop: forming at the spider's mouth, falling, bursting.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// Forms where the spider spat it, until it lets go.
class CVenomInit : public CActorState, public NoParamSingleton<CVenomInit>
{
public:
	CVenomInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};

// Falls until it hits a hero or the ground.
class CVenomFall : public CActorState, public NoParamSingleton<CVenomFall>
{
public:
	CVenomFall();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Bursts, then is free again.
class CVenomDead : public CActorState, public NoParamSingleton<CVenomDead>
{
public:
	CVenomDead();
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
