#pragma once
// The garbage truck's behaviour states by phase (idle, shaking a hero off,
// stamping, jumping, driving, dying) and its part's two roles: the horn
// dropped on the heroes and the anvil thrown at them.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

#include <vector>

class CAttachActor;

// A state in which hits land on the truck: the checks that come before a hit,
// then the attack step (the hit recorded this frame takes its hit points), then
// the checks that weigh the hit.
class CGarbageTruckFightState : public CActorState
{
public:
	CState* GeneralCheck(CStateMachine* machine) override;

protected:
	// Whether a hit lands in this state now.
	virtual bool TakesHits(CStateMachine*) { return true; }

	std::vector<TransitionCheck> m_ChecksBeforeHit;
};

class CGarbageTruckManIdle : public CGarbageTruckFightState, public NoParamSingleton<CGarbageTruckManIdle>
{
public:
	CGarbageTruckManIdle();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGarbageTruckManShake : public CActorState, public NoParamSingleton<CGarbageTruckManShake>
{
public:
	CGarbageTruckManShake();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGarbageTruckManStamp : public CGarbageTruckFightState, public NoParamSingleton<CGarbageTruckManStamp>
{
public:
	CGarbageTruckManStamp();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CGarbageTruckJump : public CGarbageTruckFightState, public NoParamSingleton<CGarbageTruckJump>
{
public:
	CGarbageTruckJump();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;

protected:
	// Only once it has landed.
	bool TakesHits(CStateMachine* machine) override;
};

class CGarbageTruckRun : public CGarbageTruckFightState, public NoParamSingleton<CGarbageTruckRun>
{
public:
	CGarbageTruckRun();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGarbageTruckDie : public CActorState, public NoParamSingleton<CGarbageTruckDie>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// The part as the horn: dropped from the top of the view, where it shivers
// a moment before it falls, one bounce, then it lies on the floor until the
// next drop.
class CGarbageTrumpState : public CActorState, public NoParamSingleton<CGarbageTrumpState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;

private:
	// Keeps a horn just dropped at the top of the view for the tuned wait.
	static void Hold(CAttachActor* trump);
};

// The part as the anvil: thrown from the truck again and again.
class CGarbageStithyState : public CActorState, public NoParamSingleton<CGarbageStithyState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	static void ResetAttachState(CStateMachine* machine);
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;
};
