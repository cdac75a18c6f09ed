#pragma once
// The state of a piece of the belt's junk: thrown onto the band, riding down
// it, falling off and, once struck, flying away upside down.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CAttachActor;

class CConveyStuffInitState : public CActorState, public NoParamSingleton<CConveyStuffInitState>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	// Above the band at a random point of its top edge, thrown up.
	static void ResetAttachState(CAttachActor* piece);
};
