/*
 * Drives the hook by phase: it offers itself to a puppy that touches it, and the puppy's answer in
 * the message pool starts the trip. Each finished side sets the velocity and phase of the next.
 */
#include "AI/Puppy/CMoveHookStates.h"

#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CMoveHook.h"
#include "generated/LvPlanetMovingHookAnim.h"

void CMoveHookStateInit::Enter(CStateMachine* m)
{
	auto* hook = ActorCast<CMoveHook>(m);
	hook->SetAnimation(LvPlanetMovingHookAnim::hook, 1, true);
	hook->m_nPhase = CMoveHook::WAITING;
}

void CMoveHookStateInit::Update(CStateMachine* m)
{
	auto* hook = ActorCast<CMoveHook>(m);
	const float speed = hook->m_Tuning.moveSpeed;
	// Read before the switch, so the climb is already tested in the update that brings the answer.
	if (hook->m_pool.GetMsgCount(RQ_MESSAGE_TAG_DOVO) > 0)
	{
		hook->m_nPhase = CMoveHook::UP;
		hook->SetV(0.f, -speed);
	}
	switch (hook->m_nPhase)
	{
	case CMoveHook::WAITING:
		// The offer is repeated on each update while they touch, until an answer changes the
		// phase.
		if (CDovo* puppy = CDovo::OfLevel(CActor::LevelOf(m)); puppy && hook->IsCollisionWithDovo(puppy))
		{
			RQ_MESSAGE_PACK offer{RQ_MESSAGE_TAG_MOVE_HOOK, CDovo::kHold, 0, 0, hook};
			puppy->ReceiveMsg(offer);
		}
		break;
	case CMoveHook::UP:
		if (hook->MoveToUp())
		{
			// Velocity changes only at the corners, so a newly read speed counts from the next
			// side on.
			hook->SetV(speed, 0.f);
			hook->m_nPhase = CMoveHook::RIGHT;
		}
		break;
	case CMoveHook::RIGHT:
		if (hook->MoveToRight())
		{
			hook->SetV(0.f, speed);
			hook->m_nPhase = CMoveHook::DOWN;
		}
		break;
	case CMoveHook::DOWN:
		if (hook->MoveToDown())
		{
			hook->SetV(-speed, 0.f);
			hook->m_nPhase = CMoveHook::BACK;
		}
		break;
	case CMoveHook::BACK:
		if (hook->MoveToLeft())
		{
			hook->SetV(0.f, 0.f);
			hook->m_nPhase = CMoveHook::WAITING;
		}
		break;
	default:
		break;
	}
	CActorState::Update(m);
}
