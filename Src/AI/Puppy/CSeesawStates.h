#pragma once
// The seesaw's states: resting, a springboard pressed by heroes, and a sway
// board turning over under them.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CSeesawStateInit : public CActorState, public NoParamSingleton<CSeesawStateInit>
{
public:
	CSeesawStateInit();
	void Enter(CStateMachine* machine) override;
};

class CSeesawStatePress : public CActorState, public NoParamSingleton<CSeesawStatePress>
{
public:
	CSeesawStatePress();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CSeesawStateSway : public CActorState, public NoParamSingleton<CSeesawStateSway>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

private:
	// One update of the turning board by its phase.
	static void Turn(CStateMachine* machine, float dH, float dP);
};
