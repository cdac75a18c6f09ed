#pragma once
// The junk heap's behaviour states: rising and idling, pushing while the
// magnet carries something, flinching from a hit, spitting fish, and the
// death walk.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CChunkStateInit : public CActorState, public NoParamSingleton<CChunkStateInit>
{
public:
	CChunkStateInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CChunkStatePush : public CActorState, public NoParamSingleton<CChunkStatePush>
{
public:
	CChunkStatePush();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CChunkStateBoxOrGun : public CActorState, public NoParamSingleton<CChunkStateBoxOrGun>
{
public:
	CChunkStateBoxOrGun();
	void Enter(CStateMachine* machine) override;
};

class CChunkStateShoot : public CActorState, public NoParamSingleton<CChunkStateShoot>
{
public:
	CChunkStateShoot();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CChunkStateDie : public CActorState, public NoParamSingleton<CChunkStateDie>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
