#pragma once
// The hero held and hurt by a grabbing enemy (the UFO, the muscle cat's
// biter, the USB snake, the red monster, the granny's bundle): he follows
// his grabber, takes the damage it sends and goes back to standing when it
// lets go, throws him away or dies.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"

class CWorm;
struct RQ_MESSAGE_PACK;

class CWormStateBindHurt : public CWormState, public NoParamSingleton<CWormStateBindHurt>
{
public:
	CWormStateBindHurt() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool DragCallBack(CActor*, float, float) override { return true; }

	// Let go, thrown and landed, or the grabber is gone: standing.
	static CState* CheckChange2Wait(CStateMachine* machine);

private:
	// The let-go message of his grabber's kind that reached him, or null.
	static const RQ_MESSAGE_PACK* Release(CWorm* hero);
	// Punched or thrown away in the grabber's facing; it holds him no more.
	static void Throw(CWorm* hero, bool right);
	// Flies by his speed and acceleration (thrown, or hanging in the bundle).
	static void Fly(CWorm* hero);
};
