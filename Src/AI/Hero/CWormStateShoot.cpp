/*
 * Fires the hero's two weapons, the plasma's single big shot and the gun's stream. Update works in
 * a fixed order: facing, weapon branch, pulley, strike, movement, and last the flame's place at
 * the muzzle. Plasma ammunition is tested first, so the gun gets its turn only when that is empty
 * and m_bHoldFire is off. The big shot lives on as an effect after its trigger frame, and both
 * Update and IsWaitOrSlide ask that effect whether it is still flying. IsWaitOrSlide ends the
 * state by reading the animation Update left behind.
 */
#include "AI/Hero/CWormStateShoot.h"

#include "AI/Effects/BulletShell.h"
#include "AI/Effects/CBigShootEffect.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateSlide.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormAimTables.h"
#include "AI/Hero/WormHand.h"
#include "AI/Hero/WormSlide.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Save/CSaveState.h"
#include "Utility/CelbankRecords.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
using Vec = zov::core::vector2df;

using WormAimTables::InTable;
using WormAimTables::kShootBigHang;
using WormAimTables::kShootBigStand;
using WormAimTables::kShootHang;
using WormAimTables::kShootStand;

// The ids are laid out so that a gun pose plus one is its closing pose. An id found in neither
// table comes back unchanged, which lets Update ask on every frame without a shot.
int EndOf(int anim)
{
	return InTable(kShootStand, anim) || InTable(kShootHang, anim) ? anim + 1 : anim;
}

bool IsBurstEnd(int anim)
{
	for (int a : kShootStand)
		if (a + 1 == anim)
			return true;
	return false;
}

bool IsBigShot(int anim)
{
	return InTable(kShootBigStand, anim);
}

// The aim the direction keys give: index into the tables and direction.
int AimByKeys(const KeySnapshot& keys, bool faceRight, Vec& dir)
{
	const bool up = keys.IsKeyDown(GAME_KEY_UP), down = keys.IsKeyDown(GAME_KEY_DOWN);
	const bool left = keys.IsKeyDown(GAME_KEY_LEFT), right = keys.IsKeyDown(GAME_KEY_RIGHT);
	// Up with right gives (1, -1) and index 1, down alone (0, 1) and index 4. With neither up nor
	// down the aim is level, index 2, and follows the facing. Diagonals are not normalised, so
	// they are about 1.41 long.
	const float side = right ? 1.f : -1.f;
	if (up)
	{
		dir = left || right ? Vec(side, -1.f) : Vec(0.f, -1.f);
		return left || right ? 1 : 0;
	}
	if (down)
	{
		dir = left || right ? Vec(side, 1.f) : Vec(0.f, 1.f);
		return left || right ? 3 : 4;
	}
	dir = {faceRight ? 1.f : -1.f, 0.f};
	return 2;
}

// Null without an effect manager and also when the effect is of another type, so callers have to
// test it.
CBigShootEffect* BigShot(const CWorm* hero)
{
	CEffectManager* effects = hero->GetEffects();
	return effects ? dynamic_cast<CBigShootEffect*>(effects->GetEffect(CEffect::EFFECT_BIG_SHOOT)) : nullptr;
}

bool IsBigShotFlying(const CWorm* hero)
{
	const CBigShootEffect* big = BigShot(hero);
	return big && big->IsPlaying();
}

} // namespace

void CWormStateShoot::EjectShell(CWorm* hero, const Vec& dir)
{
	BulletShell* shells = hero->GetBulletShell();
	// A slanting shot, with both parts nonzero, throws no casing, and neither does a hanging hero.
	if (!shells || hero->m_bHanging || (dir.X != 0.f && dir.Y != 0.f))
		return;
	const float f = hero->IsFace2Right() ? 1.f : -1.f;
	Vec out = dir;
	// A vertical shot has no side of its own, so the facing supplies one: facing right, (0, -1)
	// becomes (1, -1) and (0, 1) becomes (-1, 1).
	if (dir.X == 0.f)
		out.X = dir.Y < 0.f ? f : -f;
	const Vec muzzle = hero->GetGunPoint();
	shells->Play(muzzle.X, muzzle.Y, hero->m_fPosZ, out);
}

bool CWormStateShoot::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Shoot);
	return true;
}

void CWormStateShoot::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// The slide state counts its knock-down in this same field, so a leftover must not reach the
	// first shot.
	hero->m_fShootTime = 0.f;
	hero->m_nShotsFired = 0;
	hero->SetV(0.f, 0.f);
	hero->StartShootFire();
	hero->Weapons().ClearHitList();
}

void CWormStateShoot::Exit(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Back to the hang he keeps hold; anything else lets go.
	if (hero->m_bHanging && hero->m_pNextState != CWormStateHang::GetSingletonPtr())
		CWormHand::StopHand(hero);
	hero->m_vShootDir = {0.f, 0.f};
	hero->EndShootFire();
	CWormSlide::OnGroundExit(hero);
}

void CWormStateShoot::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const KeySnapshot* keys = hero->Keys();
	if (!keys)
		return;
	CWormSlide::OnGroundFrame(hero, false, false);
	CWeaponInfo& weapons = hero->Weapons();
	// On standable ground he stops sideways before CWormSlide::Move runs further down; a fast
	// slide keeps its speed.
	if (!hero->m_bFastSlide && hero->IsCanStand() && !hero->m_bHanging)
		hero->GetV().X = 0.f;
	if (keys->IsKeyDown(GAME_KEY_LEFT))
		hero->SetFace2(false);
	else if (keys->IsKeyDown(GAME_KEY_RIGHT))
		hero->SetFace2(true);
	// The keys outrank the help: holding a direction turns auto-aim off even at difficulty 0.
	const bool autoAim = CSaveState::GetDifficulty() == 0 && !CWormStaticFunc::IsDirectionKeyDown(hero);
	const bool hanging = hero->m_bHanging;
	// The body and flame tables share the index from AimByKeys, so a changed table has to keep the
	// order from straight up to straight down.
	const int(&gunAnims)[5] = hanging ? kShootHang : kShootStand;
	const int(&fireAnims)[5] = hanging ? WormAimTables::kFireHang : WormAimTables::kFireStand;
	// The plasma's hanging pose is for a shot begun from the hang state.
	const int(&bigAnims)[5] =
	    hero->m_pPreviousState == CWormStateHang::GetSingletonPtr() ? kShootBigHang : kShootBigStand;
	Vec dir;
	bool burst = false;

	AnimObject2D& fire = hero->GetShootFire();
	fire.m_nFlags = hero->IsFace2Right() ? 0 : CEL_FLIP_X;
	// Taken before the trigger is handled, so a big shot started in this frame counts as flying,
	// and strikes, from the next one.
	const bool flying = IsBigShotFlying(hero);
	if (weapons.m_nAmmo[WP_PLASMA] >= 1)
	{
		// One press gives one shot, and none while the last still flies. A big shot pose has to
		// play out first, but any other pose may be cut short.
		if (keys->WasKeyPressed(GAME_KEY_SHOOT) && !flying &&
		    (hero->HasEnded() || !(IsBigShot(hero->m_nAnim) || InTable(kShootBigHang, hero->m_nAnim))))
		{
			int index = AimByKeys(*keys, hero->IsFace2Right(), dir);
			if (autoAim)
			{
				bool faceRight = hero->IsFace2Right();
				hero->AutoAiming(bigAnims, CWorm::kShootBigAutoCheckRange, WP_PLASMA, index, faceRight, dir);
				hero->SetFace2(faceRight);
			}
			hero->SetAnimation(bigAnims[index], 1, false);
			if (CBigShootEffect* big = BigShot(hero))
			{
				const Vec muzzle = hero->GetGunPoint(bigAnims[index]);
				big->Play(muzzle.X, muzzle.Y, hero->m_fPosZ, dir.X, dir.Y);
			}
			// With the last round, 1 becomes 0 and the plasma branch is closed from the next
			// frame. m_bHoldFire then takes the branch ahead of the gun's, so a shoot key still
			// held does not run on into a burst.
			if (--weapons.m_nAmmo[WP_PLASMA] <= 0)
			{
				weapons.m_nAmmo[WP_PLASMA] = 0;
				weapons.m_bHoldFire = true;
			}
			hero->PlayLevelSound(SoundId::PLASMAGUN);
		}
		hero->EndShootFire();
		hero->m_vShootDir = dir;
	}
	else if (weapons.m_bHoldFire)
		hero->m_vShootDir = {0.f, 0.f};
	else if (!keys->IsKeyDown(GAME_KEY_SHOOT) && flying && weapons.m_nAmmo[WP_SHOOT] >= 1)
	{
		hero->EndShootFire();
		hero->m_vShootDir = {0.f, 0.f};
	}
	else if (keys->IsKeyDown(GAME_KEY_SHOOT) && !keys->WasKeyReleased(GAME_KEY_SHOOT) &&
	         weapons.m_nAmmo[WP_SHOOT] >= 1)
	{
		burst = true;
		int index = AimByKeys(*keys, hero->IsFace2Right(), dir);
		if (autoAim)
		{
			bool faceRight = hero->IsFace2Right();
			hero->AutoAiming(gunAnims, static_cast<float>(CWeaponInfo::ShootWidth(CActor::LevelOf(machine))),
			                 WP_SHOOT, index, faceRight, dir);
			hero->SetFace2(faceRight);
			hero->m_vShootDir = dir;
		}
		hero->SetAnimation(gunAnims[index], -1, false);
		fire.SetAnimation(fireAnims[index], -1, false);
		hero->StartShootFire();
	}
	else
	{
		hero->SetAnimation(EndOf(hero->m_nAnim), 1, false);
		hero->EndShootFire();
		hero->m_vShootDir = {0.f, 0.f};
	}

	if (hanging && CWormHand::IsOnPulley(hero))
	{
		// The pulley holds him, and the recoil pushes it.
		CActor* pulley = hero->m_pLinkActor;
		CWormHand::HandInPosition(hero, pulley->GetX(), pulley->GetY());
		if ((burst || flying) && std::abs(dir.X) > 0.01f)
		{
			// A shot to the left sends 8, one to the right 4; a vertical one, with dir.X at 0,
			// sends nothing.
			RQ_MESSAGE_PACK push{RQ_MESSAGE_TAG_WORM, dir.X < 0.f ? 8 : 4, 0, 0, hero};
			pulley->ReceiveMsg(push);
		}
	}
	if (flying)
	{
		// The big shot strikes what it passes; the gun waits for it.
		hero->m_vShootDir = dir;
		hero->AttackTravel(this, 1, WP_PLASMA);
	}
	else if (burst)
	{
		CWormStateBlownShoot::FireBurst(hero, this, dir);
		EjectShell(hero, dir);
	}
	// Hanging, the line or the pulley holds him.
	if (!hanging)
		CWormSlide::Move(hero);
	// Read after the move and the change of pose, or the flame would trail a frame behind the gun.
	const Vec muzzle = hero->GetGunPoint();
	fire.m_fPosX = muzzle.X;
	fire.m_fPosY = muzzle.Y;
}

CState* CWormStateShoot::IsWaitOrSlide(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const int anim = hero->m_nAnim;
	const bool ended = hero->HasEnded();
	// Three ways out: the gun's closing pose has ended, the big pose has ended and its effect is
	// gone, or there is plasma ammunition while he is not in a standing big pose. The last covers
	// ammunition gained during a burst, where Update's plasma branch would wait for a press and
	// leave the gun pose standing.
	if ((IsBurstEnd(anim) && ended) || (IsBigShot(anim) && ended && !IsBigShotFlying(hero)) ||
	    (hero->Weapons().m_nAmmo[WP_PLASMA] >= 1 && !IsBigShot(anim)))
	{
		// A hanging hero goes back to his hang rather than dropping off it.
		if (hero->m_bHanging)
			return CWormStateHang::GetSingletonPtr();
		if (hero->IsContactKind(GroundKind::Slide))
			return CWormStateSlide::GetSingletonPtr();
		return CWormStateWait::GetSingletonPtr();
	}
	return nullptr;
}
