#pragma once
// The generic state of actors without behaviour of their own: no checks,
// the default update (motion only).
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CActorInitState : public CActorState, public NoParamSingleton<CActorInitState>
{
};
