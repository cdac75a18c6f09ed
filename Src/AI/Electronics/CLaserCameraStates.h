#pragma once
// The laser camera's states: it settles, watches its band, and fires while a
// hero stands in it.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CLaserCameraInit : public CActorState, public NoParamSingleton<CLaserCameraInit>
{
public:
	CLaserCameraInit();
	void Enter(CStateMachine* machine) override;
};

class CLaserCameraIdle : public CActorState, public NoParamSingleton<CLaserCameraIdle>
{
public:
	CLaserCameraIdle();
	void Enter(CStateMachine* machine) override;
};

// Warms up, then sweeps the beam, pausing at the ends its pattern gives.
class CLaserCameraAttack : public CActorState, public NoParamSingleton<CLaserCameraAttack>
{
public:
	CLaserCameraAttack();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;
};
