#pragma once
// The flying chicken's states: the chase after the nearest hero, the hurt
// that hops, turns and answers, and then crashes it to the level's end; and
// its bomb's fuse and blast.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CFlyChickenInitState : public CActorState, public NoParamSingleton<CFlyChickenInitState>
{
public:
	CFlyChickenInitState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CFlyChickenHurtState : public CActorState, public NoParamSingleton<CFlyChickenHurtState>
{
public:
	CFlyChickenHurtState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

// The bomb hangs where it was dropped until its fuse burns down or a hero
// strikes it; the blast reaches every hero and the chicken within range.
class CChickenBombInitState : public CActorState, public NoParamSingleton<CChickenBombInitState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// Within the blast: a squared distance of at most the range's square.
	static bool InBlast(float dx, float dy);
};
