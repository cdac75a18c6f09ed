#pragma once
// What the hero does inside the iron cage: one of his own action states
// (shoot, whip, hurt, crouch) runs beside his riding state and ends back in
// the riding pose. The states it runs are the hero's singletons and are
// always handed the hero's own machine.
class CState;
class CStateMachine;

class CWormSubStateMachine
{
public:
	// The state ends (Exit with the hero's machine), next begins (Enter); null
	// for none.
	void ChangeState(CState* next, CStateMachine* heroMachine);
	// One frame in the cage: starts or ends an action by the hero's keys and
	// hits, then runs it; with none running the side keys turn him.
	void Step(CStateMachine* heroMachine);

	CState* Current() const { return m_pCurrent; }
	CState* Previous() const { return m_pPrevious; }

private:
	// The action that ends this frame, or false.
	bool IsOver(CStateMachine* heroMachine) const;

	CState* m_pPrevious = nullptr;
	CState* m_pCurrent = nullptr;
	CState* m_pNext = nullptr;
};
