#pragma once
// The cat boss's behaviour states: aiming, shooting and escaping while its
// pillar stands or falls; sneaking, throwing itself, biting, bouncing and
// going up a life for the hunt.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CGrimtabAiming : public CActorState, public NoParamSingleton<CGrimtabAiming>
{
public:
	CGrimtabAiming();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGrimtabShooting : public CActorState, public NoParamSingleton<CGrimtabShooting>
{
public:
	CGrimtabShooting();
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CGrimtabEscape : public CActorState, public NoParamSingleton<CGrimtabEscape>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGrimtabSneaking : public CActorState, public NoParamSingleton<CGrimtabSneaking>
{
public:
	// Sneak speed (px/s) and how far above its hero the cat stops.
	static constexpr float SPEED = 150.f;
	static constexpr float DISTANCE = 400.f;

	CGrimtabSneaking();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine*, b2Fixture*, const b2ContactPoint*) override { return true; }
};

class CGrimtabThrowItself : public CActorState, public NoParamSingleton<CGrimtabThrowItself>
{
public:
	// Throw speed (px/s), times BOOST once its leap animation is over; it
	// starts at most REACH px beside its hero.
	static constexpr float SPEED = 700.f;
	static constexpr float BOOST = 1.5f;
	static constexpr float REACH = 500.f;

	CGrimtabThrowItself();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CGrimtabBounce : public CActorState, public NoParamSingleton<CGrimtabBounce>
{
public:
	static constexpr float SPEED = 250.f;

	CGrimtabBounce();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine*, b2Fixture*, const b2ContactPoint*) override { return true; }
};

class CGrimtabGotoHeaven : public CActorState, public NoParamSingleton<CGrimtabGotoHeaven>
{
public:
	static constexpr float RISE_SPEED = 100.f;
	// Longest wait (ms) of one of the two edge fires.
	static constexpr int FIRE_DELAY_MAX = 2000;

	CGrimtabGotoHeaven();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine*, b2Fixture*, const b2ContactPoint*) override { return true; }
};

class CGrimtabBite : public CActorState, public NoParamSingleton<CGrimtabBite>
{
public:
	CGrimtabBite();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
