#pragma once
// The closing scene's rock: it rests, then trembles, shakes and falls.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// Rests until the end credits have run out.
class CRockWait : public CActorState, public NoParamSingleton<CRockWait>
{
public:
	CRockWait();
	void Enter(CStateMachine* machine) override;
};

// Its animations in turn, one step a frame; it stays here on the last.
class CRockFall : public CActorState, public NoParamSingleton<CRockFall>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
