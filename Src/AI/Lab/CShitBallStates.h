#pragma once
// The states of the intestine's two spawners: each only runs the frame's
// motion; the spawners do their work in their own update.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// The gold-ball spawner's.
class CShitBallJump : public CActorState, public NoParamSingleton<CShitBallJump>
{
};

// The organ-wheel spawner's.
class CShitBallScroll : public CActorState, public NoParamSingleton<CShitBallScroll>
{
};
