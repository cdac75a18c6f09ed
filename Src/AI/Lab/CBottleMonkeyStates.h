#pragma once
// The bottle monkey's states: throwing at its target, chasing a hero who
// moved away, the recoil of a hit and the retreat off the level; with their
// transition checks and the flight of a thrown bottle.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CBottleMonkeyThrowState : public CActorState, public NoParamSingleton<CBottleMonkeyThrowState>
{
public:
	CBottleMonkeyThrowState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CBottleMonkeyPursueState : public CActorState, public NoParamSingleton<CBottleMonkeyPursueState>
{
public:
	CBottleMonkeyPursueState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CBottleMonkeyHurtState : public CActorState, public NoParamSingleton<CBottleMonkeyHurtState>
{
public:
	CBottleMonkeyHurtState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CBottleMonkeyRunAwayState : public CActorState, public NoParamSingleton<CBottleMonkeyRunAwayState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// A thrown bottle: an arc the way its monkey faces; it hurts the first hero
// it touches, or shatters in an explosion where it lands.
class CThrowBottleState : public CActorState, public NoParamSingleton<CThrowBottleState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;
};

// The checks the states share.
namespace CBottleMonkeyStaticFunc
{
// A hit takes its damage off and starts the recoil.
CState* ChangeToHurt(CStateMachine* machine);
// The nearest hero within the attack distance, or a line that has ended.
CState* ChangeToThrow(CStateMachine* machine);
// The nearest hero beyond the pursue distance, on the open side of an ended line.
CState* ChangeToPursue(CStateMachine* machine);
CState* ChangeToRunAway(CStateMachine* machine);
} // namespace CBottleMonkeyStaticFunc
