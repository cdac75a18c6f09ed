#pragma once
// The electric fan's one state: it rests where it stands.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CElectFanStateInit : public CActorState, public NoParamSingleton<CElectFanStateInit>
{
};
