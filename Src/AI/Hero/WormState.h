#pragma once
// The base of the hero's states: what the hero base asks of them. The hero's
// states add their own hooks here.
#include "AI/Framework/ActorState.h"

class CActor;
class CAttackable;

class CWormState : public CActorState
{
public:
	// The checks in their order; the hero records the one that answered and
	// hears after each that it has looked.
	CState* GeneralCheck(CStateMachine* machine) override;
	// The camera drags the hero to (x, y); true when the state placed him itself.
	virtual bool DragCallBack(CActor*, float, float) { return false; }
	// Whether the hero may store a rebirth point in this state.
	virtual bool CanCreateCheckPoint(CActor*) { return false; }
	// One candidate of a weapon sweep (attack type 0 whip, 1 gun, 2 plasma).
	virtual void CheckAttacked(CActor* hero, CAttackable* target, int multiplier, int attackType);
	// The hit on the chosen target of a gun volley.
	virtual void DoAttacked(CActor* hero, CAttackable* target, int multiplier, int attackType);
};
