#pragma once
// The rope opponent's round states: its rope cycle, chase, spinning attack,
// recoil and the end of the round. The first round steers back to the
// shaft's middle; the later ones chase the hero.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"
#include "core/vector2d.h"

class CFlox;

class CFloxRoundState : public CActorState
{
public:
	explicit CFloxRoundState(int round) : m_round(round) {}
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine*) override {}

private:
	bool Later() const { return m_round > 0; }
	zov::core::vector2df RoundTarget(CFlox* flox) const;
	void ChaseRoundTarget(CFlox* flox) const;
	void Spin(CFlox* flox, const zov::core::vector2df& p, const zov::core::vector2df& v, unsigned dt) const;
	void EndSpin(CFlox* flox) const;
	void Chase(CFlox* flox) const;
	void Recoil(CFlox* flox, unsigned dt) const;
	void StepRope(CFlox* flox, unsigned dt) const;
	void EndRound(CFlox* flox) const;
	// Animation 9 (falling) in modes 0 to 2 and 6, else 8 (rising), looping.
	static void LoopFallOrRise(CFlox* flox);

	// Which round, 0 to 2, this state plays.
	const int m_round;
};

class CFloxStateBungee : public CFloxRoundState, public NoParamSingleton<CFloxStateBungee>
{
public:
	CFloxStateBungee() : CFloxRoundState(0) {}
};

class CFloxStateBungee2 : public CFloxRoundState, public NoParamSingleton<CFloxStateBungee2>
{
public:
	CFloxStateBungee2() : CFloxRoundState(1) {}
};

class CFloxStateBungee3 : public CFloxRoundState, public NoParamSingleton<CFloxStateBungee3>
{
public:
	CFloxStateBungee3() : CFloxRoundState(2) {}
};
