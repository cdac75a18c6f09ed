#pragma once
// The hero in free fall (levels of the free-fall type): no gravity, steered
// at a fixed speed in four directions and kept inside the camera's height;
// he fires (CBaxFallStateShoot) and whips (CBaxFallStateWhip) from the fall
// (CBaxFallStateFly), bare or not. A hit costs hit points at once, plays the
// hit animation and leaves him unharmed for a second; only death ends the fall.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWorm;

class CBaxFallStaticFunc
{
public:
	static constexpr float kSpeedX = 500.f;
	static constexpr float kSpeedY = 500.f;
	// How long a hit leaves him unharmed, in ms.
	static constexpr float kSafeMs = 1000.f;

	// Steering, the end of the unharmed time and the camera's top and bottom.
	static void UpdatePosition(CWorm* hero);
	// A hit: its cost and the hit and recovery animations.
	static void UpdateAnimation(CWorm* hero);

	static CState* CheckChange2Shoot(CStateMachine* machine);
	static CState* IsWhip(CStateMachine* machine);
	// Where the other states hand over to the fall in a free-fall level.
	static CState* InitToFall(CStateMachine* machine);
	static CState* TransferToFall(CStateMachine* machine);
	static CState* AirWhipToFall(CStateMachine* machine);
	// The hero's level is a free fall.
	static bool IsFallLevel(CStateMachine* machine);
};

class CBaxFallStateFly : public CWormState, public NoParamSingleton<CBaxFallStateFly>
{
public:
	CBaxFallStateFly() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CBaxFallStateShoot : public CWormState, public NoParamSingleton<CBaxFallStateShoot>
{
public:
	CBaxFallStateShoot() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// The burst's end or the shot has played out (not a hit): falling on.
	static CState* IsFall(CStateMachine* machine);
};

class CBaxFallStateWhip : public CWormState, public NoParamSingleton<CBaxFallStateWhip>
{
public:
	CBaxFallStateWhip() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void CheckAttacked(CActor* hero, CAttackable* target, int, int) override;

	// The falling pose after the last strike has ended.
	static CState* IsWait(CStateMachine* machine);
};
