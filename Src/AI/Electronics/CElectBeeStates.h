#pragma once
// The electric bee: it hovers, chases, waits, rises, dives, stings, flies
// up, is hurt and dies.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// Hovers in place, bobbing, until a hero comes in range.
class CElectBeeStateIdle : public CActorState, public NoParamSingleton<CElectBeeStateIdle>
{
public:
	CElectBeeStateIdle();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

// Steers for the point beside and above its hero, ever faster.
class CElectBeeStateChase : public CActorState, public NoParamSingleton<CElectBeeStateChase>
{
public:
	CElectBeeStateChase();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// In place above its hero for a moment.
class CElectBeeStateWait : public CActorState, public NoParamSingleton<CElectBeeStateWait>
{
public:
	CElectBeeStateWait();
	void Enter(CStateMachine* machine) override;
};

// Rises for the dive, once through its wind-up.
class CElectBeeStatePrepare : public CActorState, public NoParamSingleton<CElectBeeStatePrepare>
{
public:
	CElectBeeStatePrepare();
	void Enter(CStateMachine* machine) override;
};

// Dives at its hero.
class CElectBeeStateFlyDown : public CActorState, public NoParamSingleton<CElectBeeStateFlyDown>
{
public:
	CElectBeeStateFlyDown();
	void Enter(CStateMachine* machine) override;
};

// Stings, once through.
class CElectBeeStateAttack : public CActorState, public NoParamSingleton<CElectBeeStateAttack>
{
public:
	CElectBeeStateAttack();
	void Enter(CStateMachine* machine) override;
};

// Flies up and away from its hero.
class CElectBeeStateFlyUp : public CActorState, public NoParamSingleton<CElectBeeStateFlyUp>
{
public:
	CElectBeeStateFlyUp();
	void Enter(CStateMachine* machine) override;
};

// Knocked back from its attacker, shedding pieces; deaf to hits.
class CElectBeeStateHurt : public CActorState, public NoParamSingleton<CElectBeeStateHurt>
{
public:
	CElectBeeStateHurt();
	void Enter(CStateMachine* machine) override;
};

// Bursts; gone once its pieces have fallen or after a while.
class CElectBeeStateDead : public CActorState, public NoParamSingleton<CElectBeeStateDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
