/*
 * Runs the hero's whip on the ground and in the air as a chain of animations: a start, a strike,
 * then a recovery or falling pose whose end lets the state be left. m_bWhipQueued remembers a
 * press made during a strike, so the next one follows without a gap. Both states move him first
 * and then run AttackTravel and Spark at his new place, and both pass their hits to WhipHit. The
 * hit list is emptied at each strike, so that a new lash can hit the same target again.
 */
#include "AI/Hero/CWormStateWhip.h"

#include "AI/Effects/CEffectManager.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormSpringJump.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormAir.h"
#include "AI/Hero/WormSlide.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Save/CSaveState.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>

namespace
{
// Strikes by aim direction: up, up-forward, forward, down-forward, down.
constexpr int kWhipStandAnims[5] = {BaxAllAnim::whip_up, BaxAllAnim::whip_up_forward,
                                    BaxAllAnim::whip_forward, BaxAllAnim::whip_down, BaxAllAnim::whip_down};

bool IsRecover(int anim)
{
	return anim == BaxAllAnim::whip_recover || anim == BaxAllAnim::whip_recover_up ||
	       anim == BaxAllAnim::whip_recover_down;
}

// Both forward strikes share one recovery. An animation that is no strike comes back unchanged, so
// the caller simply plays it again.
int RecoverOf(int strike)
{
	switch (strike)
	{
	case BaxAllAnim::whip_forward:
	case BaxAllAnim::whip_up_forward:
		return BaxAllAnim::whip_recover;
	case BaxAllAnim::whip_up:
		return BaxAllAnim::whip_recover_up;
	case BaxAllAnim::whip_down:
		return BaxAllAnim::whip_recover_down;
	default:
		return strike;
	}
}

void GroundStrike(CWorm* hero, const KeySnapshot& keys)
{
	hero->Weapons().ClearHitList();
	const bool up = keys.IsKeyDown(GAME_KEY_UP), down = keys.IsKeyDown(GAME_KEY_DOWN);
	const bool side = keys.IsKeyDown(GAME_KEY_LEFT | GAME_KEY_RIGHT);
	int anim = BaxAllAnim::whip_forward;
	// Up wins when up and down are both held; down gives the same strike with or without a side
	// key.
	if (up)
		anim = side ? BaxAllAnim::whip_up_forward : BaxAllAnim::whip_up;
	else if (down)
		anim = BaxAllAnim::whip_down;
	else if (CSaveState::GetDifficulty() == 0 && !CWormStaticFunc::IsDirectionKeyDown(hero))
	{
		// Index 2 is whip_forward, so aiming starts from a forward strike in his present facing. A
		// held direction key keeps the aiming off, leaving the choice to the player.
		int index = 2;
		bool faceRight = hero->IsFace2Right();
		zov::core::vector2df dir;
		hero->AutoAiming(kWhipStandAnims, CWorm::kWhipAutoCheckRange, WP_WHIP, index, faceRight, dir);
		hero->SetFace2(faceRight);
		anim = kWhipStandAnims[index];
	}
	hero->SetAnimation(anim, 1, true);
	hero->playSound(SoundId::WHIP2, false, false, false, 0);
}
} // namespace

void CWormStateWhip::Spark(CWorm* hero)
{
	// The frames where the lash is fully out.
	static constexpr int kSparkFrames[] = {139, 118, 127, 107, 147};
	// The search covers only this many entries: on the ground it stops after four, so frame 147,
	// the fifth, sparks in the air attack alone.
	const int groundFrames = hero->m_pCurrentState == CWormStateJumpAttack::GetSingletonPtr() ? 5 : 4;
	CEffectManager* effects = hero->GetEffects();
	CEffect* spark = effects ? effects->GetEffect(CEffect::EFFECT_WHIP) : nullptr;
	// The animation must be valid before its frame is looked up, and the attack box must exist
	// before its centre is taken.
	if (!spark || !hero->m_pCelbank || hero->m_nAnim < 0 || !hero->HasAttackBox())
		return;
	const int frame = hero->m_pCelbank->GetFrameFromAFrame(hero->m_nAnim, hero->m_nAFrame);
	if (std::find(kSparkFrames, kSparkFrames + groundFrames, frame) == kSparkFrames + groundFrames)
		return;
	const zov::core::vector2d<int> c = hero->GetAttackBoxInWorld().getCenter();
	spark->Play(static_cast<float>(c.X), static_cast<float>(c.Y), hero->m_fPosZ, 0);
}

// The whip's own test comes before the hit list, so a target that fails it is not entered and can
// still be struck later in the same lash.
void CWormStateWhip::WhipHit(CWorm* hero, CAttackable* target)
{
	if (!CWeaponInfo::CheckAttackedWhip(hero, target))
		return;
	if (!hero->Weapons().AddToHitList(target, target->GetWorldPos()))
		return;
	target->AddAttacker(hero, CWeaponInfo::GetDamage(hero->Level(), WP_WHIP, target), WP_WHIP);
}

// ---- On the ground ----------------------------------------------------------------

bool CWormStateWhip::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Whip);
	return true;
}

void CWormStateWhip::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	if (!hero->Keys())
		return;
	const bool fromSquat = hero->m_pPreviousState == CWormStateSquat::GetSingletonPtr();
	hero->SetAnimation(fromSquat ? BaxAllAnim::whip_start_crouch : BaxAllAnim::whip_start, 1, true);
	hero->Weapons().ClearHitList();
	hero->m_bWhipQueued = false;
	hero->GetV().X = 0.f;
}

void CWormStateWhip::Exit(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->m_bWhipQueued = false;
	CWormSlide::OnGroundExit(hero);
}

void CWormStateWhip::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	CWormSlide::OnGroundFrame(hero, false, false);
	const KeySnapshot* keys = hero->Keys();
	if (keys)
	{
		// He may turn even during a strike; with both side keys held the later test wins and he
		// faces right.
		if (keys->IsKeyDown(GAME_KEY_LEFT))
			hero->SetFace2(false);
		if (keys->IsKeyDown(GAME_KEY_RIGHT))
			hero->SetFace2(true);
		const bool queued = hero->m_bWhipQueued;
		const bool pressed = keys->WasKeyPressed(GAME_KEY_WHIP);
		hero->m_bWhipQueued = pressed || queued;
		const int anim = hero->m_nAnim;
		if (anim == BaxAllAnim::whip_start || anim == BaxAllAnim::whip_start_crouch)
		{
			// Presses during the wind-up are dropped, so the press that began the whip cannot also
			// queue a second strike.
			hero->m_bWhipQueued = false;
			if (hero->HasEnded())
				GroundStrike(hero, *keys);
		}
		else if (IsRecover(anim))
		{
			// A press breaks off the recovery at once; the new strike replaces the animation
			// IsWait looks for, so he stays in this state.
			if (pressed || queued)
			{
				hero->m_bWhipQueued = false;
				GroundStrike(hero, *keys);
			}
		}
		else if (hero->HasEnded())
		{
			// A press halfway through whip_up stays queued until the strike ends, and the next
			// strike is then aimed by the keys held at that moment. Without a press whip_up goes
			// on to whip_recover_up.
			if (hero->m_bWhipQueued)
			{
				hero->m_bWhipQueued = false;
				GroundStrike(hero, *keys);
			}
			else
				hero->SetAnimation(RecoverOf(anim), 1, true);
		}
	}
	CWormSlide::Move(hero);
	hero->AttackTravel(this, 1, WP_WHIP);
	Spark(hero);
}

void CWormStateWhip::CheckAttacked(CActor* hero, CAttackable* target, int, int)
{
	WhipHit(ActorCast<CWorm>(hero), target);
}

CState* CWormStateWhip::IsWait(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// A strike that has ended is not enough: its recovery must have played out too.
	return IsRecover(hero->m_nAnim) && hero->HasEnded() ? CWormStateWait::GetSingletonPtr() : nullptr;
}

// ---- In the air ---------------------------------------------------------------------

bool CWormStateJumpAttack::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::JumpAttack);
	return true;
}

void CWormStateJumpAttack::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Let go of a swing or out of a fan's air stream: he falls.
	const TransitionCheck by = hero->DecidedBy();
	// Must come before the pose is chosen below: the flag puts him in air_whip_fall, where Update
	// honours a press queued on the swing. In air_whip_start that press would be dropped.
	if (by == CWormStateSwing::IsSwingEnd || by == CWormStateBlownWhip::IsBlownToJump)
		hero->SetFlag(CWorm::kFlagFalling);
	// A strike begun in a fan's air stream carries on.
	if (hero->m_pPreviousState == CWormStateBlownWhip::GetSingletonPtr())
	{
		// Returning here leaves the running animation and the queued press as they are; only the
		// hit list starts afresh.
		CWormAir::StartJumpSpeedLinearAdjust(hero, false);
		hero->Weapons().ClearHitList();
		return;
	}
	const bool fromSwing = hero->m_pPreviousState == CWormStateSwing::GetSingletonPtr();
	if (hero->m_pPreviousState != CWormStateJump::GetSingletonPtr())
		hero->m_bHighJump = false;
	// A press made while letting go of a swing strikes at once.
	if (!fromSwing)
		hero->m_bWhipQueued = false;
	// Positive Y speed points down. Without the flag, a speed of -300 is still rising and gets the
	// wind-up, while 0, the top of the jump, already counts as falling.
	const bool falling = hero->IsFlagSet(CWorm::kFlagFalling) || hero->GetV().Y >= 0.f;
	hero->SetAnimation(falling ? BaxAllAnim::air_whip_fall : BaxAllAnim::air_whip_start, 1, true);
	hero->Weapons().ClearHitList();
}

void CWormStateJumpAttack::Exit(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->m_bWhipQueued = false;
	// Going back to the jump state continues the same flight, so the falling flag and the speed
	// adjustment stay in force; any other state ends both.
	if (hero->m_pNextState == CWormStateJump::GetSingletonPtr())
		return;
	hero->CleanFlag(CWorm::kFlagFalling);
	CWormAir::EndJumpSpeedLinearAdjust(hero);
}

void CWormStateJumpAttack::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const KeySnapshot* keys = hero->Keys();
	// Launches reach him mid-strike too; only a free flight is steered.
	if (CWormSpringJump::Update(hero) == CWormSpringJump::Push::None)
		CWormStateJump::SteerInTheAir(hero);
	auto strike = [hero]
	{
		hero->Weapons().ClearHitList();
		hero->SetAnimation(BaxAllAnim::air_whip, 1, true);
		hero->playSound(SoundId::WHIP2, false, false, false, 0);
	};
	const bool queued = hero->m_bWhipQueued;
	hero->m_bWhipQueued = (keys && keys->WasKeyPressed(GAME_KEY_WHIP)) || queued;
	const int anim = hero->m_nAnim;
	if (anim == BaxAllAnim::air_whip_start)
	{
		hero->m_bWhipQueued = false;
		if (hero->HasEnded())
			strike();
	}
	else if (anim == BaxAllAnim::air_whip_fall)
	{
		// The falling pose needs no wind-up: a press strikes at once, even after the pose has
		// ended.
		if (hero->m_bWhipQueued)
		{
			hero->m_bWhipQueued = false;
			strike();
		}
	}
	else if (hero->HasEnded())
	{
		if (hero->m_bWhipQueued)
		{
			hero->m_bWhipQueued = false;
			strike();
		}
		else
			hero->SetAnimation(BaxAllAnim::air_whip_fall, 1, true);
	}
	// Catches a press during an unfinished animation that is none of the air whip's own, such as
	// one carried over from the fan's air stream: it is cut short by a strike. A running air_whip
	// is left alone and keeps the press queued until its end.
	if (hero->m_bWhipQueued && !(hero->m_nAnim == BaxAllAnim::air_whip && !hero->HasEnded()))
	{
		hero->m_bWhipQueued = false;
		strike();
	}
	if (hero->m_nAnim == BaxAllAnim::air_whip && hero->HasEnded())
		hero->SetAnimation(BaxAllAnim::air_whip_fall, 1, true);
	hero->Move();
	hero->AttackTravel(this, 1, WP_WHIP);
	CWormStateWhip::Spark(hero);
}

void CWormStateJumpAttack::CheckAttacked(CActor* hero, CAttackable* target, int, int)
{
	CWormStateWhip::WhipHit(ActorCast<CWorm>(hero), target);
}

CState* CWormStateJumpAttack::IsFall(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Over standable ground this check holds back, and a strike or an unfinished falling pose
	// keeps him in the whip, so a late press can still strike.
	return hero->IsCanStand() || hero->m_nAnim != BaxAllAnim::air_whip_fall || !hero->HasEnded()
	           ? nullptr
	           : CWormStateJump::GetSingletonPtr();
}
