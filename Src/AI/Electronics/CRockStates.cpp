/*
 * Plays the rock's collapse as a chain of one-shot animations. Wait loops the resting one until
 * the credits are over, then Fall advances each time the current animation has ended.
 */
#include "AI/Electronics/CRockStates.h"

#include "AI/Electronics/CRock.h"
#include "generated/LevelEndRockAnim.h"
#include "generated/SoundIds.h"

namespace
{
CState* IsCreditsOver(CStateMachine* m)
{
	return ActorCast<CRock>(m)->HaveCreditsFinished() ? CRockFall::GetSingletonPtr() : nullptr;
}
} // namespace

CRockWait::CRockWait()
{
	m_Checks = {IsCreditsOver};
}

void CRockWait::Enter(CStateMachine* m)
{
	ActorCast<CRock>(m)->SetAnimation(LevelEndRockAnim::rest, -1, true);
}

void CRockFall::Enter(CStateMachine* m)
{
	ActorCast<CRock>(m)->SetAnimation(LevelEndRockAnim::tremble, 1, true);
}

void CRockFall::Update(CStateMachine* m)
{
	CRock* rock = ActorCast<CRock>(m);
	// SetAnimation starts the next animation, so one update makes at most one step.
	if (rock->HasEnded())
	{
		switch (rock->m_nAnim)
		{
		case LevelEndRockAnim::tremble:
			rock->SetAnimation(LevelEndRockAnim::tremble_harder, 1, true);
			Sfx::Play(SoundId::DRIP2);
			break;
		case LevelEndRockAnim::tremble_harder:
			rock->SetAnimation(LevelEndRockAnim::shaking, 1, true);
			Sfx::Play(SoundId::DRIP3);
			break;
		case LevelEndRockAnim::shaking:
			rock->SetAnimation(LevelEndRockAnim::falling, 1, true);
			break;
		// The fall has no successor, so its ended animation stays current and CRock::IsInWater can
		// keep reporting true.
		default:
			break;
		}
	}
	CActorState::Update(m);
}
