#pragma once
// The states of the race objects and rings: one frame of Init after each
// activation, Fly (projected, tested against the hero, reporting to the
// rival) and Collide (a hit rock bursts into three pieces).
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// The message kinds the objects send the rival racer.
inline constexpr int RQ_MESSAGE_KIND_ROCK_AHEAD = 1;
inline constexpr int RQ_MESSAGE_KIND_BALL_AHEAD = 2;
inline constexpr int RQ_MESSAGE_KIND_ROCK_HIT = 4;
inline constexpr int RQ_MESSAGE_KIND_BALL_HIT = 8;
// The enemy attack row of a rock hitting the rocket hero.
inline constexpr int SPACE_ROCK_ATTACK = 50;

class CSpaceObjectStateInit : public CActorState, public NoParamSingleton<CSpaceObjectStateInit>
{
public:
	CSpaceObjectStateInit();
	void Update(CStateMachine*) override {}
	static CState* CheckChange2Fly(CStateMachine* machine);
};

class CSpaceObjectStateFly : public CActorState, public NoParamSingleton<CSpaceObjectStateFly>
{
public:
	CSpaceObjectStateFly();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	static CState* CheckChange2Collide(CStateMachine* machine);
};

class CSpaceObjectStateCollide : public CActorState, public NoParamSingleton<CSpaceObjectStateCollide>
{
public:
	CSpaceObjectStateCollide();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	static CState* CheckChange2Init(CStateMachine* machine);
};
