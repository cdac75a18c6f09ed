#pragma once
// The closing scene's girl: she waits, kisses, is hit by the cow, falls.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// Giggles until the final hero has shown his last greeting.
class CBeautyWait : public CActorState, public NoParamSingleton<CBeautyWait>
{
public:
	CBeautyWait();
	void Enter(CStateMachine* machine) override;
};

// Three kisses, one after the other.
class CBeautyKiss : public CActorState, public NoParamSingleton<CBeautyKiss>
{
public:
	CBeautyKiss();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// The cow drops on her and knocks her crown off; the cow moos now and then
// and shakes with the rock.
class CBeautyHurt : public CActorState, public NoParamSingleton<CBeautyHurt>
{
public:
	CBeautyHurt();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// She and the cow drop into the water; the crown goes once it is taken.
class CBeautyFallDown : public CActorState, public NoParamSingleton<CBeautyFallDown>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};
