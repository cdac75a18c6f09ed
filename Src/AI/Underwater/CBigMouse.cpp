/*
 * Gives the ridable rat its body: waking, ground contact, biting, bumping and letting go of its
 * rider. The Init, Wait and Move states decide when these run, and m_nMode tells the phases of one
 * state apart. Messages gather in m_pool, where Wait looks for a hero coming aboard and links him
 * as m_pLinkActor. Both ranges are measured to the left of the home position, so home must be set
 * before the states compare against it.
 */
#include "AI/Underwater/CBigMouse.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Framework/GrabKind.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Hero/CWorm.h"
#include "AI/Underwater/CBigMouseStates.h"
#include "AI/Underwater/CSquirrel.h"
#include "Common/GameKeys.h"
#include "Common/IPhonePad.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/LvUnderwaterRatAnim.h"
#include "generated/SoundIds.h"

namespace
{
constexpr int kBalloonClassId = actor_class::CBalloon;
constexpr int kBiteKeys = GAME_KEY_JUMP | GAME_KEY_WHIP | GAME_KEY_SHOOT;
} // namespace

CBigMouse::CBigMouse()
{
	m_Type = RQ_MESSAGE_TAG_BIG_MOUSE;
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
	// No hero weapon aims at it.
	m_nAutoAimingMask = 0;
	RefreshLua();
}

void CBigMouse::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

void CBigMouse::ReadRanges()
{
	// Values of zero or less fall back to the defaults in EndRange and StopRange. With home x 6000
	// and no ranges given, the stop lies at 5500 and the end at 1500.
	m_nEndRange = m_Params[ActorRecord::LEFT_END];
	m_nStopRange = m_Params[ActorRecord::RIGHT_END];
}

void CBigMouse::Update(float ms)
{
	CLevelActor::Update(ms);
	// Emptied after the base update, so a message stays readable throughout that call and does not
	// linger into the next frame.
	m_pool.CleanMsgPool();
}

void CBigMouse::Activate()
{
	// An x of 0 stands for a home not read yet; later activations keep the first one.
	if (m_fHomeX == 0.f)
	{
		m_fHomeX = static_cast<float>(m_Params[ActorRecord::POSX]);
		m_fHomeY = static_cast<float>(m_Params[ActorRecord::POSY]);
	}
	// m_bTriggered is not touched here, so a rat triggered before this activation counts its delay
	// from now.
	m_nTriggerTime = Now();
	ReadRanges();
	CLevelActor::Activate();
	ChangeState(CBigMouseInit::GetSingletonPtr());
}

void CBigMouse::ActivateByTrigger()
{
	m_bTriggered = true;
	// BigMouseWaitToMove measures the delay from this moment, so a repeated trigger starts the
	// delay over.
	m_nTriggerTime = Now();
}

bool CBigMouse::CheckActivate(float cx, float cy)
{
	// Waiting and the first run keep it awake wherever the view is; CheckInActivate names the same
	// two cases, and the pair must stay in step.
	if (m_pCurrentState == CBigMouseWait::GetSingletonPtr() ||
	    (m_pCurrentState == CBigMouseMove::GetSingletonPtr() && m_nMode == FIRST_RUN) || CheckActivateMouse())
		return true;
	return CLevelActor::CheckActivate(cx, cy);
}

bool CBigMouse::CheckInActivate(float cx, float cy)
{
	if (m_pCurrentState == CBigMouseWait::GetSingletonPtr() ||
	    (m_pCurrentState == CBigMouseMove::GetSingletonPtr() && m_nMode == FIRST_RUN))
		return false;
	return CLevelActor::CheckInActivate(cx, cy);
}

bool CBigMouse::CheckActivateMouse()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (const CWorm* hero = Hero(i))
		{
			// Both bounds are exclusive. With home at (1000, 200), a hero at (860, 520) gives dx
			// 140 and dy 320 and wakes it.
			const float dx = m_fHomeX - hero->GetX(), dy = hero->GetY() - m_fHomeY;
			if (dx > 120.f && dx < 150.f && dy > 300.f && dy < 350.f)
				return true;
		}
	return false;
}

bool CBigMouse::IsAvailable() const
{
	if (m_pLinkActor || m_bBusy)
		return false;
	// An invite still in the pool means a hero has already claimed the back, though Wait has not
	// linked him yet.
	return !const_cast<CMessagePool&>(m_pool).GetMsg(0, RQ_MESSAGE_TAG_WORM, CWormVehicle::kInvite);
}

bool CBigMouse::IsHeroCanRide(CWorm* hero)
{
	if (!hero || !HasAttackBox())
		return false;
	// Y grows downwards: a rat at y 500 takes a falling hero above y 470 whose box overlaps its
	// attack box.
	return m_fPosY - hero->GetY() > 30.f && hero->GetV().Y > 0.f &&
	       Overlap(GetAttackBoxInWorld(), hero->GetActorColBoxInWorld());
}

bool CBigMouse::IsCollisionWithActor(CActor* actor)
{
	return Overlap(GetActorColBoxInWorld(), actor->GetActorColBoxInWorld());
}

void CBigMouse::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The current state sees the contact first and can consume it; the ground handling below is
	// for what it leaves.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!GroundPush::IsPressingLevelGround(other, point))
		return;
	// BigMouseMoveToWait needs this flag before the first run can end.
	m_bOnGround = point->normal.y < 0.f;
	// Only a mostly upward normal stops the fall. With normal.y -1 and separation -3, y shrinks by
	// 3, which lifts the rat out of the floor.
	if (point->normal.y <= -0.5f)
	{
		ResetVY();
		SetPosition(m_fPosX, m_fPosY - point->normal.y * point->separation, m_fPosZ);
	}
}

// Leaves the horizontal speed alone, so the riderless rat runs on until Move finds it past the end
// of its run.
void CBigMouse::ChangeToCollideState()
{
	m_bBusy = false;
	SetAnimation(LvUnderwaterRatAnim::run, -1, true);
	m_nMode = THROWN_OFF;
}

void CBigMouse::ChangeToLeavingState()
{
	SetAnimation(LvUnderwaterRatAnim::run, -1, true);
	// The turn comes first because the sign of the speed is taken from the new facing.
	SetFace2(!IsFace2Right());
	const float speed = static_cast<float>(m_Tuning.leavingSpeed);
	m_V.X = IsFace2Right() ? -speed : speed;
	m_nMode = LEAVING;
}

void CBigMouse::DropRider()
{
	if (!m_pLinkActor)
		return;
	// The link is kept, so IsAvailable goes on refusing heroes; entering Wait clears it.
	RQ_MESSAGE_PACK off{RQ_MESSAGE_TAG_BIG_MOUSE, CWormVehicle::kLeave, 0, 0, this};
	m_pLinkActor->ReceiveMsg(off);
}

void CBigMouse::SetPadMode(int mode)
{
	if (IActorLevel* level = Level(); level && level->GetPad())
		level->GetPad()->SetButtonMode(mode);
}

void CBigMouse::Bite()
{
	const auto* rider = dynamic_cast<const CWormBase*>(m_pLinkActor);
	const KeySnapshot* keys = rider ? rider->Keys() : nullptr;
	if (!keys || !keys->WasKeyPressed(kBiteKeys))
		return;
	if (m_nAnim == LvUnderwaterRatAnim::bite && !HasEnded() && m_nAFrame <= BITE_LOCK_FRAMES)
		return;
	SetAnimation(LvUnderwaterRatAnim::bite, 1, true);
	Sfx::Play(SoundId::BONEBITE);
}

void CBigMouse::Bump()
{
	IActorLevel* level = Level();
	if (!level)
		return;
	for (CActor* actor : level->GetActiveActorList())
	{
		auto* other = dynamic_cast<CLevelActor*>(actor);
		// The mode is tested for each actor because a bump changes it to THROWN_OFF; the rest of
		// the list is then skipped and the rider is thrown only once.
		if (!other || other == this || m_nMode != CARRYING || !IsCollisionWithActor(other))
			continue;
		auto* monster = dynamic_cast<CSquirrel*>(other);
		if (other->GetClassId() != kBalloonClassId && (!monster || monster->IsBusy()))
			continue;
		const bool biting = m_nAnim == LvUnderwaterRatAnim::bite;
		// A bite saves the ride from a monster only; a balloon throws the rider off even in
		// mid-bite.
		if (monster && biting)
		{
			RQ_MESSAGE_PACK bite{RQ_MESSAGE_TAG_BIG_MOUSE, BigMouseKind::Bite, 0, 0, this};
			other->ReceiveMsg(bite);
			continue;
		}
		DropRider();
		SetPadMode(BUTTON_MODE_NORMAL);
		ChangeToCollideState();
		RQ_MESSAGE_PACK bump{RQ_MESSAGE_TAG_BIG_MOUSE, BigMouseKind::Bump, 0, 0, this};
		other->ReceiveMsg(bump);
	}
}
