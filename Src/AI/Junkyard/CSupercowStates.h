#pragma once
// The cow's behaviour states: idling under the fridge, then launched.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CSupercowStateInit : public CActorState, public NoParamSingleton<CSupercowStateInit>
{
public:
	CSupercowStateInit();
};

class CSupercowStateWait : public CActorState, public NoParamSingleton<CSupercowStateWait>
{
public:
	// The idle frame on which the cow may moo.
	static constexpr int MOO_FRAME = 8;

	CSupercowStateWait();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CSupercowStateLanuch : public CActorState, public NoParamSingleton<CSupercowStateLanuch>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};
