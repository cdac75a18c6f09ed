/*
 * Drives the fight as a chain of states, idle, stamp, jump, drive and die, each step taken when
 * hit points fall to a mark. A hero's touch can break the chain with a shake, which leads back to
 * idle. The states are singletons, so the timer, the flags and the horn's hold time are kept on
 * the truck. Stamp and jump also set the truck's one part going under a state of its own, as a
 * dropped horn or a thrown anvil, and both meet the ground by the same rules.
 */
#include "AI/Junkyard/CGarbageTruckBossStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Trigger/Trigger.h"
#include "Common/Math.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Save/CSaveState.h"
#include "Utility/Celbank.h"
#include "generated/LvScraptonGarbageTruckAnim.h"
#include "generated/SoundIds.h"

namespace
{
namespace TruckAnim = LvScraptonGarbageTruckAnim;

CGarbageTruckBoss* Truck(CStateMachine* m)
{
	return ActorCast<CGarbageTruckBoss>(m);
}

CAttachActor* Part(CStateMachine* m)
{
	// Right only for a machine that belongs to an attach actor: the cast is unchecked, as is the
	// one in HostOf that takes the host for the truck.
	return static_cast<CAttachActor*>(CActor::CastPointer(m));
}

CGarbageTruckBoss* HostOf(CAttachActor* part)
{
	return static_cast<CGarbageTruckBoss*>(part->GetHost());
}

CState* ChangeFunctionToShake(CStateMachine* m)
{
	return Truck(m)->IsAnyHeroTouching() ? CGarbageTruckManShake::GetSingletonPtr() : nullptr;
}

// A mark of 80 starts the stamp at 80 hit points or fewer; until the truck has stamped once, a
// single hit is enough. WasHit is up to date because TakeHit runs before this check.
CState* ChangeFunctionToStamp(CStateMachine* m)
{
	const CGarbageTruckBoss* truck = Truck(m);
	if (truck->m_bAnimating &&
	    (truck->GetHP() <= truck->GetStampChangedHp() || (truck->StampsOnHit() && truck->WasHit())))
		return CGarbageTruckManStamp::GetSingletonPtr();
	return nullptr;
}

// The shake must have played its one round, and a hero who still touches the truck keeps it in
// this state.
CState* ChangeFunctionToIdle(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	return truck->HasEnded() && !truck->IsAnyHeroTouching() ? CGarbageTruckManIdle::GetSingletonPtr()
	                                                        : nullptr;
}

CState* ChangeFunctionToJump(CStateMachine* m)
{
	const CGarbageTruckBoss* truck = Truck(m);
	return truck->m_bAnimating && truck->GetHP() <= truck->GetJumpChangeHp()
	           ? CGarbageTruckJump::GetSingletonPtr()
	           : nullptr;
}

// Touching has no effect during the leap itself, only once after_jump shows.
CState* ChangeFunctionToShakeAfterJump(CStateMachine* m)
{
	return Truck(m)->m_nAnim == TruckAnim::after_jump ? ChangeFunctionToShake(m) : nullptr;
}

CState* ChangeFunctionToRun(CStateMachine* m)
{
	const CGarbageTruckBoss* truck = Truck(m);
	if (truck->m_nAnim != TruckAnim::after_jump)
		return nullptr;
	return truck->m_bAnimating && truck->GetHP() <= truck->GetRunChangeHp()
	           ? CGarbageTruckRun::GetSingletonPtr()
	           : nullptr;
}

// Only the drive state lists this check, so a truck brought to 0 hit points while stamping still
// goes through jump and drive before it dies.
CState* ChangeFunctionToDie(CStateMachine* m)
{
	const CGarbageTruckBoss* truck = Truck(m);
	return truck->m_bAnimating && truck->GetHP() <= 0 ? CGarbageTruckDie::GetSingletonPtr() : nullptr;
}

void ExplodeAround(CGarbageTruckBoss* truck)
{
	CGarbageTruckBoss::PlayEffectAround(truck->Level(), CEffect::EFFECT_SHOOT,
	                                    truck->GetX() + float(Math::Rand(-50, 50)),
	                                    truck->GetY() + float(Math::Rand(-100, 20)));
	Sfx::Play(SoundId::CRASH2);
}

// Junk that lies on the floor it fell on: stopped, no longer answering the
// ground, harmless until it is dropped or thrown again.
bool Rests(CAttachActor* piece)
{
	// Zero speed alone is not enough: a horn held still at the top of the view would then count as
	// resting, but it still answers the ground.
	return !piece->RespondsToGround() && piece->GetV().X == 0.f && piece->GetV().Y == 0.f;
}

// Junk meets level ground: it is pushed out of whatever it falls into; from
// above, a piece still answering the ground and meant to bounce (the horn
// first) bounces once, and any other lands and rests there.
void MeetGround(CAttachActor* piece, b2Fixture* other, const b2ContactPoint* point, bool bounce)
{
	if (!other || !(other->GetFilterData().categoryBits & GroundMask::Standable) ||
	    !GroundPush::IsPressingLevelGround(other, point))
		return;
	const bool fromAbove = point->normal.y < 0.f;
	// Read before the push, so that the bounce uses the speed of impact: 1000 with a factor of 0.1
	// goes back up at 100.
	const float vy = piece->GetV().Y;
	CLevelActor::PushOutOfContact(*piece, *point);
	if (!fromAbove || vy < 0.f)
		return;
	piece->SetHitFromAbove(true);
	if (bounce && piece->RespondsToGround())
	{
		piece->SetV(0.f, -vy * piece->GetBounceFactor());
		piece->SetA(0.f, 2000.f);
		Sfx::Play(SoundId::HONKHIT);
	}
	else
	{
		piece->SetV(0.f, 0.f);
		piece->SetA(0.f, 0.f);
		// Lying there it is no target for the hero's aim.
		piece->m_nAutoAimingMask = 0;
		Sfx::Play(SoundId::BONK8);
	}
	// Switching the response off is what limits the horn to one bounce: its next contact takes the
	// landing branch.
	piece->SetGroundResponse(false);
}

// A resting piece taken away for the next drop leaves in a puff, not a cut.
void LiftFromFloor(CAttachActor* piece)
{
	if (Rests(piece) && piece->m_bVisible)
		CGarbageTruckBoss::PlayEffectAround(piece->Level(), CEffect::EFFECT_SMOKE, piece->GetX(),
		                                    piece->GetY());
}

// Dropped from the top of the view above the hero.
void DropTrump(CAttachActor* trump, const CActor* above)
{
	const float x = above ? above->GetX() : trump->GetX();
	// Has to come before the changes below, since Rests and the puff read the piece's old speed,
	// response and place.
	LiftFromFloor(trump);
	trump->SetPosition(x, CLevelActor::CameraRect(trump->Level()).UpperLeftCorner.Y, 0.f);
	trump->SetV(0.f, 0.f);
	trump->SetA(0.f, HostOf(trump)->Tuning().gravity);
	trump->SetGroundResponse(true);
	trump->m_nAutoAimingMask = 0xFFFFFFFFu;
	trump->SetHitFromAbove(false);
}
} // namespace

// ---- Fighting states -------------------------------------------------------

CState* CGarbageTruckFightState::GeneralCheck(CStateMachine* m)
{
	// A transition found here returns before TakeHit, so a blow landing in the same frame costs
	// nothing. The base class's check comes last and sees the hit points already lowered.
	for (TransitionCheck check : m_ChecksBeforeHit)
		if (CState* next = check(m))
			return next;
	if (TakesHits(m))
		Truck(m)->TakeHit();
	return CActorState::GeneralCheck(m);
}

// ---- Idle ------------------------------------------------------------------

CGarbageTruckManIdle::CGarbageTruckManIdle()
{
	m_ChecksBeforeHit = {ChangeFunctionToShake};
	m_Checks = {ChangeFunctionToStamp};
}

void CGarbageTruckManIdle::Enter(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	truck->SetAnimation(TruckAnim::idle, -1, true);
	truck->FaceNearestHero();
}

void CGarbageTruckManIdle::Update(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	if (truck->ShowsLastFrame())
	{
		truck->SetFace2(!truck->IsFace2Right());
		CGarbageTruckBoss::ShakeCamera(CActor::LevelOf(m));
		truck->playSound(SoundId::BONK8, false, true, true, 0);
	}
	CActorState::Update(m);
}

// ---- Shake -----------------------------------------------------------------

CGarbageTruckManShake::CGarbageTruckManShake()
{
	m_Checks = {ChangeFunctionToIdle};
}

void CGarbageTruckManShake::Enter(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	truck->SetAnimation(TruckAnim::shake, 1, true);
	// On any difficulty but easy the truck regains all its hit points. On easy it keeps what it
	// has, and that becomes the new full amount: at 60 of 100, a stamp mark of 80 falls to 48.
	if (CSaveState::GetDifficulty() != DIFFICULTY_EASY)
		truck->SetHP(static_cast<int>(truck->Tuning().maxHp));
	else
		truck->m_nFullHP = truck->GetHP();
}

void CGarbageTruckManShake::Update(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	truck->ResetVX();
	for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
	{
		CWorm* hero = CLevelActor::Hero(CActor::LevelOf(m), i);
		// FaceHero and the collision test both accept null, so an empty hero slot never reaches
		// AddAttacker.
		truck->FaceHero(hero);
		if (truck->IsCollisionWithHero(hero))
			hero->AddAttacker(
			    truck, CWeaponInfo::GetDamage(CActor::LevelOf(m), CGarbageTruckBoss::ATTACK_SHAKE, hero),
			    CGarbageTruckBoss::ATTACK_SHAKE);
	}
	CActorState::Update(m);
}

// ---- Stamp -----------------------------------------------------------------

CGarbageTruckManStamp::CGarbageTruckManStamp()
{
	m_ChecksBeforeHit = {ChangeFunctionToShake};
	m_Checks = {ChangeFunctionToJump};
}

void CGarbageTruckManStamp::Enter(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	truck->SetAnimation(TruckAnim::stamp, -1, true);
	// The same part is the horn here and the anvil in the jump, so the state given next decides
	// which it is. Exit takes it out of play.
	truck->ActivateAttachActor(true);
	truck->ChangeAttachActorState(CGarbageTrumpState::GetSingletonPtr());
	truck->m_nTimer = 0;
}

void CGarbageTruckManStamp::Update(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	// From the first stamp on, a hit alone no longer leads from idle to a stamp, until Reset
	// allows it again.
	truck->m_bStampOnHit = false;
	truck->FaceNearestHero();
	// With a 400 ms animation and 16 ms frames, 25 updates fill the timer and the 26th shakes the
	// camera and starts over.
	if (static_cast<float>(truck->m_nTimer) < truck->GetCurrentAnimationTotalTime())
		truck->m_nTimer += truck->GetFrameTime();
	else
	{
		truck->m_nTimer = 0;
		CGarbageTruckBoss::ShakeCamera(CActor::LevelOf(m));
		Sfx::Play(SoundId::BONK8);
	}
	CActorState::Update(m);
}

void CGarbageTruckManStamp::Exit(CStateMachine* m)
{
	Truck(m)->ActivateAttachActor(false);
}

// ---- Jump ------------------------------------------------------------------

CGarbageTruckJump::CGarbageTruckJump()
{
	m_ChecksBeforeHit = {ChangeFunctionToShakeAfterJump};
	m_Checks = {ChangeFunctionToRun};
}

bool CGarbageTruckJump::TakesHits(CStateMachine* m)
{
	// GeneralCheck skips TakeHit until after_jump shows, so the truck cannot be hurt while it
	// leaps.
	return Truck(m)->m_nAnim == TruckAnim::after_jump;
}

void CGarbageTruckJump::Enter(CStateMachine* m)
{
	Truck(m)->SetAnimation(TruckAnim::jump, 1, true);
}

void CGarbageTruckJump::Update(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	truck->SetV(0.f, 0.f);
	// Happens once in each jump: changing the animation makes this test fail from the next update
	// on.
	if (truck->m_nAnim == TruckAnim::jump && truck->HasEnded())
	{
		truck->SetAnimation(TruckAnim::after_jump, -1, true);
		truck->ActivateAttachActor(true);
		truck->ChangeAttachActorState(CGarbageStithyState::GetSingletonPtr());
		truck->FaceNearestHero();
	}
	CActorState::Update(m);
}

void CGarbageTruckJump::Exit(CStateMachine* m)
{
	Truck(m)->ActivateAttachActor(false);
}

// ---- Run -------------------------------------------------------------------

CGarbageTruckRun::CGarbageTruckRun()
{
	m_ChecksBeforeHit = {ChangeFunctionToShake};
	m_Checks = {ChangeFunctionToDie};
}

void CGarbageTruckRun::Enter(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	truck->SetAnimation(TruckAnim::drive, -1, true);
	// A set facing flag stands for left here, so a truck turned to a hero drives toward him.
	const float vx = truck->IsFace2Right() ? -truck->Tuning().truckRunSpeed : truck->Tuning().truckRunSpeed;
	truck->SetV(vx, 0.f);
	truck->SetFace2(vx < 0.f);
}

void CGarbageTruckRun::Update(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	// A truck brought to a standstill is turned like one at an end. Turn heads away from the
	// nearer end, so calling it again while still outside, at 95 with the left end at 100, keeps
	// the same direction.
	if (truck->GetX() <= truck->m_fLeftEnd || truck->GetX() >= truck->m_fRightEnd ||
	    std::abs(truck->GetV().X) < 0.1f)
		truck->Turn();
	CActorState::Update(m);
}

// ---- Die -------------------------------------------------------------------

void CGarbageTruckDie::Enter(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	truck->SetAnimation(TruckAnim::death, 1, true);
	ExplodeAround(truck);
	truck->m_nTimer = 0;
}

void CGarbageTruckDie::Update(CStateMachine* m)
{
	CGarbageTruckBoss* truck = Truck(m);
	truck->SetV(0.f, 0.f);
	truck->FaceNearestHero();
	// Both times are kept to notice a crossing: going from 290 to 306 passes the 300 mark and sets
	// off one explosion, with later ones at 600 and 900.
	const unsigned was = truck->m_nTimer;
	truck->m_nTimer += truck->GetFrameTime();
	const unsigned now = truck->m_nTimer;
	if (now <= CGarbageTruckBoss::DEATH_MS &&
	    now / CGarbageTruckBoss::DEATH_EFFECT_STEP_MS > was / CGarbageTruckBoss::DEATH_EFFECT_STEP_MS)
		ExplodeAround(truck);
	// The wreck, the death animation's last frame, stays in view through the
	// level's closing fade: the truck neither hides nor leaves play.
	if (was <= CGarbageTruckBoss::DEATH_MS && now > CGarbageTruckBoss::DEATH_MS)
	{
		// Reached once, in the update that takes the timer past 1000; without the test on the
		// earlier time the level would be ended again every frame.
		for (CTrigger* trigger : truck->m_BandTriggers)
			if (trigger)
				trigger->SetActive(false);
		CGarbageTruckBoss::PlayEffectAround(CActor::LevelOf(m), CEffect::EFFECT_DIE, truck->GetX(),
		                                    truck->GetY());
		if (IActorLevel* level = CActor::LevelOf(m))
		{
			level->SetTextEffect(CGarbageTruckBoss::DEATH_TEXT);
			ILevelSetPieces::Pass(level, SetPieceEvent::BossBeaten);
			level->EndLevel(level->GetLevelId() + 1, 1, true);
		}
	}
	CActorState::Update(m);
}

// ---- The part --------------------------------------------------------------

void CGarbageTrumpState::Hold(CAttachActor* trump)
{
	// Has to follow DropTrump, whose gravity it cancels. A hold time of 0 or less leaves that
	// gravity in place, and the horn falls at once.
	CGarbageTruckBoss* truck = HostOf(trump);
	truck->m_fTrumpHoldMs = truck->Tuning().trumpHoldMs;
	if (truck->m_fTrumpHoldMs <= 0.f)
		return;
	trump->SetA(0.f, 0.f);
	// Its bell in view while it waits: lowered by half of what the view's
	// top edge cuts off, still clear of a hero on the high ledges.
	const float cut = trump->GetY() - float(trump->GetActorColBoxInWorld().UpperLeftCorner.Y);
	// With the view's top at 0 and the box reaching up to -60, the horn moves down 30.
	if (cut > 0.f)
		trump->SetPosition(trump->GetX(), trump->GetY() + cut / 2.f, 0.f);
}

void CGarbageTrumpState::Enter(CStateMachine* m)
{
	CAttachActor* trump = Part(m);
	trump->SetAnimation(TruckAnim::trump, -1, true);
	DropTrump(trump, CLevelActor::Hero(CActor::LevelOf(m), 0));
	Hold(trump);
}

void CGarbageTrumpState::Update(CStateMachine* m)
{
	CAttachActor* trump = Part(m);
	CGarbageTruckBoss* truck = HostOf(trump);
	const Celbank* bank = truck->GetCelbankPtr().get();
	const int frames = bank && truck->m_nAnim >= 0 ? bank->GetNumberOfAFrames(truck->m_nAnim) : 0;
	// Drops keep time with the stamp, at frame 8 of 12, and the last horn must have come to rest
	// or fallen below the view, or this round passes without one.
	if (truck->m_nAFrame == frames - 4 &&
	    (Rests(trump) || trump->GetY() > CLevelActor::CameraRect(CActor::LevelOf(m)).LowerRightCorner.Y))
	{
		IActorLevel* level = CActor::LevelOf(m);
		DropTrump(trump, level ? level->GetNearestMainPlayer(truck, IActorLevel::NEAR_X) : nullptr);
		// Besides turning it upright, this lets CheckCollision give it a bounce again.
		trump->m_nFlags &= ~CEL_FLIP_Y;
		Hold(trump);
	}
	else if (truck->m_fTrumpHoldMs > 0.f)
	{
		// Shivering at the top of the view, then it falls.
		truck->m_fTrumpHoldMs -= static_cast<float>(trump->GetFrameTime());
		// The hold runs down by frame time: 100 ms at 16 ms a frame lasts seven updates.
		trump->SetV(0.f, 0.f);
		if (truck->m_fTrumpHoldMs <= 0.f)
			trump->SetA(0.f, truck->Tuning().gravity);
	}
	// A zero aiming mask marks a horn already knocked away or lying on the ground, which cannot be
	// knocked again.
	if (trump->HasAttacker() && trump->m_nAutoAimingMask != 0)
	{
		const CWorm* first = CLevelActor::Hero(CActor::LevelOf(m), 0);
		const float vx = first && first->IsFace2Right() ? truck->Tuning().trumpBrokenSpeedX
		                                                : -truck->Tuning().trumpBrokenSpeedX;
		trump->SetV(vx, -truck->Tuning().trumpBrokenSpeedY);
		trump->m_nFlags |= CEL_FLIP_Y;
		trump->SetGroundResponse(false);
		trump->m_nAutoAimingMask = 0;
		trump->playSound(SoundId::PYOONG, false, false, false, 0);
		// Knocked while it waits, it falls away at once.
		truck->m_fTrumpHoldMs = 0.f;
		// Needed because Hold may have taken its gravity away.
		trump->SetA(0.f, truck->Tuning().gravity);
	}
	// Waiting at the top it only warns.
	if (!Rests(trump) && truck->m_fTrumpHoldMs <= 0.f)
		trump->TryToAttack();
	CActorState::Update(m);
}

bool CGarbageTrumpState::CheckCollision(CStateMachine* m, b2Fixture* other, const b2ContactPoint* point)
{
	CAttachActor* trump = Part(m);
	MeetGround(trump, other, point, !(trump->m_nFlags & CEL_FLIP_Y));
	return true;
}

void CGarbageStithyState::ResetAttachState(CStateMachine* m)
{
	CAttachActor* stithy = Part(m);
	CGarbageTruckBoss* truck = HostOf(stithy);
	LiftFromFloor(stithy);
	stithy->SetPosition(truck->GetX(), truck->GetY() + truck->Tuning().stithyInitPosAdjustY, 0.f);
	// Thrown to the side the truck faces, in the same sense as the drive: a set flag sends it
	// left.
	stithy->SetV(truck->IsFace2Right() ? -truck->Tuning().stithyInitSpeedX : truck->Tuning().stithyInitSpeedX,
	             truck->Tuning().stithyInitSpeedY);
	stithy->SetA(0.f, truck->Tuning().gravity);
	Sfx::Play(SoundId::SCOOTER2);
	stithy->SetGroundResponse(true);
	stithy->m_nAutoAimingMask = 0xFFFFFFFFu;
	stithy->SetHitFromAbove(false);
}

void CGarbageStithyState::Enter(CStateMachine* m)
{
	Part(m)->SetAnimation(TruckAnim::stithy, -1, true);
	ResetAttachState(m);
}

void CGarbageStithyState::Update(CStateMachine* m)
{
	CAttachActor* stithy = Part(m);
	// The next throw waits for the last frame of the truck's animation and for the anvil to finish
	// its flight, since there is only one piece to throw.
	if (HostOf(stithy)->ShowsLastFrame() &&
	    (Rests(stithy) || stithy->GetY() > CLevelActor::CameraRect(CActor::LevelOf(m)).LowerRightCorner.Y))
	{
		ResetAttachState(m);
		stithy->m_nFlags &= ~CEL_FLIP_Y;
	}
	if (stithy->HasAttacker())
	{
		stithy->SetV(0.f, HostOf(stithy)->Tuning().stithyBrokenSpeedY);
		stithy->m_nFlags |= CEL_FLIP_Y;
		stithy->SetGroundResponse(false);
		stithy->m_nAutoAimingMask = 0;
	}
	if (!Rests(stithy))
		stithy->TryToAttack();
	CActorState::Update(m);
}

bool CGarbageStithyState::CheckCollision(CStateMachine* m, b2Fixture* other, const b2ContactPoint* point)
{
	// The anvil never bounces, so its first landing from above stops it.
	MeetGround(Part(m), other, point, false);
	return true;
}
