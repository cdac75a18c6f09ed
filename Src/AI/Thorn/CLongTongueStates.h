#pragma once
// The long tongue's states: hidden, coming out, lashing (both kinds),
// hopping, going under and hurt.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CLongTongueInit : public CActorState, public NoParamSingleton<CLongTongueInit>
{
public:
	CLongTongueInit();
	void Enter(CStateMachine* machine) override;
};

class CLongTongueOut : public CActorState, public NoParamSingleton<CLongTongueOut>
{
public:
	CLongTongueOut();
	void Enter(CStateMachine* machine) override;
};

// The lash both kinds share: start, two lashes, end, again.
class CLongTongueLash : public CActorState
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

protected:
	// After each whole lash the flip kind turns, the other faces its hero.
	virtual void Turn(CStateMachine* machine) = 0;
};

class CLongTongueInOutLash : public CLongTongueLash, public NoParamSingleton<CLongTongueInOutLash>
{
public:
	CLongTongueInOutLash();

protected:
	void Turn(CStateMachine* machine) override;
};

class CLongTongueFlipLash : public CLongTongueLash, public NoParamSingleton<CLongTongueFlipLash>
{
public:
	void Update(CStateMachine* machine) override;

protected:
	void Turn(CStateMachine* machine) override;
};

class CLongTongueJump : public CActorState, public NoParamSingleton<CLongTongueJump>
{
public:
	CLongTongueJump();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

class CLongTongueInGround : public CActorState, public NoParamSingleton<CLongTongueInGround>
{
public:
	CLongTongueInGround();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CLongTongueHurt : public CActorState, public NoParamSingleton<CLongTongueHurt>
{
public:
	CLongTongueHurt();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
