#pragma once
// The hero on slide ground: he slides down it, climbs it while up is held
// (as far as its face allows), steers off it sideways, and is knocked down
// by the conveyor's falling stuff.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWorm;
struct CWormTuning;

class CWormStateSlide : public CWormState, public NoParamSingleton<CWormStateSlide>
{
public:
	CWormStateSlide() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// Slide ground touched, standing or not rising.
	static CState* IsCanSlide(CStateMachine* machine);
	// Off the slide ground: standing, falling, or running on.
	static CState* IsFall(CStateMachine* machine);
	// Shooting only from standable ground.
	static CState* IsShoot(CStateMachine* machine);
	// Off the slide ground with no key held: landing.
	static CState* IsFallWaitWhenSlide(CStateMachine* machine);

private:
	// A hit of the conveyor's falling stuff: pushed down for a while, and hurt
	// unless still invincible. From above its centre he bounces up off it.
	static void TakeStuffHit(CWorm* hero, const CWormTuning& cfg, bool bounce);
};
