#pragma once
// The flight of a launcher's cell ball: from its spot toward the launcher;
// a burst's ball flies straight half a second, then falls and rolls, hurting
// heroes by touch; a single spot's ball drops onto the egg cock, hurts it and
// its eggs and bursts on landing.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CLauncherBallState : public CActorState, public NoParamSingleton<CLauncherBallState>
{
public:
	// A burst's ball flies straight this long (ms) before it falls.
	static constexpr int STRAIGHT_TIME = 499;
	// The damage a dropped ball deals the cock, times the enemy factor.
	static constexpr float COCK_DAMAGE = 20.f;

	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
