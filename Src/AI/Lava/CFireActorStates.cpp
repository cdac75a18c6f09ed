/*
 * Moves a fire through its life by check functions that return the next state, or null to stay.
 * Spouts and random bursts alternate between Init and Sleep, a line spawner stays in Init, a
 * rolling fire goes from Init to Roll, and a ball from Ball to Roll to Burn. Roll serves two roles
 * told apart by m_bVisible: a hidden spawner that travels and a visible flame that burns out. All
 * waits share the fire's one timer.
 */
#include "AI/Lava/CFireActorStates.h"

#include "AI/Lava/CFireActor.h"
#include "Common/Math.h"
#include "generated/Lv03EffectFireAnim.h"
#include "generated/SoundIds.h"

namespace
{
CState* ChangeStateToSleepOrRoll(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	// A line spawner never sleeps: a sleep would start its spawn interval again.
	if (fire->GetKind() == CFireActor::LINE || !fire->HasEnded())
		return nullptr;
	if (fire->GetKind() == CFireActor::ROLL)
	{
		// Roll takes a hidden fire for a spawner; left visible, this one would be put out as a
		// flame whose animation has ended.
		fire->Show(false);
		return CFireStateRoll::GetSingletonPtr();
	}
	return CFireStateSleep::GetSingletonPtr();
}

CState* ChangeStateToInit(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	// The comparison is strict, so a delay of 0 still waits until some time has been added.
	if (fire->GetKind() == CFireActor::LINE || fire->GetTimer() > static_cast<float>(fire->GetDelay()))
		return CFireStateInit::GetSingletonPtr();
	return nullptr;
}
CState* ChangeStateToRoll(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	if (!fire->HasLanded())
		return nullptr;
	// Hidden for the same reason as a woken rolling fire: the landed ball now travels as a
	// spawner.
	fire->Show(false);
	return CFireStateRoll::GetSingletonPtr();
}

CState* ChangeToBurn(CStateMachine* m)
{
	return ActorCast<CFireActor>(m)->HasBurnt() ? CFireStateBurn::GetSingletonPtr() : nullptr;
}
} // namespace

CFireStateInit::CFireStateInit()
{
	m_Checks = {ChangeStateToSleepOrRoll};
}

void CFireStateInit::Enter(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	switch (fire->GetKind())
	{
	case CFireActor::SPOUT:
		fire->SetAnimation(Lv03EffectFireAnim::spout, 1, true);
		fire->playSound(SoundId::FART4, true, false, false, 0);
		break;
	case CFireActor::RANDOM:
		fire->SetAnimation(Lv03EffectFireAnim::burst, 1, true);
		fire->playSound(SoundId::FART4, true, false, false, 0);
		break;
	case CFireActor::LINE:
		fire->m_bVisible = false;
		fire->LockToLine();
		break;
	case CFireActor::ROLL:
		fire->SetAnimation(Lv03EffectFireAnim::wake, 1, true);
		// Flames pass through here too, when PlayLineFire activates them; without the test each
		// one would sound.
		if (fire->IsSpawner())
			fire->playSound(SoundId::FART4, true, false, false, 0);
		break;
	default:
		break;
	}
}

void CFireStateInit::Update(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	if (fire->GetKind() == CFireActor::LINE)
	{
		fire->AddTime(fire->FrameMs());
		fire->PlayLineFire();
	}
	// A rolling fire's waking sparks never burn.
	if (fire->m_bVisible && fire->m_nAnim != Lv03EffectFireAnim::wake)
		fire->TryToAttack();
	CActorState::Update(m);
}

CFireStateSleep::CFireStateSleep()
{
	m_Checks = {ChangeStateToInit};
}

void CFireStateSleep::Enter(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	fire->SetTimer(0.f);
	switch (fire->GetKind())
	{
	case CFireActor::SPOUT:
		fire->SetDelay(fire->Tuning().spoutFireIntervalTime);
		// A spout stays in sight while it sleeps; the other kinds hide.
		fire->SetAnimation(Lv03EffectFireAnim::smoulder, -1, true);
		break;
	case CFireActor::RANDOM:
	{
		const int range = fire->Tuning().randomFireIntervalTimeRange;
		// Rand is called only with a positive range; otherwise there is no pause.
		fire->SetDelay(range > 0 ? Math::Rand(range) : 0);
		fire->Show(false);
		break;
	}
	default:
		fire->Show(false);
		break;
	}
}

void CFireStateSleep::Update(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	fire->AddTime(fire->FrameMs());
	CActorState::Update(m);
}

void CFireStateSleep::Exit(CStateMachine* m)
{
	// Undoes the hiding done in Enter. Init does not show the fire itself, so the next burst would
	// otherwise stay unseen and its animation still.
	ActorCast<CFireActor>(m)->Show(true);
}

CFireStateRoll::CFireStateRoll()
{
	m_Checks = {ChangeToBurn};
}

void CFireStateRoll::Enter(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	const CFireActor* owner = fire->GetOwner();
	// The owner's kind picks the look: flames of a line spawner burst, those of a rolling fire or
	// a ball use roll_flame.
	fire->SetAnimation(owner && owner->GetKind() == CFireActor::LINE ? Lv03EffectFireAnim::burst
	                                                                 : Lv03EffectFireAnim::roll_flame,
	                   1, true);
	fire->SetFace2(fire->GetRollSpeed() > 0.f);
	if (fire->IsSpawner())
		fire->LockToLine();
}

void CFireStateRoll::Update(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	if (fire->m_bVisible)
	{
		// A flame burns until its animation is over.
		if (fire->HasEnded())
		{
			// Makes the flame idle, so GetNextFire can hand it out again. The return keeps the
			// base update from running on a fire just put out.
			fire->InActivate();
			return;
		}
		fire->TryToAttack();
	}
	else
	{
		// Landing does not reset the timer, so a ball whose delay and flight took longer than its
		// 75 ms interval is due to light a flame at once.
		fire->AddTime(fire->FrameMs());
		fire->PlayLineFire();
		// Only a ball has a cat, and so a pillar to burn.
		if (fire->GetCat())
			fire->TryToBurnPillar();
	}
	CActorState::Update(m);
}

CFireStateBall::CFireStateBall()
{
	m_Checks = {ChangeStateToRoll};
}

void CFireStateBall::Enter(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	fire->SetAnimation(Lv03EffectFireAnim::ball, -1, true);
	fire->SetV(fire->GetBallVelocity());
	// Faces by the opposite test to Roll: true here means flying left.
	fire->SetFace2(fire->GetV().X < 0.f);
	fire->SetTimer(0.f);
	fire->Show(false);
}

void CFireStateBall::Update(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	fire->AddTime(fire->FrameMs());
	// Hangs unseen and still until its delay has passed.
	if (fire->GetTimer() <= static_cast<float>(fire->GetDelay()))
		return;
	fire->Show(true);
	// Not reached during the delay, so the base update is held back until the ball is released.
	CActorState::Update(m);
}

void CFireStateBurn::Enter(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	fire->SetAnimation(Lv03EffectFireAnim::flare, 1, true);
	// The ball rolled hidden and still; the flare has to animate, or HasEnded would not come true.
	fire->Show(true);
	if (fire->IsSpawner())
		Sfx::Play(SoundId::FART4);
}

void CFireStateBurn::Update(CStateMachine* m)
{
	CFireActor* fire = ActorCast<CFireActor>(m);
	if (fire->HasEnded())
	{
		// Done: the cat takes it out at its next check.
		fire->m_bFinished = true;
		fire->Show(false);
	}
	CActorState::Update(m);
}
