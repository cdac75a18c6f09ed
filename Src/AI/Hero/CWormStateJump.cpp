/*
 * Flies the hero from leaving the ground to the next state. Enter first lets TakeOff set the
 * flight flags by the check that chose the jump, then picks animation and start speed from those
 * flags, the keys and the ground contact; Update adds steering, gliding and movement each frame.
 * The flags and the carried speed live on the hero and outlast a change to the air whip, so Exit
 * clears them only when he goes anywhere else.
 */
#include "AI/Hero/CWormStateJump.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormSpringJump.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateSlide.h"
#include "AI/Hero/CWormStateStandOnVehicle.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WormAir.h"
#include "AI/Hero/WormContact.h"
#include "AI/Hero/WormHand.h"
#include "AI/Hero/WormSlide.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

#include <cmath>
#include <limits>

bool CWormStateJump::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Jump);
	return true;
}

void CWormStateJump::TakeOff(CWorm* hero)
{
	using F = CWormStaticFunc;
	const TransitionCheck by = hero->DecidedBy();
	// Checks are told apart by function address. A check leading to a fall must be listed here, or
	// Enter takes the flight for a jump and gives it the upward speed.
	if (by == F::IsJump)
	{
		switch (F::TakeOffOf(hero))
		{
		case F::TakeOff::Key:
		case F::TakeOff::SuperJump:
			break;
		case F::TakeOff::Spring:
			CWormSpringJump::Launch(hero);
			break;
		default:
			// A tyre threw him up.
			hero->SetFlag(CWorm::kFlagBounce);
			if (IActorLevel* level = hero->Level())
				level->PlayEffect(CEffect::EFFECT_TYRE, hero->GetX(), hero->GetY());
			hero->PlayLevelSound(SoundId::BOINK);
			// Leaves before kFlagJump is set, because SteerInTheAir steers a bounce by rules of
			// its own.
			return;
		}
		hero->SetFlag(CWorm::kFlagJump);
	}
	else if (by == F::IsJumpWhenHand)
		hero->SetFlag(CWorm::kFlagJump);
	else if (by == F::IsFall || by == CWormStateHurt::CheckChange2Fall ||
	         by == CWormStateHang::IsFallWhenHand)
	{
		hero->m_bHighJump = false;
		hero->SetFlag(CWorm::kFlagFalling);
	}
	else if (by == CWormStateStandOnVehicle::IsLeaveVehicle)
	{
		// The puppy drops him behind itself.
		hero->SetFlag(CWorm::kFlagFalling);
		hero->GetV().X = -200.f;
	}
	else if (by == CWormStateBlown::IsBlownToJump || by == CWormStateSlide::IsFall ||
	         by == CWormStateJumpAttack::IsFall)
		hero->SetFlag(CWorm::kFlagFalling);
}

void CWormStateJump::Enter(CStateMachine* machine)
{
	auto* hero = ActorCast<CWorm>(machine);
	// First, because the choices below read the falling flag that it sets.
	TakeOff(hero);
	const KeySnapshot* keys = hero->Keys();
	if (!keys)
		return;
	const CState* before = hero->m_pPreviousState;
	const bool left = keys->IsKeyDown(GAME_KEY_LEFT);
	const bool right = keys->IsKeyDown(GAME_KEY_RIGHT);
	const bool falling = hero->IsFlagSet(CWorm::kFlagFalling);
	const bool bare = hero->IsBare();
	const bool onTyre = hero->IsContactKind(GroundKind::Tyre);
	int anim = BaxAllAnim::jump;
	// left != right holds with exactly one side key down; both or neither give the plain fall.
	if (falling)
		anim = bare ? BaxAllAnim::a84 : left != right ? BaxAllAnim::a62 : BaxAllAnim::fall;
	else if (hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_TRIGGER_SUPER_JUMP, -1))
		anim = bare ? BaxAllAnim::a84 : BaxAllAnim::fall;
	else if (bare)
		anim = BaxAllAnim::a82;
	else if ((left || right) && !onTyre)
	{
		anim = BaxAllAnim::a61;
		hero->SetFlag(CWorm::kFlagRunningJump);
	}
	hero->SetAnimation(anim, 1, true);

	// Has to stay ahead of the speed block, which sets m_bHighJump again for a fresh jump.
	if (!CWormStaticFunc::IsNormalStateInTheAir(before))
		hero->m_bHighJump = false;
	float& vy = hero->GetV().Y;
	if (onTyre)
	{
		// The tyre gives its own bounce; holding jump adds to it.
		if (keys->IsKeyDown(GAME_KEY_JUMP))
		{
			vy += hero->Tuning().bounceSpeedIncY;
			hero->m_bHighJump = true;
		}
	}
	else if (!hero->IsContactKind(GroundKind::Hurt) && !falling)
	{
		// Replaces the vertical speed, where the tyre case adds to it.
		vy = bare ? hero->Tuning().bareJumpSpeedY : hero->Tuning().jumpSpeedY;
		hero->m_bHighJump = true;
	}

	if (CWormSlide::IsStandingState(before) && CWormSlide::CanLoadFastSlideBuffer(hero))
		CWormSlide::JumpOnFastSlideGround(hero);
	// Off slide-down ground or out of a fan's stream he carries the speed he had.
	else if ((before != CWormStateJumpAttack::GetSingletonPtr() &&
	          hero->IsContactKind(GroundKind::SlideDown)) ||
	         before == CWormStateBlown::GetSingletonPtr() ||
	         before == CWormStateBlownShoot::GetSingletonPtr())
		CWormAir::StartJumpSpeedLinearAdjust(hero, false);
	else if (falling)
		hero->GetV().X = 0.f;
}

void CWormStateJump::Exit(CStateMachine* machine)
{
	// The air whip goes on with the same flight.
	CWorm* hero = ActorCast<CWorm>(machine);
	CWormAir::EndGlide(hero);
	if (hero->m_pNextState == CWormStateJumpAttack::GetSingletonPtr())
		return;
	// Here DecidedBy names the check that ends the flight, whereas TakeOff saw the one that began
	// it.
	if (hero->DecidedBy() == CWormStaticFunc::IsLand)
		CWormStaticFunc::LandingSmoke(hero);
	hero->CleanAllFlag();
	CWormAir::EndJumpSpeedLinearAdjust(hero);
}

void CWormStateJump::SteerInTheAir(CWorm* hero)
{
	// Leaving a hand line lets the line ground lock him again once he is clear of it.
	CWormHand::EnableLockToLineAfterLeaveLine(hero);
	const KeySnapshot* keys = hero->Keys();
	// Letting go at -600 leaves -300. Clearing m_bHighJump makes this happen once per jump, and a
	// missing key snapshot counts as letting go.
	if (hero->m_bHighJump && (!keys || !keys->IsKeyDown(GAME_KEY_JUMP)))
	{
		hero->m_bHighJump = false;
		if (hero->GetV().Y < 0.f)
			hero->GetV().Y *= 0.5f;
	}
	const bool left = keys && keys->IsKeyDown(GAME_KEY_LEFT);
	const bool right = keys && keys->IsKeyDown(GAME_KEY_RIGHT);
	if (hero->IsFlagSet(CWorm::kFlagBounce))
	{
		// Releasing a side key stops the sideways flight of a bounce only when no carried speed
		// offset is left.
		if (std::fabs(hero->m_fSpeedOffset) < 0.001f && keys &&
		    keys->WasKeyReleased(GAME_KEY_LEFT | GAME_KEY_RIGHT))
			hero->GetV().X = 0.f;
		CWormAir::SteerBounce(hero, left, right);
		return;
	}
	// A swing's release carries him on; the keys steer on top of it.
	if (CWormAir::SteerWithOffset(hero, left, right, hero->GetFrameMs()))
		return;
	int direction = 0;
	if (CWormStaticFunc::IsOneSideKeyDown(hero, direction))
	{
		hero->GetV().X = direction * CWormAir::SteerSpeedX(hero);
		hero->SetFace2(direction > 0);
	}
	else
		hero->GetV().X = 0.f;
}

void CWormStateJump::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// A spring has first say: Hold skips steering and movement for the frame, Super moves him
	// without steering, None goes on to ordinary flight.
	switch (CWormSpringJump::Update(hero))
	{
	case CWormSpringJump::Push::Hold:
		return;
	case CWormSpringJump::Push::Super:
		hero->Move();
		CWormAir::BareAirPose(hero);
		return;
	case CWormSpringJump::Push::None:
		break;
	}
	SteerInTheAir(hero);
	if (CWormAir::Glide(hero, true))
	{
		// Returning here keeps the fall animation below from replacing the glide's.
		hero->Move(0.f, -std::numeric_limits<float>::infinity());
		return;
	}
	// Taken before Move, which changes the speed: going from -5 to 11 in one step marks the top of
	// the jump, and the fall animation starts on that frame alone.
	const bool wasRising = hero->GetV().Y < 0.f;
	hero->Move();
	if (wasRising && hero->GetV().Y >= 0.f)
		hero->SetAnimation(hero->IsBare() ? BaxAllAnim::a84 : BaxAllAnim::fall, -1, false);
	CWormAir::BareAirPose(hero);
}
