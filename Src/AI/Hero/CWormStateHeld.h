#pragma once
// The hero held by something of the level: hanging from a hand line or a
// pulley, pulling himself up a ledge, swinging from a swing point his whip
// caught, and teleported by a transfer trigger.
// Each state carries the checks that lead into it.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWorm;

// Actor flag: the hero starts this life at a stored transfer destination.
inline constexpr int WORM_FLAG_START_AT_TRANSFER = 0x40;

class CWormStateHang : public CWormState, public NoParamSingleton<CWormStateHang>
{
public:
	CWormStateHang() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool DragCallBack(CActor*, float, float) override { return true; }
	// Hanging still from a line (never a pulley) gives his partner a rebirth point.
	bool CanCreateCheckPoint(CActor* hero) override;

	// Along a hand line by the side keys; nothing moves him off a line.
	static void UpdateSlope(CWorm* hero);
	// Falling onto a hand line (or a pulley that takes him): hang.
	static CState* IsCanHang(CStateMachine* machine);
	// Off the line (jump pressed, line gone) or the pulley let go: fall.
	static CState* IsFallWhenHand(CStateMachine* machine);
};

class CWormStateClimb : public CWormState, public NoParamSingleton<CWormStateClimb>
{
public:
	CWormStateClimb() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool DragCallBack(CActor*, float, float) override { return true; }

	// A climb-up trigger took him.
	static CState* IsClimbUp(CStateMachine* machine);
	static CState* IsWaitWhenAnimFinish(CStateMachine* machine);
};

class CWormStateSwing : public CWormState, public NoParamSingleton<CWormStateSwing>
{
public:
	CWormStateSwing() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool DragCallBack(CActor*, float, float) override { return true; }

	// His whip caught a swing point.
	static CState* IsSwing(CStateMachine* machine);
	// Thrown off the swing onto a ledge.
	static CState* IsClimbUp(CStateMachine* machine);
	// The release has played: on into the air whip, falling.
	static CState* IsSwingEnd(CStateMachine* machine);
};

class CWormStateTransfer : public CWormState, public NoParamSingleton<CWormStateTransfer>
{
public:
	CWormStateTransfer() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// A transfer trigger took him.
	static CState* IsTransfer(CStateMachine* machine);
	// This life starts at a transfer destination.
	static CState* InitToTransfer(CStateMachine* machine);
	// Arrived and the teleport-in has played.
	static CState* ChangeToWait(CStateMachine* machine);
};
