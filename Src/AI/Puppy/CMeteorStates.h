#pragma once
// The meteor shower's one state: it rains, with no checks; the controller's
// own update drives the stones.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CMeteorInit : public CActorState, public NoParamSingleton<CMeteorInit>
{
};
