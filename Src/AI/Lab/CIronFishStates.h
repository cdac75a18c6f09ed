#pragma once
// The iron fish's states: hovering while it touches heroes, and the puff
// of its death at the first hit.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CIronFishFloating : public CActorState, public NoParamSingleton<CIronFishFloating>
{
public:
	CIronFishFloating();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CIronFishDead : public CActorState, public NoParamSingleton<CIronFishDead>
{
public:
	void Enter(CStateMachine* machine) override;
};
