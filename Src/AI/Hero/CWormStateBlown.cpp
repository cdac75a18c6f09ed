/*
 * Floats the hero on a fan's wind and lets him shoot or whip meanwhile. Three states share one
 * movement: each calls StartBlownByFan on entry, UpdateBlownByFan at the top of its frame and
 * EndBlownByFan on exit, so speed limits widened for the wind are put back whichever state he
 * leaves from. The fan is looked up again through GetFan wherever it is needed, and no pointer to
 * it is kept between frames. The static checks answer with the next state, or null to stay.
 * Timers, the whip queue and ammunition live on the hero, as the states are singletons.
 */
#include "AI/Hero/CWormStateBlown.h"

#include "AI/Common/CElectFan.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormAimTables.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Save/CSaveState.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
using Vec = zov::core::vector2df;

using WormAimTables::InTable;
using WormAimTables::kShootBigHang;
using WormAimTables::kShootHang;

// The aim of the direction keys, or of the nearest target at the easiest
// difficulty without one held; the index into the aim tables.
int Aim(CWorm* hero, const KeySnapshot& keys, const int (&table)[5], float range, int mode, Vec& dir)
{
	// UpdateBlownByFan has already turned him to the held side key this frame, so the facing alone
	// gives the sign for sideways and diagonal aims.
	const float f = hero->IsFace2Right() ? 1.f : -1.f;
	const bool side = keys.IsKeyDown(GAME_KEY_LEFT | GAME_KEY_RIGHT);
	if (keys.IsKeyDown(GAME_KEY_UP))
	{
		dir = side ? Vec(f, -1.f) : Vec(0.f, -1.f);
		return side ? 1 : 0;
	}
	if (keys.IsKeyDown(GAME_KEY_DOWN))
	{
		dir = side ? Vec(f, 1.f) : Vec(0.f, 1.f);
		return side ? 3 : 4;
	}
	// Index 2 is the level shot. The indices run from straight up (0) through level (2) to
	// straight down (4), and every animation table passed here must keep that order.
	dir = {f, 0.f};
	int index = 2;
	if (CSaveState::GetDifficulty() != 0 || keys.IsKeyDown(GAME_KEY_LEFT | GAME_KEY_RIGHT))
		return index;
	// The search works on a local facing, which is written back afterwards, so that the pose and
	// the shot agree on the side.
	bool faceRight = hero->IsFace2Right();
	hero->AutoAiming(table, range, mode, index, faceRight, dir);
	hero->SetFace2(faceRight);
	return index;
}

bool NearZero(const Vec& v)
{
	return std::abs(v.X) <= 0.01f && std::abs(v.Y) <= 0.01f;
}
} // namespace

// ---- Floating -----------------------------------------------------------------

bool CWormStateBlown::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Blown);
	return true;
}

// Replaces whatever acceleration he brought along with plain gravity and widens the speed limits
// to 1200 each way, so the wind can lift him as fast as it can drop him.
void CWormStateBlown::StartBlownByFan(CWorm* hero)
{
	hero->SetA(0.f, hero->Tuning().g);
	hero->m_VLimit = zov::core::rect<float>(-kSpeedBound, -kSpeedBound, kSpeedBound, kSpeedBound);
}

// Only acceleration and limits go back to normal. The speed is not touched, so he leaves the
// stream with the momentum the fan gave him.
void CWormStateBlown::EndBlownByFan(CWorm* hero)
{
	hero->SetA(0.f, hero->Tuning().g);
	hero->ResetVLimit();
	// Has to follow the reset, which would otherwise be free to overwrite this cap on the falling
	// speed.
	hero->m_VLimit.LowerRightCorner.Y = hero->Tuning().maxFallSpeedY;
}

// The sender is cast without a check, so nothing but a CElectFan may send a message with this tag.
CElectFan* CWormStateBlown::GetFan(CWorm* hero)
{
	RQ_MESSAGE_PACK* msg = hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_ELECT_FAN, -1);
	return msg ? static_cast<CElectFan*>(msg->pSender) : nullptr;
}

// Turns the hero by the side keys, then sets this frame's acceleration from wind, gravity and
// keys. Facing changes even without a fan, while the acceleration then stays as it was. With both
// side keys held he faces right, as that test comes last, and their pushes cancel out.
void CWormStateBlown::UpdateBlownByFan(CWorm* hero)
{
	const KeySnapshot* keys = hero->Keys();
	const bool left = keys && keys->IsKeyDown(GAME_KEY_LEFT);
	const bool right = keys && keys->IsKeyDown(GAME_KEY_RIGHT);
	if (left)
		hero->SetFace2(false);
	if (right)
		hero->SetFace2(true);
	const CElectFan* fan = GetFan(hero);
	if (!fan)
		return;
	const float g = hero->Tuning().g;
	const float angle = fan->GetWindAngle();
	// A fan without a strength of its own blows at the standard one.
	const float fx = fan->GetStrength() < 0.1f ? 3000.f : fan->GetStrength();
	const float fy = fan->GetStrength() < 0.1f ? 4200.f : fan->GetStrength();
	// The angle is in radians from straight up, and Y grows downward. A standard fan at angle 0
	// gives ax = 0 and ay = g - 4200; at a quarter turn it gives ax = 3000 and ay of about g.
	float ax = fx * std::sin(angle);
	float ay = -fy * std::cos(angle) + g;
	if (left)
		ax -= 1500.f;
	if (right)
		ax += 1500.f;
	// The keys add to the wind and don't replace it: holding up over a standard fan at angle 0
	// makes ay = g - 5200.
	if (keys && keys->IsKeyDown(GAME_KEY_UP))
		ay -= 1000.f;
	if (keys && keys->IsKeyDown(GAME_KEY_DOWN))
		ay += 1000.f;
	hero->SetA(ax, ay);
}

void CWormStateBlown::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	StartBlownByFan(hero);
	hero->SetAnimation(BaxAllAnim::fall, 1, true);
	hero->playSound(SoundId::TUBE, true, false, false, 0);
}

void CWormStateBlown::Exit(CStateMachine* machine)
{
	EndBlownByFan(ActorCast<CWorm>(machine));
}

void CWormStateBlown::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Done every frame and before the push, so that ground touched while floating doesn't hold
	// him. The base update comes last and finds the new acceleration in place.
	hero->LeaveGround();
	UpdateBlownByFan(hero);
	CActorState::Update(machine);
}

CState* CWormStateBlown::IsBlown(CStateMachine* machine)
{
	return GetFan(ActorCast<CWorm>(machine)) ? GetSingletonPtr() : nullptr;
}

CState* CWormStateBlown::IsRunBlown(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const CElectFan* fan = GetFan(hero);
	if (!fan)
		return nullptr;
	const double c = std::cos(static_cast<double>(fan->GetWindAngle()));
	return (hero->IsFace2Right() && c > 0.1) || (!hero->IsFace2Right() && c < -0.1) ? GetSingletonPtr()
	                                                                                : nullptr;
}

CState* CWormStateBlown::IsBlownToJump(CStateMachine* machine)
{
	return GetFan(ActorCast<CWorm>(machine)) ? nullptr : CWormStateJump::GetSingletonPtr();
}

// Must agree with the branches of CWormStateBlownShoot::Update. Plasma goes first: with one plasma
// shot and 50 ordinary ones, a held key does nothing and only a new press fires. Without key input
// he never wants to shoot.
bool CWormStateBlown::WantsToShoot(const CWorm* hero)
{
	const KeySnapshot* keys = hero->Keys();
	if (!keys)
		return false;
	const CWeaponInfo& weapons = hero->Weapons();
	if (weapons.m_nAmmo[WP_PLASMA] >= 1)
		return keys->WasKeyPressed(GAME_KEY_SHOOT);
	// After the last big shot a press only lifts the hold (the hero's look step).
	return !weapons.m_bHoldFire && keys->IsKeyDown(GAME_KEY_SHOOT) && weapons.m_nAmmo[WP_SHOOT] >= 1;
}

CState* CWormStateBlown::IsShoot(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	return !hero->IsBare() && WantsToShoot(hero) ? CWormStateBlownShoot::GetSingletonPtr() : nullptr;
}

CState* CWormStateBlown::IsWhip(CStateMachine* machine)
{
	const KeySnapshot* keys = ActorCast<CWorm>(machine)->Keys();
	if (ActorCast<CWorm>(machine)->IsBare() || !keys || !keys->WasKeyPressed(GAME_KEY_WHIP))
		return nullptr;
	return CWormStateBlownWhip::GetSingletonPtr();
}

// ---- Firing while floating -----------------------------------------------------

bool CWormStateBlownShoot::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::BlownShoot);
	return true;
}

// The burst clock and the shot counter are zeroed together because FireBurst subtracts one from
// the other. Resetting just one would cause a flood of shots or a long silence.
void CWormStateBlownShoot::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	CWormStateBlown::StartBlownByFan(hero);
	hero->m_fShootTime = 0.f;
	hero->m_nShotsFired = 0;
	hero->Weapons().ClearHitList();
}

void CWormStateBlownShoot::Exit(CStateMachine* machine)
{
	CWormStateBlown::EndBlownByFan(ActorCast<CWorm>(machine));
}

void CWormStateBlownShoot::FireBigShot(CWorm* hero)
{
	CWeaponInfo& weapons = hero->Weapons();
	weapons.m_nAmmo[WP_PLASMA] = std::max(weapons.m_nAmmo[WP_PLASMA] - 1, 0);
	// Spending the last plasma shot raises the hold, so a key still held down doesn't run straight
	// on into the ordinary gun.
	if (weapons.m_nAmmo[WP_PLASMA] == 0)
		weapons.m_bHoldFire = true;
	hero->PlayLevelSound(SoundId::PLASMAGUN);
}

void CWormStateBlownShoot::FireBurst(CWorm* hero, CWormState* state, const Vec& dir)
{
	// The shot swings toward a new aim over a few frames; a flip between left
	// and right is at once.
	const Vec old = hero->m_vShootDir;
	if (NearZero(old) || old == dir || (std::abs(old.Y) < 0.01f && std::abs(dir.Y) < 0.01f))
		hero->m_vShootDir = dir;
	else
	{
		// Adding the two directions and scaling to length 1 halves the angle each frame when both
		// have length 1. From (1, 0) toward (0, -1) the first step is about (0.71, -0.71) and the
		// next about (0.38, -0.92). Exact opposites such as up and down add to zero, which has no
		// direction, so the new aim is taken whole.
		const Vec sum = old + dir;
		const float length = sum.getLength();
		hero->m_vShootDir = length > 0.f ? sum * (1.f / length) : dir;
	}
	CWeaponInfo& weapons = hero->Weapons();
	hero->m_fShootTime += hero->GetFrameMs();
	// Counts shots from the total burst time, so fractions of an interval carry over and a slow
	// frame catches up. With an interval of 50 ms, 120 ms on the clock and one shot fired, 120 /
	// 50 gives 2 and one more is due. The ammunition left caps the volley. The first shot comes a
	// full interval after entry.
	const int due =
	    static_cast<int>(hero->m_fShootTime / hero->Tuning().burstShotInterval) - hero->m_nShotsFired;
	const int n = std::min(due, weapons.m_nAmmo[WP_SHOOT]);
	if (n <= 0)
		return;
	hero->AttackTravel(state, n, WP_SHOOT);
	hero->m_nShotsFired += n;
	weapons.UpdateShootCount(n);
	hero->PlayGunSound();
}

// Picks one of four cases: plasma loaded, fire on hold, burst running, or burst over. The fan's
// step comes first because it also sets the facing that Aim reads. The burst is fired after the
// choice, when the animation is already that of the new aim.
void CWormStateBlownShoot::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	CWormStateBlown::UpdateBlownByFan(hero);
	const KeySnapshot* keys = hero->Keys();
	if (!keys)
		return;
	CWeaponInfo& weapons = hero->Weapons();
	Vec dir;
	bool burst = false;
	if (weapons.m_nAmmo[WP_PLASMA] >= 1)
	{
		// The big shot's flight belongs to the plasma effect; here the shot is
		// spent and heard.
		if (keys->WasKeyPressed(GAME_KEY_SHOOT) &&
		    (hero->HasEnded() || !InTable(kShootBigHang, hero->m_nAnim)))
		{
			const int index = Aim(hero, *keys, kShootBigHang, CWorm::kShootBigAutoCheckRange, WP_PLASMA, dir);
			hero->SetAnimation(kShootBigHang[index], 1, false);
			FireBigShot(hero);
		}
		hero->m_vShootDir = dir;
	}
	else if (weapons.m_bHoldFire)
		hero->m_vShootDir = dir;
	else if (keys->IsKeyDown(GAME_KEY_SHOOT) && !keys->WasKeyReleased(GAME_KEY_SHOOT) &&
	         weapons.m_nAmmo[WP_SHOOT] >= 1)
	{
		burst = true;
		const int index =
		    Aim(hero, *keys, kShootHang,
		        static_cast<float>(CWeaponInfo::ShootWidth(CActor::LevelOf(machine))), WP_SHOOT, dir);
		hero->SetAnimation(kShootHang[index], -1, false);
	}
	else
	{
		// The burst's end: each gun animation's next one.
		const int anim = hero->m_nAnim;
		// Relies on the order of the generated ids: each animation in kShootHang must be followed
		// directly by its closing one. An animation outside the table is kept, so the closing one
		// isn't advanced again on later frames.
		hero->SetAnimation(InTable(kShootHang, anim) ? anim + 1 : anim, 1, false);
		hero->m_vShootDir = dir;
	}
	if (burst)
		FireBurst(hero, this, dir);
	CActorState::Update(machine);
}

CState* CWormStateBlownShoot::IsBlown(CStateMachine* machine)
{
	return ActorCast<CWorm>(machine)->HasEnded() ? CWormStateBlown::GetSingletonPtr() : nullptr;
}

// ---- Whipping while floating ---------------------------------------------------

bool CWormStateBlownWhip::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::BlownWhip);
	return true;
}

void CWormStateBlownWhip::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	CWormStateBlown::StartBlownByFan(hero);
	// A strike begun in the air whip carries on.
	if (hero->m_pPreviousState != CWormStateJumpAttack::GetSingletonPtr())
	{
		hero->m_bWhipQueued = false;
		hero->SetAnimation(BaxAllAnim::air_whip_start, 1, true);
	}
	hero->Weapons().ClearHitList();
}

void CWormStateBlownWhip::Exit(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->m_bWhipQueued = false;
	CWormStateBlown::EndBlownByFan(hero);
}

// A press is remembered in m_bWhipQueued until the running strike ends. Pressing twice during one
// strike still gives a single follow-up, as the queue is only a flag. Presses during the start
// animation are dropped, since a strike follows it anyway, and the falling pose answers a press at
// once.
bool CWormStateBlownWhip::RunStrikes(CWorm* hero)
{
	const KeySnapshot* keys = hero->Keys();
	const bool queued = hero->m_bWhipQueued;
	const bool pressed = keys && keys->WasKeyPressed(GAME_KEY_WHIP);
	hero->m_bWhipQueued = pressed || queued;
	bool strike = false;
	const int anim = hero->m_nAnim;
	bool checkQueue = true;
	if (anim == BaxAllAnim::air_whip_start)
	{
		hero->m_bWhipQueued = false;
		strike = hero->HasEnded();
	}
	else if (anim == BaxAllAnim::air_whip_fall)
	{
		checkQueue = false;
		if (pressed || queued)
		{
			hero->m_bWhipQueued = false;
			strike = true;
		}
	}
	else if (hero->HasEnded())
	{
		if (hero->m_bWhipQueued)
		{
			hero->m_bWhipQueued = false;
			strike = true;
		}
		else
			hero->SetAnimation(BaxAllAnim::air_whip_fall, 1, true);
	}
	// The branches above have settled the start, the falling pose and an ended animation, and a
	// running strike is excluded here. What remains is another animation still playing when he
	// presses, which the strike interrupts.
	if (checkQueue && !strike && hero->m_bWhipQueued &&
	    !(hero->m_nAnim == BaxAllAnim::air_whip && !hero->HasEnded()))
	{
		hero->m_bWhipQueued = false;
		strike = true;
	}
	if (!strike && hero->m_nAnim == BaxAllAnim::air_whip && hero->HasEnded())
		hero->SetAnimation(BaxAllAnim::air_whip_fall, 1, true);
	if (strike)
	{
		// Each strike begins with an empty hit list, so it doesn't inherit the targets of the one
		// before.
		hero->Weapons().ClearHitList();
		hero->SetAnimation(BaxAllAnim::air_whip, 1, true);
	}
	return strike;
}

void CWormStateBlownWhip::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	CWormStateBlown::UpdateBlownByFan(hero);
	if (RunStrikes(hero))
		hero->playSound(SoundId::WHIP2, false, false, false, 0);
	CActorState::Update(machine);
	// Runs every frame and not just when a strike starts, after the base update.
	hero->AttackTravel(this, 1, WP_WHIP);
}

void CWormStateBlownWhip::CheckAttacked(CActor* hero, CAttackable* target, int, int)
{
	CWormStateWhip::WhipHit(ActorCast<CWorm>(hero), target);
}

// Returns to the air whip and not to the plain jump. CWormStateBlownWhip::Enter makes the matching
// exception, so a strike can cross the stream's edge either way.
CState* CWormStateBlownWhip::IsBlownToJump(CStateMachine* machine)
{
	return CWormStateBlown::GetFan(ActorCast<CWorm>(machine)) ? nullptr
	                                                          : CWormStateJumpAttack::GetSingletonPtr();
}

CState* CWormStateBlownWhip::IsBlown(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// While he can stand this check stays silent, leaving the decision to others. In the air he
	// must finish the falling pose first, which gives him time to press for another strike.
	if (hero->IsCanStand() || hero->m_nAnim != BaxAllAnim::air_whip_fall || !hero->HasEnded())
		return nullptr;
	return CWormStateBlown::GetSingletonPtr();
}

CState* CWormStateBlownWhip::IsAirWhipBlown(CStateMachine* machine)
{
	return CWormStateBlown::GetFan(ActorCast<CWorm>(machine)) ? GetSingletonPtr() : nullptr;
}
