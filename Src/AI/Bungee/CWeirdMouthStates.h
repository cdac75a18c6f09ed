#pragma once
// The water monster's round states: the first round only follows the hero;
// the later ones bite at intervals, the third swimming twice as fast.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CWeirdMouth;

class CWeirdMouthRoundState : public CActorState
{
public:
	CWeirdMouthRoundState(float speed, bool bites) : m_speed(speed), m_bites(bites) {}
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine*) override {}

private:
	// Velocity toward the target and facing it.
	void FaceTarget(CWeirdMouth* mouth) const;
	void Follow(CWeirdMouth* mouth) const;
	void Bite(CWeirdMouth* mouth) const;

	const float m_speed;
	const bool m_bites;
};

class CWeirdMouthStateRound1 : public CWeirdMouthRoundState, public NoParamSingleton<CWeirdMouthStateRound1>
{
public:
	CWeirdMouthStateRound1() : CWeirdMouthRoundState(150.f, false) {}
};

class CWeirdMouthStateRound2 : public CWeirdMouthRoundState, public NoParamSingleton<CWeirdMouthStateRound2>
{
public:
	CWeirdMouthStateRound2() : CWeirdMouthRoundState(150.f, true) {}
};

class CWeirdMouthStateRound3 : public CWeirdMouthRoundState, public NoParamSingleton<CWeirdMouthStateRound3>
{
public:
	CWeirdMouthStateRound3() : CWeirdMouthRoundState(300.f, true) {}
};
