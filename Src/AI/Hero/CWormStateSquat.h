#pragma once
// The hero crouching while down is held; letting go stands him up first.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWormStateSquat : public CWormState, public NoParamSingleton<CWormStateSquat>
{
public:
	CWormStateSquat() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CanCreateCheckPoint(CActor*) override { return true; }

	// Down let go: standing once the crouch is cut short or the stand-up ended.
	static CState* IsWait(CStateMachine* machine);
};
