#pragma once
// The base of the hero's states: what the hero base asks of them. The hero's
// states add their own hooks here.
#include "AI/ActorState.h"

class CActor;

class CWormState : public CActorState
{
public:
	// The camera drags the hero to (x, y); true when the state placed him itself.
	virtual bool DragCallBack(CActor*, float, float) { return false; }
};
