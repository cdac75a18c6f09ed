#pragma once
// The office worker's states: walking his patrol, throwing the bundle, and
// reeling or staggering from a hit (or being destroyed by one).
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class COfficeWorkStateInit : public CActorState, public NoParamSingleton<COfficeWorkStateInit>
{
public:
	// A hero nearer than this in x is never thrown at.
	static constexpr float MIN_SHOOT_X = 50.f;

	COfficeWorkStateInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class COfficeWorkStateShoot : public CActorState, public NoParamSingleton<COfficeWorkStateShoot>
{
public:
	// The throwing animation's frame on which the bundle leaves his hand.
	static constexpr int RELEASE_FRAME = 2;

	COfficeWorkStateShoot();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class COfficeWorkStateHurt : public CActorState, public NoParamSingleton<COfficeWorkStateHurt>
{
public:
	// The reeling animation's frame on which he hops.
	static constexpr int HOP_FRAME = 10;

	COfficeWorkStateHurt();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
