/*
 * Flies, fires and whips the hero through a free fall with three singleton states that keep their
 * per-hero data on CWorm, so they hold nothing of one hero's fall. Each state's Update steers him
 * first through UpdatePosition; flying and firing then let UpdateAnimation charge hits and move
 * the hit poses on. The two helpers share m_bVulnerable and m_fLastReleaseTime, which here counts
 * the milliseconds since the last charged hit. The functions returning a CState* name the next
 * state, or null to stay.
 */
#include "AI/Hero/CWormStateBaxFall.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateInit.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/WeaponInfo.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Save/CSaveState.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
using Vec = zov::core::vector2df;

// The free fall aims every way with one animation.
constexpr int kShootFloatAnims[5] = {BaxAllAnim::free_fall_shoot, BaxAllAnim::free_fall_shoot,
                                     BaxAllAnim::free_fall_shoot, BaxAllAnim::free_fall_shoot,
                                     BaxAllAnim::free_fall_shoot};
// The glide pose a released jump key turns a hit into.
constexpr int kGlide = BaxAllAnim::a67;

// Plays `anim` forced unless it already runs.
void Switch(CWorm* hero, int anim, int loops)
{
	if (hero->m_nAnim != anim)
		hero->SetAnimation(anim, loops, true);
}

// Forward, or toward a target in the forward sector at the easiest
// difficulty with no side key held; the shot itself stays level.
Vec FallAim(CWorm* hero, float range, int mode)
{
	const KeySnapshot* keys = hero->Keys();
	const bool side = keys && keys->IsKeyDown(GAME_KEY_LEFT | GAME_KEY_RIGHT);
	Vec dir(hero->IsFace2Right() ? 1.f : -1.f, 0.f);
	if (CSaveState::GetDifficulty() != 0 || side)
		return dir;
	// Slot 2 is straight ahead. If AutoAiming leaves it at 2, its direction is kept; with another
	// slot the direction is made level again, toward the side it chose.
	int index = 2;
	bool faceRight = hero->IsFace2Right();
	hero->AutoAiming(kShootFloatAnims, range, mode, index, faceRight, dir);
	hero->SetFace2(faceRight);
	if (index != 2)
		dir = {faceRight ? 1.f : -1.f, 0.f};
	return dir;
}
} // namespace

// ---- Shared -------------------------------------------------------------------------

bool CBaxFallStaticFunc::IsFallLevel(CStateMachine* machine)
{
	return LevelTypeOf(CActor::LevelOf(machine)) == LEVEL_TYPE_FALL;
}

void CBaxFallStaticFunc::UpdatePosition(CWorm* hero)
{
	Vec& v = hero->GetV();
	Vec& a = hero->GetA();
	// The brake grows with the speed: at 500 px/s it is -1000 while he can be hurt and -2000 in
	// the unharmed time. A held side key below sets it back to zero.
	if (std::abs(v.X) > 0.001f)
		a.X = (hero->m_bVulnerable ? -2.f : -4.f) * v.X;
	if (!hero->m_bVulnerable)
		hero->m_fLastReleaseTime += hero->GetFrameMs();
	// The count is not cleared here, so after the unharmed time this runs in each frame until the
	// next charged hit sets it to zero. Sideways speed then comes from the held keys alone. The
	// compare is strict: at exactly 1000 ms he is still unharmed.
	if (hero->m_fLastReleaseTime > kSafeMs)
	{
		a.X = v.X = 0.f;
		hero->m_bVulnerable = true;
	}
	const KeySnapshot* keys = hero->Keys();
	if (keys)
	{
		// Releases are handled before held keys, so letting go of left while right is down stops
		// him and then sends him right in the same frame. In the unharmed time a release does not
		// stop him; the brake above slows him instead.
		if (keys->WasKeyReleased(GAME_KEY_LEFT | GAME_KEY_RIGHT) && hero->m_bVulnerable)
			a.X = v.X = 0.f;
		if (keys->IsKeyDown(GAME_KEY_LEFT))
		{
			hero->SetFace2(false);
			v.X = -kSpeedX;
			a.X = 0.f;
		}
		// Tested after left, so right wins when both are held; down wins over up in the same way.
		if (keys->IsKeyDown(GAME_KEY_RIGHT))
		{
			hero->SetFace2(true);
			v.X = kSpeedX;
			a.X = 0.f;
		}
		// Nothing here slows the vertical speed, so this release is what stops a climb or a dive.
		if (keys->WasKeyReleased(GAME_KEY_UP | GAME_KEY_DOWN))
			v.Y = 0.f;
		if (keys->IsKeyDown(GAME_KEY_UP))
			v.Y = -kSpeedY;
		if (keys->IsKeyDown(GAME_KEY_DOWN))
			v.Y = kSpeedY;
	}
	if (IActorLevel* level = hero->Level(); level && level->HasCamera())
	{
		// Only the height is held to the view: with a view from 1000 to 1720, a hero at 1750 is
		// put back to 1720. Without a camera he is not held at all.
		const zov::core::rect<float> view = level->GetCameraRect();
		if (hero->GetY() < view.UpperLeftCorner.Y)
			hero->SetPosition(hero->GetX(), view.UpperLeftCorner.Y, 0.f);
		else if (hero->GetY() > view.LowerRightCorner.Y)
			hero->SetPosition(hero->GetX(), view.LowerRightCorner.Y, 0.f);
	}
}

void CBaxFallStaticFunc::UpdateAnimation(CWorm* hero)
{
	const bool hit = hero->HasAttacker();
	// One hit is charged, the first attacker's, and the flag then bars further cost until
	// UpdatePosition sets it again. The poses below look at the hit alone, so a hit in the
	// unharmed time can still start the hit animation without costing HP.
	if (hit && hero->m_bVulnerable)
	{
		hero->DecreaseHP(hero->GetAttackerInfo(0).nDamage);
		hero->m_fLastReleaseTime = 0.f;
		hero->m_bVulnerable = false;
	}
	const KeySnapshot* keys = hero->Keys();
	// Read before any switch, so it speaks of the animation that was running and one call moves
	// the chain by one step at most.
	const bool ended = hero->HasEnded();
	// A hit runs fall_hit twice, fall_recover five times, then free_fall again; the firing poses
	// go through the same steps among themselves. Other animations, such as the whip's, are left
	// alone.
	switch (hero->m_nAnim)
	{
	case kGlide:
	case BaxAllAnim::free_fall:
		if (hit)
			Switch(hero, BaxAllAnim::fall_hit, 2);
		break;
	case BaxAllAnim::free_fall_shoot:
		if (hit)
			Switch(hero, BaxAllAnim::fall_hit_shoot, 2);
		break;
	case BaxAllAnim::fall_hit:
		// The released jump key is tested before the end, so it cuts the hit short and skips the
		// recovery.
		if (keys && keys->WasKeyReleased(GAME_KEY_JUMP))
			Switch(hero, kGlide, -1);
		else if (ended)
			Switch(hero, BaxAllAnim::fall_recover, 5);
		break;
	case BaxAllAnim::fall_hit_shoot:
		if (ended)
			Switch(hero, BaxAllAnim::fall_recover_shoot, 5);
		break;
	case BaxAllAnim::fall_recover:
		if (ended)
			Switch(hero, BaxAllAnim::free_fall, -1);
		break;
	case BaxAllAnim::fall_recover_shoot:
		if (ended)
			Switch(hero, BaxAllAnim::free_fall_shoot, -1);
		break;
	default:
		break;
	}
}

CState* CBaxFallStaticFunc::CheckChange2Shoot(CStateMachine* machine)
{
	return CWormStateBlown::WantsToShoot(ActorCast<CWorm>(machine)) ? CBaxFallStateShoot::GetSingletonPtr()
	                                                                : nullptr;
}

CState* CBaxFallStaticFunc::IsWhip(CStateMachine* machine)
{
	const KeySnapshot* keys = ActorCast<CWorm>(machine)->Keys();
	return keys && keys->WasKeyPressed(GAME_KEY_WHIP) ? CBaxFallStateWhip::GetSingletonPtr() : nullptr;
}

CState* CBaxFallStaticFunc::InitToFall(CStateMachine* machine)
{
	return IsFallLevel(machine) && CWormStateInit::IsInitOver(machine) ? CBaxFallStateFly::GetSingletonPtr()
	                                                                   : nullptr;
}

CState* CBaxFallStaticFunc::TransferToFall(CStateMachine* machine)
{
	return IsFallLevel(machine) && CWormStateTransfer::ChangeToWait(machine)
	           ? CBaxFallStateFly::GetSingletonPtr()
	           : nullptr;
}

CState* CBaxFallStaticFunc::AirWhipToFall(CStateMachine* machine)
{
	return IsFallLevel(machine) && ActorCast<CWorm>(machine)->HasEnded() ? CBaxFallStateFly::GetSingletonPtr()
	                                                                     : nullptr;
}

// ---- Falling --------------------------------------------------------------------------

bool CBaxFallStateFly::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::FallFly);
	return true;
}

void CBaxFallStateFly::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->SetAnimation(BaxAllAnim::free_fall, -1, true);
	// Only the acceleration is cleared, which takes gravity away; the speed he comes in with is
	// kept for UpdatePosition to deal with.
	hero->SetA(0.f, 0.f);
}

void CBaxFallStateFly::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Steering comes first: a hit found by UpdateAnimation sets the count to zero after this
	// frame's time was added, so the full unharmed time starts with the next frame.
	CBaxFallStaticFunc::UpdatePosition(hero);
	CBaxFallStaticFunc::UpdateAnimation(hero);
	CActorState::Update(machine);
}

// ---- Firing -----------------------------------------------------------------------------

bool CBaxFallStateShoot::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::FallShoot);
	return true;
}

void CBaxFallStateShoot::Enter(CStateMachine* machine)
{
	// No animation is set here: Update picks the firing twin of whatever pose he came in with, so
	// a hit or a recovery under way is not lost.
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->m_fShootTime = 0.f;
	hero->m_nShotsFired = 0;
	hero->Weapons().ClearHitList();
}

void CBaxFallStateShoot::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	CBaxFallStaticFunc::UpdatePosition(hero);
	CBaxFallStaticFunc::UpdateAnimation(hero);
	const KeySnapshot* keys = hero->Keys();
	CWeaponInfo& weapons = hero->Weapons();
	const int anim = hero->m_nAnim;
	Vec dir;
	bool burst = false;
	// Plasma goes first: while a single plasma shot is left, the ordinary gun below is not
	// reached, even with the shoot key held.
	if (weapons.m_nAmmo[WP_PLASMA] >= 1)
	{
		if (keys && keys->WasKeyPressed(GAME_KEY_SHOOT))
		{
			// The pose turns into its firing twin; one not listed, such as the glide, stays as it
			// is.
			const int next = anim == BaxAllAnim::fall_hit       ? BaxAllAnim::fall_hit_shoot
			                 : anim == BaxAllAnim::free_fall    ? BaxAllAnim::free_fall_shoot
			                 : anim == BaxAllAnim::fall_recover ? BaxAllAnim::fall_recover_shoot
			                                                    : anim;
			hero->SetAnimation(next, 1, false);
			dir = FallAim(hero, CWorm::kShootBigAutoCheckRange, WP_PLASMA);
			CWormStateBlownShoot::FireBigShot(hero);
		}
		hero->m_vShootDir = dir;
	}
	else if (weapons.m_bHoldFire)
		hero->m_vShootDir = {0.f, 0.f};
	else if (keys && keys->IsKeyDown(GAME_KEY_SHOOT) && !keys->WasKeyReleased(GAME_KEY_SHOOT) &&
	         weapons.m_nAmmo[WP_SHOOT] >= 1)
	{
		burst = true;
		// Taken before the switch so that it can be put back after it: a hit pose at time 120 goes
		// on at 120 in its firing twin. Without it, each start of fire would play the hit from its
		// beginning.
		const float time = hero->m_fAnimTime;
		if (anim == kGlide || anim == BaxAllAnim::free_fall)
			hero->SetAnimation(BaxAllAnim::free_fall_shoot, -1, false);
		else if (anim == BaxAllAnim::fall_recover || anim == BaxAllAnim::fall_hit)
		{
			// The hit goes on where it was, now firing.
			const bool recover = anim == BaxAllAnim::fall_recover;
			hero->SetAnimation(recover ? BaxAllAnim::fall_recover_shoot : BaxAllAnim::fall_hit_shoot,
			                   recover ? 5 : 2, false);
			hero->SetAnimationTime(time);
		}
		dir = FallAim(hero, static_cast<float>(CWeaponInfo::ShootWidth(CActor::LevelOf(machine))), WP_SHOOT);
	}
	else
	{
		// With no fire the pose goes back to its bare twin, asked for one round, so that it can
		// end and IsFall can hand over to the fall.
		const int next = anim == BaxAllAnim::fall_hit_shoot       ? BaxAllAnim::fall_hit
		                 : anim == BaxAllAnim::free_fall_shoot    ? BaxAllAnim::free_fall
		                 : anim == BaxAllAnim::fall_recover_shoot ? BaxAllAnim::fall_recover
		                                                          : anim;
		hero->SetAnimation(next, 1, false);
		hero->m_vShootDir = dir;
	}
	if (burst)
		CWormStateBlownShoot::FireBurst(hero, this, dir);
	CActorState::Update(machine);
}

CState* CBaxFallStateShoot::IsFall(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const int anim = hero->m_nAnim;
	// A hit pose holds this state even when it has ended: UpdateAnimation must first move it to
	// the recovery, whose end may then let him go.
	if (!hero->HasEnded() || anim == BaxAllAnim::fall_hit_shoot || anim == BaxAllAnim::fall_hit)
		return nullptr;
	return CBaxFallStateFly::GetSingletonPtr();
}

// ---- Whipping -----------------------------------------------------------------------------

bool CBaxFallStateWhip::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::FallWhip);
	return true;
}

void CBaxFallStateWhip::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->SetAnimation(BaxAllAnim::air_whip_start, 1, true);
	hero->Weapons().ClearHitList();
}

void CBaxFallStateWhip::Exit(CStateMachine* machine)
{
	// A strike still queued when the whip is left must not carry over into the next one.
	ActorCast<CWorm>(machine)->m_bWhipQueued = false;
}

void CBaxFallStateWhip::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// UpdateAnimation is not called here, so this state charges no HP for a hit itself; steering
	// and the unharmed time go on.
	CBaxFallStaticFunc::UpdatePosition(hero);
	CWormStateBlownWhip::RunStrikes(hero);
	CActorState::Update(machine);
	hero->AttackTravel(this, 1, WP_WHIP);
	// Every frame: the sound manager keeps one lash sound running.
	Sfx::Play(SoundId::WHIP2, false);
}

void CBaxFallStateWhip::CheckAttacked(CActor* hero, CAttackable* target, int, int)
{
	CWormStateWhip::WhipHit(ActorCast<CWorm>(hero), target);
}

CState* CBaxFallStateWhip::IsWait(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Both tests are needed: the strikes before the falling pose end too, and leaving on one of
	// those would cut the whip short.
	return hero->HasEnded() && hero->m_nAnim == BaxAllAnim::air_whip_fall
	           ? CBaxFallStateFly::GetSingletonPtr()
	           : nullptr;
}
