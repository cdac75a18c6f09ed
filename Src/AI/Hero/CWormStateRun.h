#pragma once
// The hero running at the run speed the way the one held side key points;
// along slide-down ground, or steering a fast slide.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWormStateRun : public CWormState, public NoParamSingleton<CWormStateRun>
{
public:
	CWormStateRun() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CanCreateCheckPoint(CActor*) override { return true; }
};
