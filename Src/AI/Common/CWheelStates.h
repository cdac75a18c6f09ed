#pragma once
// The pulley's states: a first frame, waiting on (and running along) its
// line, and dropping once the line has ended; with their checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CWheel;
struct RQ_MESSAGE_PACK;

class CWheelStaticFunc
{
public:
	static CState* InitToWait(CStateMachine* machine);
};

class CWheelStateInit : public CActorState, public NoParamSingleton<CWheelStateInit>
{
public:
	CWheelStateInit();
	void Update(CStateMachine*) override {}
};

class CWheelStateWait : public CActorState, public NoParamSingleton<CWheelStateWait>
{
public:
	CWheelStateWait();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	// The line ground reports the pulley off its line.
	static CState* IsDrop(CStateMachine* machine);
	// One frame on the line of dt seconds: the line pack and the hero pack of
	// the frame (null without one).
	static void MoveOnLine(CWheel* wheel, const RQ_MESSAGE_PACK& line, const RQ_MESSAGE_PACK* hero, float dt);
};

class CWheelStateDrop : public CActorState, public NoParamSingleton<CWheelStateDrop>
{
public:
	void Enter(CStateMachine* machine) override;
};
