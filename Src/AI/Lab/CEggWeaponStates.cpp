/*
 * Flies two pooled projectiles: an egg that is thrown or laid and then rolls, and a missile that
 * rises, spirals and homes in. Enter reads the host's animation, facing or gravity once, so the
 * host must be set before the state starts; its link is read later, whenever a target is needed.
 * Update looks for heroes and hits before anything moves, and a burst found there deactivates the
 * projectile and skips the base update. The hit-from-above flag remembers ground contact from one
 * call to the next.
 */
#include "AI/Lab/CEggWeaponStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundLineUnder.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Framework/TurnSprite.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormBase.h"
#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/Box2DAdapter.h"
#include "core/zovMath.h"
#include "generated/Lv05CockAnim.h"
#include "generated/SoundIds.h"

#include <cmath>
#include <optional>

namespace
{
constexpr float kPi = 3.14159265f;

CAttachActor& EggProjectile(CStateMachine* machine)
{
	return *static_cast<CAttachActor*>(CActor::CastPointer(machine));
}

// The projectile keeps its flight clock (ms) in the sprite's free user value.
unsigned& EggClock(CAttachActor& projectile)
{
	return reinterpret_cast<unsigned&>(projectile.m_nUserValue);
}

// Taken from the host's own vertical acceleration; without a host the egg gets no pull.
float EggHostGravity(const CAttachActor& projectile)
{
	const CActor* host = projectile.GetHost();
	return host ? host->m_A.Y : 0.f;
}

void PlayEggEffect(int type, const CAttachActor& projectile)
{
	if (IActorLevel* level = projectile.Level())
		level->PlayEffect(type, projectile.GetX(), projectile.GetY());
}

// Degrees, 0 along +x and 270 straight down the screen.
float EggScreenAngle(float dx, float dy)
{
	// Screen y grows downward, so dy is negated: (0, 10) gives -90, which wraps to 270.
	float a = std::atan2(-dy, dx) * 180.f / kPi;
	if (a < 0.f)
		a += 360.f;
	return a;
}

// Turned about its own centre (its origin): the renderer turns about the
// pivot, which stays wherever the pooled sprite last had it.
void RotateEgg(CAttachActor& projectile, float radians)
{
	zov::core::quaternion q;
	q.fromAngleAxis(radians, {0.f, 0.f, 1.f});
	TurnAboutItsPlace(projectile, q);
}

// After its last move of the frame: the pivot follows it.
void KeepEggPivotOnIt(CAttachActor& projectile)
{
	RenderFX& fx = projectile.GetRenderFX();
	fx.m_pivotX = projectile.m_fPosX;
	fx.m_pivotY = projectile.m_fPosY;
}
} // namespace

// Goes on after the first overlap, so one burst can hurt several heroes.
bool EggWeapon::HurtHeroes(CAttachActor& projectile)
{
	const IActorLevel* level = projectile.Level();
	if (!level)
		return false;
	bool hit = false;
	for (int i = 0; i < level->GetMainPlayerAliveCount(); ++i)
	{
		CActor* hero = level->GetMainPlayerAlive(i);
		if (hero && projectile.IsCollisionWithHero(hero))
		{
			hero->AddAttacker(&projectile, CWeaponInfo::GetDamage(projectile.Level(), DAMAGE_KIND, hero),
			                  RECORD_KIND);
			hit = true;
		}
	}
	return hit;
}

CActor* EggWeapon::HostTarget(const CAttachActor& projectile)
{
	const CActor* host = projectile.GetHost();
	return host ? host->m_pLinkActor : nullptr;
}

void CEggWeaponShotState::Enter(CStateMachine* machine)
{
	CAttachActor& egg = EggProjectile(machine);
	const CActor* host = egg.GetHost();
	const int anim = host ? host->m_nAnim : -1;
	const bool right = host && host->IsFace2Right();
	const float side = right ? -1.f : 1.f;
	float vx = 0.f, vy = 0.f, dx = right ? 12.f : -12.f, dy = -49.f;
	const char* sound = SoundId::CHICKEN1;
	// A throw animation on the host means a thrown egg; anything else means a laid one, which
	// starts 12 px aside and 49 px up with no speed. The side runs against the facing flag: with
	// it set to right, a high throw starts 120 px left and 180 px up at (-600, -800).
	if (anim == Lv05CockAnim::throw_low || anim == Lv05CockAnim::throw_high)
	{
		vx = side * EGG_SHOT_VX;
		const bool high = anim == Lv05CockAnim::throw_high;
		vy = high ? EGG_SHOT_VY : 0.f;
		dx = side * (high ? 120.f : 115.f);
		dy = high ? -180.f : -150.f;
		sound = high ? SoundId::CHICKEN2 : SoundId::CHICKEN;
	}
	Sfx::Play(sound);
	egg.SetPosition(egg.GetX() + dx, egg.GetY() + dy, 0.f);
	egg.m_V.set(vx, vy);
	egg.SetFace2(vx > 0.f);
	egg.m_A.set(0.f, EggHostGravity(egg));
	// With the flag left set from an earlier flight, the first landing would not choose a rolling
	// speed.
	egg.SetHitFromAbove(false);
	egg.SetAnimation(Lv05CockAnim::egg, -1, true);
}

void CEggWeaponShotState::Update(CStateMachine* machine)
{
	CAttachActor& egg = EggProjectile(machine);
	if (EggWeapon::HurtHeroes(egg) || egg.HasAttacker())
	{
		egg.InActivate();
		PlayEggEffect(CEffect::EFFECT_BOMB, egg);
		Sfx::Play(SoundId::EXPLOSION);
		return;
	}
	CActorState::Update(machine);
}

bool CEggWeaponShotState::CheckCollision(CStateMachine* machine, b2Fixture* other,
                                         const b2ContactPoint* point)
{
	if (!other || !point || point->separation == 0.f ||
	    other->GetFilterData().categoryBits != GroundKind::Ground)
		return true;
	CAttachActor& egg = EggProjectile(machine);
	// The normal pointing toward the egg.
	b2Vec2 n = point->normal;
	// Box2D's normal runs from shape1 to shape2, so it is flipped when the ground is shape2.
	if (point->shape2 == other)
		n = -n;
	float correction = 0.f;
	// A floor, as the normal points up the screen. With n.y = -1 and a separation of -3 the
	// correction is 3, which lifts the egg 3 px out of the ground.
	if (!(n.y >= -0.5f))
	{
		egg.m_V.Y = 0.f;
		correction = n.y * point->separation;
	}
	// While the flag is set the egg keeps its rolling speed. Otherwise a thrown egg slows from 600
	// to 300 px/s in its own direction, and one without sideways speed sets off at 100 toward the
	// target, or right when there is none.
	if (!egg.WasHitFromAbove())
	{
		float vx = egg.m_V.X;
		if (std::fabs(vx) < 0.001f)
		{
			const CActor* target = EggWeapon::HostTarget(egg);
			vx = target && egg.GetX() > target->GetX() ? -ROLL_TO_HERO_SPEED : ROLL_TO_HERO_SPEED;
		}
		else
			vx = vx < 0.f ? -ROLL_SPEED : ROLL_SPEED;
		egg.m_V.set(vx, 0.f);
		egg.SetFace2(vx > 0.f);
	}
	egg.SetHitFromAbove(n.y < 0.f);
	egg.SetPosition(egg.GetX(), egg.GetY() - correction, 0.f);
	return true;
}

// Grows 30 px per second, from 40 px at 400 ms to 152 px at 4150 ms, where the spiral ends. The
// clock must be at least 400, because the unsigned subtraction wraps below that.
int CEggWeaponMissileState::SpiralRadius(unsigned ms)
{
	return 40 + static_cast<int>((30u * ms - 12000u) / 1000u);
}

void CEggWeaponMissileState::HomeIn(CAttachActor& missile, float aimX, float aimY)
{
	zov::core::vector2df d(aimX - missile.GetX(), aimY - missile.GetY());
	const float angle = EggScreenAngle(d.X, d.Y);
	// A shallow aim is steepened to 45 degrees: the offset (-300, 100) lies at about 198 degrees,
	// becomes (-100, 100) and gives a velocity of about (-424, 424).
	if (angle >= 180.f && angle <= 225.f)
		d.X = -d.Y;
	else if (angle >= 315.f && angle <= 360.f)
		d.X = d.Y;
	d.normalize();
	missile.m_V.set(HOMING_SPEED * d.X, HOMING_SPEED * d.Y);
	// Heading straight up, 90 degrees, comes out as no turn; straight down, 270, as minus half a
	// turn.
	RotateEgg(missile, EggScreenAngle(d.X, d.Y) * -zov::core::DEGTORAD + kPi / 2.f);
}

void CEggWeaponMissileState::Enter(CStateMachine* machine)
{
	CAttachActor& missile = EggProjectile(machine);
	missile.SetAnimation(Lv05CockAnim::missile, -1, true);
	EggClock(missile) = 0;
	const CActor* host = missile.GetHost();
	const float dx = host && host->IsFace2Right() ? -49.f : 49.f;
	missile.SetPosition(missile.GetX() + dx, missile.GetY() - 220.f, 0.f);
	// The x stays as the spiral's centre; the y is replaced when the spiral begins.
	missile.m_vStartPos.set(missile.GetX(), missile.GetY());
	missile.m_V.set(0.f, -RISE_SPEED);
	// Over the 400 ms rise this drifts the missile about 32 px left, near the spiral's first point
	// 40 px left of the start.
	missile.m_A.set(RISE_SIDE_ACCEL, 0.f);
	missile.SetHitFromAbove(false);
}

void CEggWeaponMissileState::Update(CStateMachine* machine)
{
	CAttachActor& missile = EggProjectile(machine);
	if (EggWeapon::HurtHeroes(missile) || missile.HasAttacker() || missile.WasHitFromAbove())
	{
		const bool ground = missile.WasHitFromAbove();
		missile.InActivate();
		missile.m_bCanActivate = false;
		PlayEggEffect(ground ? CEffect::EFFECT_BOMB : CEffect::EFFECT_DIE, missile);
		return;
	}
	unsigned& clock = EggClock(missile);
	clock += missile.GetFrameTime();
	if (clock > RISE_TIME)
	{
		// One turn takes 1000 ms, so the end at 7.5 pi comes 3750 ms after the rise.
		const float t = static_cast<float>(clock - RISE_TIME) * 2.f * kPi / 1000.f;
		if (t < SPIRAL_END)
		{
			// The rise's speed is still there on the first spiral frame: it is stopped and the
			// centre's height fixed. Later frames find it zero and leave the centre alone.
			if (std::fabs(missile.m_V.Y) > 0.001f)
			{
				missile.m_V.set(0.f, 0.f);
				missile.m_A.set(0.f, 0.f);
				missile.m_vStartPos.Y = missile.GetY();
			}
			const float r = static_cast<float>(SpiralRadius(clock));
			missile.SetPosition(missile.m_vStartPos.X - r * std::cos(t),
			                    missile.m_vStartPos.Y - r * std::sin(t), 0.f);
			RotateEgg(missile, t);
		}
		else if (const CActor* target = EggWeapon::HostTarget(missile))
			HomeIn(missile, target->GetX(), target->GetY() + AIM_BELOW);
	}
	// A homing missile that misses its hero bursts on the ground under it as
	// its nose meets the ground's line: none of it is drawn under the line.
	const float nose = static_cast<float>(missile.GetActorColBox().LowerRightCorner.Y);
	// Looked up before the base update moves the missile, so a step that carries it past the line
	// is still measured against the line it crossed.
	const std::optional<float> floor =
	    missile.m_V.Y > 0.f ? GroundLineUnder::Find(missile.Level(), missile.GetX(), missile.GetY())
	                        : std::nullopt;
	CActorState::Update(machine);
	if (floor && missile.GetY() + nose >= *floor)
	{
		// Put on the line first, since the effect plays at the missile's position.
		missile.SetPosition(missile.GetX(), *floor, 0.f);
		missile.InActivate();
		missile.m_bCanActivate = false;
		PlayEggEffect(CEffect::EFFECT_BOMB, missile);
		return;
	}
	KeepEggPivotOnIt(missile);
}
