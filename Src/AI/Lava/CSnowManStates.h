/*
 * Declares one shared object per state, holding nothing about a particular snowman; what changes
 * is kept in CSnowMan, which befriends the four snowman states. Standing leads to throwing,
 * throwing to hiding and hiding back to standing, while a whip or plasma hit cuts the first two
 * short.
 */
#pragma once
// The snowman's states: standing (it appears and idles), throwing its
// fireballs, hiding (to pop up elsewhere), melting; and its fireballs' flight.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CSnowManStand : public CActorState, public NoParamSingleton<CSnowManStand>
{
public:
	CSnowManStand();
	static CState* ChangeFunctionToHide(CStateMachine* machine);
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CSnowManFire : public CActorState, public NoParamSingleton<CSnowManFire>
{
public:
	CSnowManFire();
	static CState* ChangeFunctionOfFire(CStateMachine* machine);
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CSnowManHide : public CActorState, public NoParamSingleton<CSnowManHide>
{
public:
	CSnowManHide();
	static CState* ChangeFunctionToStand(CStateMachine* machine);
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

// Registers no check, so the melt names no next state; the snowman leaves play through
// CheckInActivate instead.
class CSnowManDie : public CActorState, public NoParamSingleton<CSnowManDie>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CSnowmanFireballState : public CActorState, public NoParamSingleton<CSnowmanFireballState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
