#pragma once
// The hero carried by an electric fan's air stream: he floats (CWormStateBlown)
// under the fan's push, which the direction keys steer, and may fire
// (CWormStateBlownShoot) or whip (CWormStateBlownWhip) meanwhile. Without the
// fan's message in a frame he falls out into the jump state or the air whip.
#include "AI/Framework/NoParamSingleton.h"
#include "AI/Hero/WormState.h"
#include "core/vector2d.h"

class CWorm;
class CElectFan;

class CWormStateBlown : public CWormState, public NoParamSingleton<CWormStateBlown>
{
public:
	static constexpr float kSpeedBound = 1200.f;

	CWormStateBlown() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// The movement in the air stream: bounds on entry, the fan's push and the
	// keys every frame, the normal fall limits on leaving.
	static void StartBlownByFan(CWorm* hero);
	static void UpdateBlownByFan(CWorm* hero);
	static void EndBlownByFan(CWorm* hero);
	// The fan whose message reached the hero this frame, or null.
	static CElectFan* GetFan(CWorm* hero);

	// Any fan message: blown (the other states' check).
	static CState* IsBlown(CStateMachine* machine);
	// Running: only a fan blowing the way he faces carries him off.
	static CState* IsRunBlown(CStateMachine* machine);
	// No fan message this frame: falling.
	static CState* IsBlownToJump(CStateMachine* machine);
	static CState* IsShoot(CStateMachine* machine);
	static CState* IsWhip(CStateMachine* machine);
	// The plasma gun on a press, the gun while shoot is held and ammunition
	// lasts; none while the hold after the last big shot stands.
	static bool WantsToShoot(const CWorm* hero);
};

class CWormStateBlownShoot : public CWormState, public NoParamSingleton<CWormStateBlownShoot>
{
public:
	CWormStateBlownShoot() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// The shot or the burst's end has played out: floating again.
	static CState* IsBlown(CStateMachine* machine);
	// A running burst: the shot swings toward `dir`, and the volleys due by
	// the shoot interval are fired through the state's hit test.
	static void FireBurst(CWorm* hero, CWormState* state, const zov::core::vector2df& dir);
	// The plasma gun's shot: one ammunition spent, its sound.
	static void FireBigShot(CWorm* hero);
};

class CWormStateBlownWhip : public CWormState, public NoParamSingleton<CWormStateBlownWhip>
{
public:
	CWormStateBlownWhip() { Init(); }
	bool Init() override;
	void Enter(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void CheckAttacked(CActor* hero, CAttackable* target, int, int) override;

	// The air whip's strikes: a press during a strike starts the next one;
	// true when a strike started this frame.
	static bool RunStrikes(CWorm* hero);

	// Out of the air stream: the air whip goes on.
	static CState* IsBlownToJump(CStateMachine* machine);
	// The falling pose after a strike has ended: floating again.
	static CState* IsBlown(CStateMachine* machine);
	// The air whip reaching the air stream.
	static CState* IsAirWhipBlown(CStateMachine* machine);
};
