/*
 * Moves the rat through its states: Init leads to Wait, Wait to Move, and Move back to Wait only
 * when the first run is over. A rat that has carried a rider stays in Move, where m_nMode takes it
 * from CARRYING through THROWN_OFF, or straight, to LEAVING. The states work on the rat's own
 * fields, and the checks read the mode that Enter and Update have set.
 */
#include "AI/Underwater/CBigMouseStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Hero/CWorm.h"
#include "AI/Underwater/CBigMouse.h"
#include "Common/IPhonePad.h"
#include "generated/LvUnderwaterRatAnim.h"
#include "generated/SoundIds.h"

namespace
{
constexpr float kRatGravity = 2000.f;

CBigMouse* Rat(CStateMachine* m)
{
	return ActorCast<CBigMouse>(m);
}

CState* BigMouseInitToWait(CStateMachine*)
{
	return CBigMouseWait::GetSingletonPtr();
}

} // namespace

// Past its stop on the first run, on the ground: it waits for a rider.
CState* BigMouseMoveToWait(CStateMachine* m)
{
	CBigMouse* rat = Rat(m);
	// Update halts the rat past its stop even in the air, so this check may pass some frames
	// later, on landing. With home x 5000 and a stop range of 500, it needs x below 4500.
	if (rat->GetMode() != CBigMouse::FIRST_RUN || !rat->MoveToRightRange() || !rat->m_bOnGround)
		return nullptr;
	rat->m_nMode = CBigMouse::WAITING;
	return CBigMouseWait::GetSingletonPtr();
}

CState* BigMouseWaitToMove(CStateMachine* m)
{
	CBigMouse* rat = Rat(m);
	// The trigger counts only at home, and strictly more than the delay must have passed. The
	// other way out is CARRYING, set once a hero is aboard.
	const bool doorOpen = rat->m_bTriggered && rat->m_nMode == CBigMouse::AT_HOME &&
	                      float(rat->Now() - rat->m_nTriggerTime) > rat->Tuning().moveAfterDoorOpenTime;
	return doorOpen || rat->m_nMode == CBigMouse::CARRYING ? CBigMouseMove::GetSingletonPtr() : nullptr;
}

CBigMouseInit::CBigMouseInit()
{
	m_Checks = {BigMouseInitToWait};
}

void CBigMouseInit::Enter(CStateMachine* m)
{
	CBigMouse* rat = Rat(m);
	rat->SetA(0.f, kRatGravity);
	rat->m_bBusy = false;
	// Back at AT_HOME, the trigger check in BigMouseWaitToMove can pass again.
	rat->m_nMode = CBigMouse::AT_HOME;
}

CBigMouseWait::CBigMouseWait()
{
	m_Checks = {BigMouseWaitToMove};
}

void CBigMouseWait::Enter(CStateMachine* m)
{
	CBigMouse* rat = Rat(m);
	rat->SetAnimation(LvUnderwaterRatAnim::wait, -1, true);
	rat->ResetVX();
	rat->m_pLinkActor = nullptr;
}

void CBigMouseWait::Update(CStateMachine* m)
{
	CBigMouse* rat = Rat(m);
	// Boarding is a handshake: the rat offers kInvite below, and a kInvite from a hero in the pool
	// is the acceptance. CARRYING then lets the check choose Move.
	if (const RQ_MESSAGE_PACK* aboard = rat->m_pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, CWormVehicle::kInvite))
	{
		rat->m_bBusy = true;
		rat->m_pLinkActor = static_cast<CActor*>(aboard->pSender);
		rat->m_nMode = CBigMouse::CARRYING;
		Sfx::Play(SoundId::WOAHNELI);
		if (IActorLevel* level = CActor::LevelOf(m))
			ILevelSetPieces::Pass(level, SetPieceEvent::RatRide);
	}
	// Tested after the pool, so no invitation goes out once a hero is aboard.
	if (rat->m_nMode == CBigMouse::WAITING)
		for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
			if (CWorm* hero = CLevelActor::Hero(CActor::LevelOf(m), i); rat->IsHeroCanRide(hero))
			{
				RQ_MESSAGE_PACK invite{RQ_MESSAGE_TAG_BIG_MOUSE, CWormVehicle::kInvite, 0, 0, rat};
				hero->ReceiveMsg(invite);
			}
	CActorState::Update(m);
}

CBigMouseMove::CBigMouseMove()
{
	m_Checks = {BigMouseMoveToWait};
}

void CBigMouseMove::Enter(CStateMachine* m)
{
	CBigMouse* rat = Rat(m);
	if (rat->m_nMode == CBigMouse::CARRYING)
	{
		rat->SetPadMode(BUTTON_MODE_RIDE_A);
		rat->SetAnimation(LvUnderwaterRatAnim::ride, -1, true);
	}
	else if (rat->m_nMode == CBigMouse::AT_HOME)
	{
		rat->SetAnimation(LvUnderwaterRatAnim::run, -1, true);
		rat->m_nMode = CBigMouse::FIRST_RUN;
	}
	const float speed = static_cast<float>(rat->Tuning().moveSpeed);
	// The stop and the end both lie at lower x than home, and a true IsFace2Right goes with
	// negative speed here.
	rat->m_V.X = rat->IsFace2Right() ? -speed : speed;
}

void CBigMouseMove::Update(CStateMachine* m)
{
	CBigMouse* rat = Rat(m);
	switch (rat->m_nMode)
	{
	case CBigMouse::FIRST_RUN:
		if (rat->MoveToRightRange())
			rat->ResetVX();
		break;
	case CBigMouse::CARRYING:
		rat->Bite();
		// Done before Bump, so a bite that has just ended no longer counts against a monster in
		// the same frame.
		if (rat->m_nAnim == LvUnderwaterRatAnim::bite && rat->HasEnded())
			rat->SetAnimation(LvUnderwaterRatAnim::ride, -1, true);
		rat->Bump();
		// Bump may have thrown the rider already; testing the mode again keeps him from being
		// dropped twice.
		if (rat->m_nMode == CBigMouse::CARRYING && rat->MoveToLeftRange())
		{
			rat->DropRider();
			rat->SetPadMode(BUTTON_MODE_NORMAL);
			rat->m_bBusy = false;
			rat->ChangeToLeavingState();
		}
		break;
	case CBigMouse::THROWN_OFF:
		if (rat->MoveToLeftRange())
			rat->ChangeToLeavingState();
		break;
	default:
		break;
	}
	CActorState::Update(m);
}
