#pragma once
// One behaviour state shared by every actor of a class: hooks for entering,
// leaving and each frame, and a check that names the state to change to.
// States keep no per-actor data.
class CStateMachine;

class CState
{
public:
	virtual ~CState() = default;
	virtual void Enter(CStateMachine*) {}
	virtual void Exit(CStateMachine*) {}
	// The state to change to, or null to stay.
	virtual CState* GeneralCheck(CStateMachine*) { return nullptr; }
	virtual void Update(CStateMachine*) {}
	virtual bool Init() { return true; }
	virtual bool Release() { return true; }
};
