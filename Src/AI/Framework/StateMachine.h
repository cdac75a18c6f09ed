#pragma once
// Runs one actor's behaviour: the current state's ordered checks pick a
// change, then the (possibly new) state's update runs, once a frame.
#include "AI/Framework/Typeable.h"

class CState;

class CStateMachine : public virtual Typeable
{
public:
	using GlobalCheck = CState* (*)(CState*);

	~CStateMachine() override = default;
	virtual bool Init() = 0;
	virtual bool Release() = 0;
	// One step: checks, change, the current state's update.
	virtual void Update();
	// Exit of the current state, then Enter of s (null: no state).
	void ChangeState(CState* s);

	CState* m_pPreviousState = nullptr;
	CState* m_pCurrentState = nullptr;
	// The state being changed to, while the change runs.
	CState* m_pNextState = nullptr;
	// Consulted before the current state's checks; nothing sets it.
	GlobalCheck m_pGlobalCheck = nullptr;
};
