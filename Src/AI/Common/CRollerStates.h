#pragma once
// The roller's one state: no checks; the actor's default update with no
// velocity keeps the drum where it stands.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CRollerInit : public CActorState, public NoParamSingleton<CRollerInit>
{
};
