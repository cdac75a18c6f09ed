#pragma once
// The hero firing, standing: the plasma gun one big shot a press while its
// ammunition lasts, else the gun in a stream while shoot is held, one shot
// every WORM_SHOOT_INTERVAL ms. The aim comes from the direction keys, or at
// the easiest difficulty from the nearest target; a volley hits only the
// nearest target its beam crosses, with the damage of all its shots.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"
#include "core/vector2d.h"

class CWorm;

class CWormStateShoot : public CWormState, public NoParamSingleton<CWormStateShoot>
{
public:
	CWormStateShoot() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CanCreateCheckPoint(CActor*) override { return true; }

	// A burst's end or a big shot has played out: standing again.
	static CState* IsWaitOrSlide(CStateMachine* machine);

private:
	// Casings fly out of straight shots; straight up or down they leave
	// backwards.
	static void EjectShell(CWorm* hero, const zov::core::vector2df& dir);
};
