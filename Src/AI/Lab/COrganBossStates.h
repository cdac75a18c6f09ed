#pragma once
// The intestine boss's states: the drop into the arena, the jump at a hero,
// the acid squeeze, the hurt and the death, with their transition checks, and
// the flight of the blood it throws.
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

// A blood drop's flight: it falls until it meets the ground from above and
// then lies there as a puddle. (The ground's usual answer for such a piece
// shows this bank's leaping boss: a second boss beside the dying one.)
class COrganBloodDrop : public CActorState, public NoParamSingleton<COrganBloodDrop>
{
public:
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;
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
