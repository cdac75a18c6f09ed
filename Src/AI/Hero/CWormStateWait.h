#pragma once
// The hero standing: no horizontal speed, the waiting loop; on slide-down
// ground he pauses before he slides, on fast-slide ground he slides.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWorm;

class CWormStateWait : public CWormState, public NoParamSingleton<CWormStateWait>
{
public:
	CWormStateWait() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CanCreateCheckPoint(CActor*) override { return true; }

private:
	// Standing still: the bare hero leans into a fast slide; the suited one
	// idles and, after a random delay, plays one of his extras.
	static void AnimateWaiting(CWorm* hero);
};
