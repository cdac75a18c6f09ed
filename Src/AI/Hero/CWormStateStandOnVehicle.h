#pragma once
// The hero riding a vehicle (CWormVehicle.h): he answers its invitation,
// stands at it every frame, turns with newly pressed side keys on the
// submarine, shoots, whips and crouches in the iron cage, is carried hidden
// by the puppy's monster, and gets off when it lets him go (standing, off the
// puppy falling behind it, or dead with a submarine that goes down).
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWorm;

class CWormStateStandOnVehicle : public CWormState, public NoParamSingleton<CWormStateStandOnVehicle>
{
public:
	CWormStateStandOnVehicle() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	// Rebirth points only in the iron cage.
	bool CanCreateCheckPoint(CActor* hero) override;
	// The vehicle places him.
	bool DragCallBack(CActor*, float, float) override { return true; }

	// An invitation he accepts: the iron cage always; the submarine from a
	// jump or an air whip, the big rat only while he falls, both while they
	// are available.
	static CState* IsCanStandOnVehicle(CStateMachine* machine);
	// The puppy's monster caught him (its invitation).
	static CState* IsCaptureByDovo(CStateMachine* machine);
	// Let go by his vehicle: standing; dead with a submarine that went down;
	// off the big rat into the red monster's grab when it holds him.
	static CState* IsLeaveVehicle(CStateMachine* machine);

private:
	// At the submarine's stand point; the side keys turn him; its crash hides him.
	static void StandAtSubmarine(CWorm* hero, CActor* sub);
};
