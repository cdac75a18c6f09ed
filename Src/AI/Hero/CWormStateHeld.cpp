/*
 * Four states in which something in the level decides where the hero is: a hand line or pulley, a
 * ledge, a swing point, a transfer trigger. Static checks return the singleton to change to, or
 * null to stay; Enter places him and starts the animation, Update runs each frame, Exit gives back
 * what was taken. The singletons are shared, so whatever belongs to one hero is kept on the hero,
 * above all m_pSwingTrigger, the trigger that climb, swing and transfer hold and clear on Exit.
 * Several checks read the current animation as the phase of the state, so changing an animation
 * can change a transition.
 */
#include "AI/Hero/CWormStateHeld.h"

#include "AI/Common/CWheel.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/WormAir.h"
#include "AI/Hero/WormHand.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "Common/ErrorLog.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/CLevelTable.h"
#include "Game/Camera/Camera.h"
#include "Game/Game.h"
#include "Game/Physics/LinePhysics.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

namespace
{

CWorm* HeldHero(CStateMachine* machine)
{
	return static_cast<CWorm*>(CActor::CastPointer(machine));
}

bool KeyDown(const CWorm* hero, std::uint32_t key)
{
	const KeySnapshot* keys = hero->Keys();
	return keys && keys->IsKeyDown(key);
}

// The animation has played out, or the bank lacks it and it never started.
bool Played(CWorm* hero, int anim)
{
	AnimObject2D& sprite = *hero;
	return sprite.m_nAnim != anim || sprite.HasEnded();
}
} // namespace

// ---- Hanging ---------------------------------------------------------------

bool CWormStateHang::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Hang);
	return true;
}

bool CWormStateHang::CanCreateCheckPoint(CActor* actor)
{
	auto* hero = dynamic_cast<CWorm*>(actor);
	return hero && !CWormHand::IsOnPulley(hero) && hero->GetV().Y <= 0.01f;
}

void CWormStateHang::Enter(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	// m_bHanging still set means Exit kept the hold through a hurt or a shot, so the grab is not
	// played again.
	if (!hero->m_bHanging)
	{
		CWormHand::StartHand(hero);
		hero->SetAnimation(BaxAllAnim::hang_grab, 1, true);
		// The jump press that brought him here must not drop him at once.
		hero->ForgetKeys();
	}
	else
		hero->SetAnimation(BaxAllAnim::hang, -1, true);
	hero->SetA(0.f, 0.f);
	hero->SetV(0.f, 0.f);
}

void CWormStateHang::Exit(CStateMachine* machine)
{
	// He keeps hold through a hurt and while he shoots; those states let go
	// when they do not return to the hang.
	CWorm* hero = HeldHero(machine);
	if (hero->m_pNextState != CWormStateHurt::GetSingletonPtr() &&
	    hero->m_pNextState != CWormStateShoot::GetSingletonPtr())
		CWormHand::StopHand(hero);
}

void CWormStateHang::Update(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	AnimObject2D& sprite = *hero;
	if (sprite.m_nAnim == BaxAllAnim::hang_grab && sprite.HasEnded())
		sprite.SetAnimation(BaxAllAnim::hang, -1, true);
	if (!CWormHand::IsOnPulley(hero))
	{
		UpdateSlope(hero);
		return;
	}
	// The pulley carries him; the side keys only turn him.
	CWormHand::HandInPosition(hero, hero->m_pLinkActor->GetX(), hero->m_pLinkActor->GetY());
	if (KeyDown(hero, GAME_KEY_LEFT))
		hero->SetFace2(false);
	else if (KeyDown(hero, GAME_KEY_RIGHT))
		hero->SetFace2(true);
}

void CWormStateHang::UpdateSlope(CWorm* hero)
{
	if (!hero->Keys())
		return;
	AnimObject2D& sprite = *hero;
	const float speed = hero->Tuning().hangSpeedX;
	if (KeyDown(hero, GAME_KEY_LEFT) || KeyDown(hero, GAME_KEY_RIGHT))
	{
		const bool right = !KeyDown(hero, GAME_KEY_LEFT);
		hero->SetV(right ? speed : -speed, 0.f);
		sprite.SetAnimation(BaxAllAnim::hang_move, -1, false);
		hero->SetFace2(right);
	}
	else if (KeyDown(hero, GAME_KEY_UP))
	{
		hero->SetV(0.f, 0.f);
		if (sprite.m_nAnim != BaxAllAnim::hang_pull_up)
			sprite.SetAnimation(BaxAllAnim::hang_pull_up, 1, false);
	}
	else
	{
		hero->SetV(0.f, 0.f);
		sprite.SetAnimation(BaxAllAnim::hang, -1, false);
	}
	// With the line gone he is not moved here; IsFallWhenHand drops him on the same condition.
	RQ_MESSAGE_PACK* line = CWormHand::LineMessage(hero);
	if (!line || line->nKind != CWormHand::kHandLineKind)
		return;
	// Speed per second times milliseconds, cut toward zero to whole pixels: at 100 and a 16 ms
	// frame 1.6 becomes 1, at -100 it becomes -1. The lost fraction is not carried over, so 50 at
	// 16 ms (0.8) would not move him at all.
	const float d = static_cast<float>(static_cast<int>(hero->GetV().X * hero->GetFrameMs() / 1000.f));
	CLinePhysics* lines = LinePhysicsOf(hero->Level());
	zov::core::vector2df pos, dir;
	// The fallback when the line yields no position names CActorState explicitly, since a virtual
	// Update would come straight back into this function.
	if (lines && lines->GetPosition(pos, dir, hero, d, true))
		hero->SetPosition(pos.X, pos.Y, 0.f);
	else
		GetSingletonPtr()->CActorState::Update(hero);
}

CState* CWormStateHang::IsCanHang(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	if (hero->IsBare())
		return nullptr;
	const RQ_MESSAGE_PACK* line = CWormHand::LineMessage(hero);
	// m_bCanLockToLine keeps him from grabbing the line he has just let go of.
	if (hero->m_bCanLockToLine && line && line->nKind == CWormHand::kHandLineKind && line->nParam2 == 1)
		return GetSingletonPtr();
	// A pulley told him it is in reach and no other hero took it this frame.
	const RQ_MESSAGE_PACK* pulley = hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_WHEEL, CWheel::kInReach);
	// The sender is cast unchecked, so only a CWheel may send this message. The speed test lets
	// him catch a pulley only while falling; a line has no such condition.
	auto* wheel = pulley ? static_cast<CWheel*>(pulley->pSender) : nullptr;
	if (hero->GetV().Y > 0.01f && wheel && wheel->IsCanHang())
		return GetSingletonPtr();
	return nullptr;
}

CState* CWormStateHang::IsFallWhenHand(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	if (!hero->m_bHanging)
		return nullptr;
	bool falls = false;
	if (CWormHand::IsOnPulley(hero))
		falls = hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_WHEEL, 2) != nullptr;
	else
	{
		const RQ_MESSAGE_PACK* line = CWormHand::LineMessage(hero);
		const KeySnapshot* keys = hero->Keys();
		const bool onLine = line && line->nKind == CWormHand::kHandLineKind;
		// A dog's bite holds him on the line, jump key or not.
		const bool bitten = onLine && hero->m_nAnim == BaxAllAnim::a73;
		// Losing the line drops him in every case, because bitten needs onLine; on the line, it
		// takes a jump press this frame and no bite.
		falls = !bitten && ((keys && keys->WasKeyPressed(GAME_KEY_JUMP)) || !onLine);
	}
	return falls ? CWormStateJump::GetSingletonPtr() : nullptr;
}

// ---- Climbing a ledge --------------------------------------------------------

bool CWormStateClimb::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Climb);
	return true;
}

void CWormStateClimb::Enter(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	// Down held makes him wait on the ledge in a loop; Update starts the climb on release.
	if (KeyDown(hero, GAME_KEY_DOWN))
		hero->SetAnimation(BaxAllAnim::climb_hold, -1, true);
	else
		hero->SetAnimation(BaxAllAnim::climb_up, 1, true);
	hero->SetV(0.f, 0.f);
	// Kept for the whole state, because Exit needs the ledge to set him on top of it.
	hero->m_pSwingTrigger = hero->GetTrigger(0, RQ_MESSAGE_TAG_TRIGGER_CLIMB_UP);
	const CTrigger* ledge = hero->m_pSwingTrigger;
	if (!ledge)
		return;
	// The box's front edge to the ledge's centre line, its top to the ledge's top.
	const zov::core::rect<int> box = hero->GetActorColBox();
	// The box is relative to his position, so its edge is subtracted. With a ledge centre of 300
	// and a box from -20 to 20 he is put at 280 facing right and 320 facing left; a ledge top of
	// 100 and a box top of -80 give y = 180.
	const int cx = ledge->GetBox().getCenter().X;
	const int x = hero->IsFace2Right() ? cx - box.LowerRightCorner.X : cx - box.UpperLeftCorner.X;
	const int y = ledge->GetBox().UpperLeftCorner.Y - box.UpperLeftCorner.Y;
	hero->SetPosition(static_cast<float>(x), static_cast<float>(y));
}

void CWormStateClimb::Update(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	AnimObject2D& sprite = *hero;
	if (sprite.m_nAnim != BaxAllAnim::climb_up && !KeyDown(hero, GAME_KEY_DOWN))
		sprite.SetAnimation(BaxAllAnim::climb_up, 1, true);
}

void CWormStateClimb::Exit(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	// Applies to whichever state comes next, so a hero interrupted half way up also lands on the
	// ledge; one without HP stays where he was.
	if (const CTrigger* ledge = hero->m_pSwingTrigger; ledge && hero->GetHP() > 0)
		hero->SetPosition(static_cast<float>(ledge->GetBox().getCenter().X),
		                  static_cast<float>(ledge->GetBox().UpperLeftCorner.Y));
	hero->m_pSwingTrigger = nullptr;
}

CState* CWormStateClimb::IsClimbUp(CStateMachine* machine)
{
	return HeldHero(machine)->HasTrigger(RQ_MESSAGE_TAG_TRIGGER_CLIMB_UP) ? GetSingletonPtr() : nullptr;
}

CState* CWormStateClimb::IsWaitWhenAnimFinish(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	const int anim = hero->m_nAnim;
	const bool climbing = anim == BaxAllAnim::climb_up || anim == BaxAllAnim::climb_hold;
	// An animation other than the two climbing ones ends the state as well, so he cannot get stuck
	// here when another replaces them.
	return !climbing || hero->HasEnded() ? CWormStateWait::GetSingletonPtr() : nullptr;
}

// ---- Swinging ----------------------------------------------------------------

namespace
{
zov::core::vector2df HeldBoxCentre(const zov::core::rect<int>& r)
{
	return {(r.UpperLeftCorner.X + r.LowerRightCorner.X) / 2.f,
	        (r.UpperLeftCorner.Y + r.LowerRightCorner.Y) / 2.f};
}

// Keeps the whip's end on the swing point: the frame about to show is looked
// at ahead of time, and the hero moved so that its reach meets the point.
void HoldOnPoint(CWorm* hero, const CTrigger* point)
{
	AnimObject2D& sprite = *hero;
	if (sprite.HasEnded())
		return;
	const float t = sprite.m_fAnimTime;
	sprite.AnimObject2D::Update(hero->GetFrameMs());
	if (point && hero->HasAttackBox())
	{
		// Both centres are in world coordinates, so their difference is the move he needs. A point
		// at (400, 200) and a reach centred on (390.5, 207) give (9.5, -7), cut to (9, -7).
		const zov::core::vector2df d =
		    HeldBoxCentre(point->GetBox()) - HeldBoxCentre(hero->GetAttackBoxInWorld());
		hero->SetPosition(hero->GetX() + static_cast<float>(static_cast<int>(d.X)),
		                  hero->GetY() + static_cast<float>(static_cast<int>(d.Y)), 0.f);
	}
	// Back to where it was: the frame's own step advances it as usual.
	sprite.SetAnimation(BaxAllAnim::swing, 1, false);
	// Leaving the clock ahead would play the swing at double speed and make the shown frame miss
	// the point.
	sprite.SetAnimationTime(t);
}
} // namespace

bool CWormStateSwing::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Swing);
	return true;
}

void CWormStateSwing::Enter(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	hero->m_bWhipQueued = false;
	hero->SetAnimation(BaxAllAnim::swing, 1, true);
	hero->m_pSwingTrigger = hero->GetTrigger(0, RQ_MESSAGE_TAG_TRIGGER_SWING);
	hero->SetV(0.f, 0.f);
	hero->CleanFlag(CWorm::kFlagRunningJump);
	// HoldOnPoint sets his position outright, so collision stays off until the release; Exit
	// switches it on again in case he is taken out of the swing early.
	hero->m_bCollisionEnabled = false;
}

void CWormStateSwing::Update(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	AnimObject2D& sprite = *hero;
	const CTrigger* point = hero->m_pSwingTrigger;
	if (sprite.m_nAnim == BaxAllAnim::swing)
	{
		HoldOnPoint(hero, point);
		if (!sprite.HasEnded())
			return;
		// Let go toward the side he swung to; holding up throws him higher.
		sprite.SetAnimation(BaxAllAnim::swing_release, 1, true);
		const bool toRight = point ? hero->GetX() > HeldBoxCentre(point->GetBox()).X : hero->IsFace2Right();
		CWormAir::StartSwingEnd(hero, KeyDown(hero, GAME_KEY_UP), toRight);
		hero->m_bCollisionEnabled = true;
	}
	// The frame that ends the swing passes this test too, so the release steers and moves him
	// without a frame's pause.
	if (sprite.m_nAnim != BaxAllAnim::swing_release)
		return;
	CWormAir::SteerWithOffset(hero, KeyDown(hero, GAME_KEY_LEFT), KeyDown(hero, GAME_KEY_RIGHT),
	                          hero->GetFrameMs());
	const KeySnapshot* keys = hero->Keys();
	// Once set it stays set, so a short press early in the release is still known at its end.
	hero->m_bWhipQueued = (keys && keys->WasKeyPressed(GAME_KEY_WHIP)) || hero->m_bWhipQueued;
	hero->Move();
}

void CWormStateSwing::Exit(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	hero->m_pSwingTrigger = nullptr;
	// The air whip carries on the same flight and needs the speed he was thrown with.
	if (hero->m_pNextState != CWormStateJumpAttack::GetSingletonPtr())
		CWormAir::EndJumpSpeedLinearAdjust(hero);
	hero->m_bCollisionEnabled = true;
}

CState* CWormStateSwing::IsSwing(CStateMachine* machine)
{
	return HeldHero(machine)->HasTrigger(RQ_MESSAGE_TAG_TRIGGER_SWING) ? GetSingletonPtr() : nullptr;
}

CState* CWormStateSwing::IsClimbUp(CStateMachine* machine)
{
	return HeldHero(machine)->m_nAnim == BaxAllAnim::swing_release ? CWormStateClimb::IsClimbUp(machine)
	                                                               : nullptr;
}

CState* CWormStateSwing::IsSwingEnd(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	return hero->m_nAnim == BaxAllAnim::swing_release && hero->HasEnded()
	           ? CWormStateJumpAttack::GetSingletonPtr()
	           : nullptr;
}

// ---- Teleporting -------------------------------------------------------------

bool CWormStateTransfer::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Transfer);
	return true;
}

void CWormStateTransfer::Enter(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	// Started at a stored start position: he falls under gravity alone.
	if (hero->DecidedBy() == InitToTransfer)
		hero->SetA(0.f, hero->Tuning().g);
	hero->m_bVulnerable = false;
	hero->SetV(0.f, 0.f);
	// Arriving: with no trigger held, Update does nothing and ChangeToWait only waits for the
	// teleport-in.
	if (hero->IsFlagSet(WORM_FLAG_START_AT_TRANSFER))
	{
		hero->m_pSwingTrigger = nullptr;
		hero->SetAnimation(BaxAllAnim::teleport_in, 1, true);
		hero->playSound(SoundId::TELEPORT2, true, false, false, 0);
		return;
	}
	hero->SetAnimation(BaxAllAnim::teleport_out, 1, true);
	hero->m_pSwingTrigger = hero->GetTrigger(0, RQ_MESSAGE_TAG_TRIGGER_TRANSFER);
	hero->playSound(SoundId::TELEPORT1, true, false, false, 0);
}

void CWormStateTransfer::Update(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	// Null means he is arriving or the destination was already dealt with. The cast relies on
	// Enter having asked for a transfer trigger.
	auto* transfer = static_cast<CTriggerTransfer*>(hero->m_pSwingTrigger);
	IActorLevel* level = CActor::LevelOf(machine);
	if (!transfer || !Played(hero, BaxAllAnim::teleport_out) || !level)
		return;
	// Cleared before acting on it, so the destination is handled once and ChangeToWait may look at
	// the animation.
	hero->m_pSwingTrigger = nullptr;
	const int dest = transfer->GetDestLevel();
	// With 10 levels, 0 to 9 are valid; -1 or 10 falls through to the error below.
	if (dest != level->GetLevelId() && dest >= 0 && dest < CLevelTable::m_totalLevelNumber)
	{
		level->EndLevel(dest, -1, true);
		if (transfer->GetDestX() > 0 && transfer->GetDestY() > 0)
			level->SetStartPosition(
			    {static_cast<float>(transfer->GetDestX()), static_cast<float>(transfer->GetDestY())});
		return;
	}
	if (dest == level->GetLevelId())
	{
		const float x = static_cast<float>(transfer->GetDestX()),
		            y = static_cast<float>(transfer->GetDestY());
		hero->SetPosition(x, y, 0.f);
		if (Camera* camera = level->GetLevelCamera())
			camera->SetPosition(x, y + camera->m_targetOffsetY);
	}
	else
		LogError("transfer trigger %d: level %d is not in the level table; staying", transfer->GetId(), dest);
	// Also reached with a bad destination: he reappears where he vanished and ChangeToWait can
	// free him.
	hero->SetAnimation(BaxAllAnim::teleport_in, 1, true);
}

void CWormStateTransfer::Exit(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	// Left set, the flag would make InitToTransfer match again and turn the next departure into an
	// arrival.
	hero->CleanFlag(WORM_FLAG_START_AT_TRANSFER);
	hero->m_bVulnerable = true;
	hero->m_pSwingTrigger = nullptr;
}

CState* CWormStateTransfer::IsTransfer(CStateMachine* machine)
{
	return HeldHero(machine)->HasTrigger(RQ_MESSAGE_TAG_TRIGGER_TRANSFER) ? GetSingletonPtr() : nullptr;
}

CState* CWormStateTransfer::InitToTransfer(CStateMachine* machine)
{
	return HeldHero(machine)->IsFlagSet(WORM_FLAG_START_AT_TRANSFER) ? GetSingletonPtr() : nullptr;
}

CState* CWormStateTransfer::ChangeToWait(CStateMachine* machine)
{
	CWorm* hero = HeldHero(machine);
	// Still on the way out, or leaving the level.
	if (hero->m_pSwingTrigger || (CActor::LevelOf(machine) && CActor::LevelOf(machine)->IsEnded()))
		return nullptr;
	// Reached only with the trigger gone: while teleport_out shows, Played would already answer
	// true, since any other animation counts as played.
	return Played(hero, BaxAllAnim::teleport_in) ? CWormStateWait::GetSingletonPtr() : nullptr;
}
