#pragma once
// The start of a life (level start, reset, rebirth): plays the hero's init
// animation once when he has one (9 after a rebirth), then he stands.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWormStateInit : public CWormState, public NoParamSingleton<CWormStateInit>
{
public:
	CWormStateInit() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	// The hero stands still while the animation plays.
	void Update(CStateMachine*) override {}
	bool DragCallBack(CActor*, float, float) override { return true; }

	// No init animation, or it has ended: standing.
	static CState* IsInitOver(CStateMachine* machine);
};
