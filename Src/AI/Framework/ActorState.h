#pragma once
// The state of an actor: its transition checks run in the order they were
// added and the first answer wins; the default update moves the actor by its
// velocity and acceleration and hands the velocity to its body.
#include "AI/Framework/State.h"

#include <vector>

class b2Fixture;
struct b2ContactPoint;

using TransitionCheck = CState* (*)(CStateMachine*);

class CActorState : public CState
{
public:
	CState* GeneralCheck(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool Init() override { return true; }
	bool Release() override { return true; }
	virtual void PostUpdate(CStateMachine*) {}
	// A contact of the actor's shape; true when the state took it.
	virtual bool CheckCollision(CStateMachine*, b2Fixture*, const b2ContactPoint*) { return false; }

	std::vector<TransitionCheck> m_Checks;
};
