#pragma once
// The flights of the pooled projectiles a laboratory bird throws: the egg,
// which flies off, rolls along the ground and bursts against a hero, and the
// missile, which rises, circles outward in a widening spiral and then homes
// in on its host's target. The host picks the state of each clone, keeps
// the target hero in its link and removes burst projectiles.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

class CActor;
class CAttachActor;

class CEggWeaponShotState : public CActorState, public NoParamSingleton<CEggWeaponShotState>
{
public:
	static constexpr float EGG_SHOT_VX = 600.f;
	static constexpr float EGG_SHOT_VY = -800.f;
	static constexpr float ROLL_SPEED = 300.f;
	static constexpr float ROLL_TO_HERO_SPEED = 100.f;

	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	bool CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point) override;
};

class CEggWeaponMissileState : public CActorState, public NoParamSingleton<CEggWeaponMissileState>
{
public:
	static constexpr float RISE_SPEED = 600.f;
	static constexpr float RISE_SIDE_ACCEL = -400.f;
	static constexpr unsigned RISE_TIME = 400;
	static constexpr float SPIRAL_END = 7.5f * 3.14159265f;
	static constexpr float HOMING_SPEED = 600.f;
	static constexpr float AIM_BELOW = 20.f;

	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;

	// The spiral's radius (px) at the missile's clock (ms).
	static int SpiralRadius(unsigned ms);
	// The homing missile's velocity toward the aim point: at least 45 degrees
	// down when the aim lies below and farther to the side than below.
	static void HomeIn(CAttachActor& missile, float aimX, float aimY);
};

// The egg weapons' shared parts.
namespace EggWeapon
{
// The hero rows of the enemy attacks: the egg's damage, recorded as general.
inline constexpr int DAMAGE_KIND = 30;
inline constexpr int RECORD_KIND = 2;
// Hurts every living hero it overlaps; true when one was.
bool HurtHeroes(CAttachActor& projectile);
// The hero its host goes after, or null.
CActor* HostTarget(const CAttachActor& projectile);
} // namespace EggWeapon
