#pragma once
// The hero spun through a fan: pulled in, out of his suit (a spare suit of
// the level shows where he lost it), then dashing to the right, striking
// what his body meets.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CActor;

class CWormStateSpin : public CWormState, public NoParamSingleton<CWormStateSpin>
{
public:
	static constexpr float kDashSpeed = 950.f;

	CWormStateSpin() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool DragCallBack(CActor*, float, float) override { return true; }

	// A fan took him.
	static CState* IsWormSpin(CStateMachine* machine);
	// The dash is over.
	static CState* ChangeToWait(CStateMachine* machine);
	// The level's spare suit not in play, waiting for a shed one; null when none.
	static CActor* GetArmor(CActor* hero);
};
