#pragma once
// The moving hook's one state: it waits for the puppy, then runs its rectangle.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CMoveHookStateInit : public CActorState, public NoParamSingleton<CMoveHookStateInit>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
