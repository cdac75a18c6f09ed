#pragma once
// The closing scene's hero: he runs in, meets the girl, walks off, steals
// the crown.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// Hidden for the wait, then runs toward the girl.
class CBaxFinalRun : public CActorState, public NoParamSingleton<CBaxFinalRun>
{
public:
	CBaxFinalRun();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Surprise, greeting, five hearts, the last greeting; watches the crown.
class CBaxFinalMeet : public CActorState, public NoParamSingleton<CBaxFinalMeet>
{
public:
	CBaxFinalMeet();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Turns away and walks off; off screen he starts the end credits.
class CBaxFinalReturn : public CActorState, public NoParamSingleton<CBaxFinalReturn>
{
public:
	CBaxFinalReturn();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Comes back for the crown and ends the level.
class CBaxFinalSteal : public CActorState, public NoParamSingleton<CBaxFinalSteal>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
