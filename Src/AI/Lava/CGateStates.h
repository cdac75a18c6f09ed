#pragma once
// The gate's one state: it moves at the speed its owner sets and hurts the
// heroes who touch its damaging box.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CGateStateInit : public CActorState, public NoParamSingleton<CGateStateInit>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
