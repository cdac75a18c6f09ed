#pragma once
// The gate control's one state: idle until whipped, then a turn that opens
// the gates (a blow during the turn starts it again).
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CGateControlStateInit : public CActorState, public NoParamSingleton<CGateControlStateInit>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
