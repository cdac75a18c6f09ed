#pragma once
// The hero in the air, rising from a jump or falling: the side keys steer,
// releasing the jump key halves the rising speed once, jump held in the fall
// glides, and the landing plays its sound.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWorm;

class CWormStateJump : public CWormState, public NoParamSingleton<CWormStateJump>
{
public:
	CWormStateJump() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// The take-off's own work, by the check that chose the jump: the flags
	// of a jump, a fall or a tyre's bounce, a spring's launch.
	static void TakeOff(CWorm* hero);
	// The air control: releasing jump halves the rising speed once, the side
	// keys steer at the flight's steering speed (on top of a speed carried
	// from a swing).
	static void SteerInTheAir(CWorm* hero);
};
