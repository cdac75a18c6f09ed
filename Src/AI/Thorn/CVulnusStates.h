/*
 * Declares the states as singletons without fields; the rest timer therefore sits on the wound
 * itself, where several wounds can count independently.
 */
#pragma once
// The vulnus's states: starting, resting, spitting and closed.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CVulnusInit : public CActorState, public NoParamSingleton<CVulnusInit>
{
public:
	CVulnusInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine*) override {}
};

class CVulnusIdle : public CActorState, public NoParamSingleton<CVulnusIdle>
{
public:
	CVulnusIdle();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CVulnusHatch : public CActorState, public NoParamSingleton<CVulnusHatch>
{
public:
	CVulnusHatch();
	void Enter(CStateMachine* machine) override;
};

// Has no constructor, unlike its siblings, so it lists no checks of its own and a closed wound
// gets no transition from here.
class CVulnusDead : public CActorState, public NoParamSingleton<CVulnusDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};
