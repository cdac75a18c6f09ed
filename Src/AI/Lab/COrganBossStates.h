#pragma once
// The intestine boss's states: the drop into the arena, the jump at a hero,
// the acid squeeze, the hurt and the death, with their transition checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class COrganBossShow : public CActorState, public NoParamSingleton<COrganBossShow>
{
public:
	COrganBossShow();
	void Enter(CStateMachine* machine) override;
};

class COrganBossJump : public CActorState, public NoParamSingleton<COrganBossJump>
{
public:
	COrganBossJump();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class COrganBossSqueeze : public CActorState, public NoParamSingleton<COrganBossSqueeze>
{
public:
	COrganBossSqueeze();
	void Enter(CStateMachine* machine) override;
};

class COrganBossHurt : public CActorState, public NoParamSingleton<COrganBossHurt>
{
public:
	COrganBossHurt();
	void Enter(CStateMachine* machine) override;
};

class COrganBossDead : public CActorState, public NoParamSingleton<COrganBossDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// The checks the states share.
namespace COrganBossStaticFunc
{
// Once landed and the last animation is over: the squeeze at a hero within
// reach, else the jump at one of the heroes.
CState* IsSqueezeOrJump(CStateMachine* machine);
// A hit read from the attacker record, unless a gun hit's pause runs.
CState* IsHurt(CStateMachine* machine);
} // namespace COrganBossStaticFunc
