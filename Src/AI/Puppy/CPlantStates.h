/*
 * Declares the plant's states as singletons whose constructors fill in the checks that lead out of
 * them. One object can serve several plants, so the states have no fields, and timers and counts
 * stay in CPlant.
 */
#pragma once
// The plant's states: idle (rising first, or spent), biting, stunned, and
// digesting the puppy.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CPlantInit : public CActorState, public NoParamSingleton<CPlantInit>
{
public:
	CPlantInit();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CPlantAttack : public CActorState, public NoParamSingleton<CPlantAttack>
{
public:
	CPlantAttack();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

class CPlantHurt : public CActorState, public NoParamSingleton<CPlantHurt>
{
public:
	CPlantHurt();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// Entered only after the puppy has answered the swallow, from CPlantInit or CPlantAttack.
class CPlantBind : public CActorState, public NoParamSingleton<CPlantBind>
{
public:
	CPlantBind();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
