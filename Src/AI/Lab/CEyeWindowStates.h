#pragma once
// The flight of an eye a window let out: hops at the nearest hero, stops
// after its flight time, hops again after its wait, hurts by touch and
// bursts when its hit points run out.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CAttachActor;
class CEyeWindow;

class CFlyEyeState : public CActorState, public NoParamSingleton<CFlyEyeState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// Toward the nearest hero at the window's hop speeds: a hero exactly
	// level (or above) sends it up (or left).
	static void Aim(CAttachActor& eye, const CEyeWindow& window);
};
