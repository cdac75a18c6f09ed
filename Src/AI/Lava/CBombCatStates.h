#pragma once
// The bomb cat's two thrown things: the bomb, which flies, bounces once and
// goes off where it landed, and a sinker, which drops from the top of the
// view, hurts the heroes it falls on and vanishes where it lands.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CBombInitState : public CActorState, public NoParamSingleton<CBombInitState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CSinkerInitState : public CActorState, public NoParamSingleton<CSinkerInitState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
