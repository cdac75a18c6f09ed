#pragma once
// The hero's whip: on the ground (CWormStateWhip) and in the air
// (CWormStateJumpAttack). A press starts a strike; one press during a strike
// is kept and starts the next; every frame the strike's reach hits each
// attackable actor once per strike.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWorm;

class CWormStateWhip : public CWormState, public NoParamSingleton<CWormStateWhip>
{
public:
	CWormStateWhip() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void CheckAttacked(CActor* hero, CAttackable* target, int multiplier, int attackType) override;
	bool CanCreateCheckPoint(CActor*) override { return true; }

	// A recover animation has ended: standing.
	static CState* IsWait(CStateMachine* machine);
	// The reach of the hero's shown frame against one target.
	static void WhipHit(CWorm* hero, CAttackable* target);
	// The whip's spark where the lash is fully out (a fifth frame in the air).
	static void Spark(CWorm* hero);
};

class CWormStateJumpAttack : public CWormState, public NoParamSingleton<CWormStateJumpAttack>
{
public:
	CWormStateJumpAttack() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void CheckAttacked(CActor* hero, CAttackable* target, int, int) override;

	// The falling pose after a strike has ended in the air: jumping again.
	static CState* IsFall(CStateMachine* machine);
};
