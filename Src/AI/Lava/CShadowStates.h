#pragma once
// The shadow's states: floating still, turned to the nearest hero, and
// swooping at and biting its hero.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CShadowInit : public CActorState, public NoParamSingleton<CShadowInit>
{
public:
	CShadowInit();
	static CState* ChangeToBite(CStateMachine* machine);
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CShadowBite : public CActorState, public NoParamSingleton<CShadowBite>
{
public:
	// The swoop's frames on which it roars and its jaws snap.
	static constexpr int ROAR_FRAME = 2;
	static constexpr int SNAP_FRAME = 6;

	CShadowBite();
	static CState* ChangeToInit(CStateMachine* machine);
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
