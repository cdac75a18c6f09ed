#pragma once
// The balloon's two states: floating on its circle until a hit is
// recorded, then dead (falling to burst, or burst already).
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CBalloonFloating : public CActorState, public NoParamSingleton<CBalloonFloating>
{
public:
	CBalloonFloating();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	static CState* ChangeState2Dead(CStateMachine* machine);
	// The next angle: a full turn starts again at 0.
	static float NextAngle(float angle, float seconds, float degreesPerSecond);
};

class CBalloonDead : public CActorState, public NoParamSingleton<CBalloonDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
