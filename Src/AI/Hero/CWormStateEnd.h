#pragma once
// The states that take control from the player: the reaction to a hit
// (CWormStateHurt), the end of a life (CWormStateDead, which hands the hero
// back to the level) and leaving the level (CWormStateExit: the leaving
// animation, then the rocket, then hidden).
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWormStateHurt : public CWormState, public NoParamSingleton<CWormStateHurt>
{
public:
	// The sideways push of a throw dies out at this rate (per second, times
	// his sideways speed).
	static constexpr float kPushResistanceRate = -2.f;

	CWormStateHurt() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// A peck (kind 5) or a hurt box (kind 3) restarts the reaction.
	static CState* IsCrowOrBoxHurt(CStateMachine* machine);
	// A hero hurt while hanging holds on once the reaction is over.
	static CState* CheckChange2StillHang(CStateMachine* machine);
	// The hurt animation ended in the air: falling.
	static CState* CheckChange2Fall(CStateMachine* machine);
	// On the organ level, above its jump line, jump cuts the hurt reaction short.
	static CState* CheckChange2Jump(CStateMachine* machine);
	// The reaction (or a peck's time) is over: standing; cut in two, dead once
	// the halves have fallen away.
	static CState* CheckChange2Wait(CStateMachine* machine);
};

class CWormStateDead : public CWormState, public NoParamSingleton<CWormStateDead>
{
public:
	CWormStateDead() { Init(); }
	bool Init() override;
	void Update(CStateMachine* machine) override;
	bool DragCallBack(CActor*, float, float) override { return true; }
};

class CWormStateExit : public CWormState, public NoParamSingleton<CWormStateExit>
{
public:
	CWormStateExit() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
