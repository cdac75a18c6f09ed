#pragma once
// The bungee hero's only state: the rope's bounce cycle, the keys (side
// moves, the dash, the push down or up that also moves the camera), the end
// of recoils and dashes, the snapped rope's fall, and at the duel's end
// whether the round is replayed. With two heroes the second follows the
// camera.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CBungeeWorm;

class CWormStateBungee : public CActorState, public NoParamSingleton<CWormStateBungee>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine*) override {}
	virtual void MoveWormAndCamera(CStateMachine* machine, unsigned dt);
	void ChaseCamera(CStateMachine* machine);

private:
	static void EndOfDuel(CBungeeWorm* hero, unsigned dt);
	static void StepClimbBrake(CBungeeWorm* hero);
	static void StepTop(CBungeeWorm* hero, unsigned dt);
	static void StepRope(CBungeeWorm* hero, unsigned dt);
	static void UpdateRecoil(CBungeeWorm* hero, unsigned dt);
	static void EndDash(CBungeeWorm* hero);
};
