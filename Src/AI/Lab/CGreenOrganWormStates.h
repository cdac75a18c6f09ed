#pragma once
// The green organ's states (it blinks in, waits, lunges, dies) and its small
// worms' (they fall, crawl, leap, die), with their transition checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// A worm whose dying is over: its organ puts it to sleep.
inline constexpr int kWormDone = 0x1;

class CGreenOrganWormInit : public CActorState, public NoParamSingleton<CGreenOrganWormInit>
{
public:
	CGreenOrganWormInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};

class CGreenOrganWormNormal : public CActorState, public NoParamSingleton<CGreenOrganWormNormal>
{
public:
	CGreenOrganWormNormal();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGreenOrganWormAttack : public CActorState, public NoParamSingleton<CGreenOrganWormAttack>
{
public:
	CGreenOrganWormAttack();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CGreenOrganWormDead : public CActorState, public NoParamSingleton<CGreenOrganWormDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

// What every worm state does with a contact: it stands on a floor and stops
// dead against a wall, a ceiling or a steep slope; level ground only.
class CAttachWormState : public CActorState
{
public:
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;
};

class CAttachWormInit : public CAttachWormState, public NoParamSingleton<CAttachWormInit>
{
public:
	CAttachWormInit();
	void Enter(CStateMachine* machine) override;
};

class CAttachWormMove : public CAttachWormState, public NoParamSingleton<CAttachWormMove>
{
public:
	CAttachWormMove();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CAttachWormJump : public CAttachWormState, public NoParamSingleton<CAttachWormJump>
{
public:
	CAttachWormJump();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CAttachWormDead : public CAttachWormState, public NoParamSingleton<CAttachWormDead>
{
public:
	CAttachWormDead();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
