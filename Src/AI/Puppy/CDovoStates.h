#pragma once
// The puppy's behaviour states and their transition checks: it falls to the
// ground, walks, hops or is thrown, cowers, hangs from a hook, sits inside a
// plant, turns into the monster that fetches the heroes, carries them back,
// and waves good-bye at the door.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CDovoInit : public CActorState, public NoParamSingleton<CDovoInit>
{
public:
	CDovoInit();
	void Enter(CStateMachine* machine) override;
};

class CDovoMove : public CActorState, public NoParamSingleton<CDovoMove>
{
public:
	CDovoMove();
	void Enter(CStateMachine* machine) override;
};

class CDovoJump : public CActorState, public NoParamSingleton<CDovoJump>
{
public:
	CDovoJump();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CDovoGrovel : public CActorState, public NoParamSingleton<CDovoGrovel>
{
public:
	CDovoGrovel();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CDovoHang : public CActorState, public NoParamSingleton<CDovoHang>
{
public:
	CDovoHang();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CDovoBind : public CActorState, public NoParamSingleton<CDovoBind>
{
public:
	CDovoBind();
	void Enter(CStateMachine* machine) override;
};

class CDovoChange : public CActorState, public NoParamSingleton<CDovoChange>
{
public:
	CDovoChange();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

private:
	// The monster's chase, or the next hero once one reports he is held.
	static void Chase(CStateMachine* machine);
};

class CDovoGrab : public CActorState, public NoParamSingleton<CDovoGrab>
{
public:
	CDovoGrab();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CDovoBye : public CActorState, public NoParamSingleton<CDovoBye>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
