#pragma once
// The egg cock's states: its entrance, the walk at the nearest hero, the
// volley, the laying, the flight along the line ground, the stun of a hit
// and the fall of the beaten cock, with their transition checks.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CEggCockInitState : public CActorState, public NoParamSingleton<CEggCockInitState>
{
public:
	CEggCockInitState();
	void Enter(CStateMachine* machine) override;
};

class CEggCockWalkState : public CActorState, public NoParamSingleton<CEggCockWalkState>
{
public:
	CEggCockWalkState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CEggCockAttackState : public CActorState, public NoParamSingleton<CEggCockAttackState>
{
public:
	CEggCockAttackState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CEggCockLayState : public CActorState, public NoParamSingleton<CEggCockLayState>
{
public:
	CEggCockLayState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CEggCockFlyState : public CActorState, public NoParamSingleton<CEggCockFlyState>
{
public:
	CEggCockFlyState();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CEggCockHurtState : public CActorState, public NoParamSingleton<CEggCockHurtState>
{
public:
	CEggCockHurtState();
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

// Beaten: it topples onto its back on the floor and lies there in view; only
// then does the way on open.
class CEggCockBeatenState : public CActorState, public NoParamSingleton<CEggCockBeatenState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// The checks the states share.
namespace CEggCockStaticFunc
{
// Any recorded hit, of any weapon: the stun.
CState* ChangeToHurt(CStateMachine* machine);
} // namespace CEggCockStaticFunc
