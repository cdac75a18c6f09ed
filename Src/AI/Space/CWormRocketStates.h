#pragma once
// The rocket hero's states: a one-frame start, tilt-steered flight, the stun
// after a rock, the shield spell a jolt starts, death, and the scripted win
// and lose flights that end the race. Their checks are kept in order here.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

#include <vector>

class CFlyWorm;

// One frame of tilt steering over the smoothing list (shared by the normal
// and the shield state).
void SteerByTilt(CFlyWorm* hero, std::vector<float>& average);
// The finish test after the motion: the result is fixed the first frame the
// hero passes the finish line.
void CheckArrival(CFlyWorm* hero);
// The start of the win and the lose flight: the effects off, the pause before
// the flight begins.
void StartFinishSequence(CFlyWorm* hero);

class CWormStateFlyInit : public CWormState, public NoParamSingleton<CWormStateFlyInit>
{
public:
	CWormStateFlyInit();
	void Enter(CStateMachine* machine) override;
	static CState* CheckChange2Normal(CStateMachine* machine);
};

class CWormStateFlyNormal : public CWormState, public NoParamSingleton<CWormStateFlyNormal>
{
public:
	CWormStateFlyNormal();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	static CState* CheckChange2Win(CStateMachine* machine);
	static CState* CheckChange2Lose(CStateMachine* machine);
	static CState* CheckChange2Die(CStateMachine* machine);
	static CState* CheckChange2Invincible(CStateMachine* machine);
	static CState* CheckChange2Collide(CStateMachine* machine);
};

class CWormStateFlyCollide : public CWormState, public NoParamSingleton<CWormStateFlyCollide>
{
public:
	CWormStateFlyCollide();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	static CState* CheckChange2Normal(CStateMachine* machine);
};

class CWormStateFlyInvincible : public CWormState, public NoParamSingleton<CWormStateFlyInvincible>
{
public:
	CWormStateFlyInvincible();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	static CState* CheckChange2Normal(CStateMachine* machine);
};

class CWormStateFlyDie : public CWormState, public NoParamSingleton<CWormStateFlyDie>
{
public:
	void Enter(CStateMachine* machine) override;
};

class CWormStateFlyWin : public CWormState, public NoParamSingleton<CWormStateFlyWin>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CWormStateFlyLose : public CWormState, public NoParamSingleton<CWormStateFlyLose>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
