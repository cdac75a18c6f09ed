#pragma once
// The electric fan's one state: it rests where it stands.
#include "AI/ActorState.h"
#include "AI/NoParamSingleton.h"

class CElectFanStateInit : public CActorState, public NoParamSingleton<CElectFanStateInit>
{
};
