/*
 * Answers questions about the rock's progress from its current animation and whether that has
 * ended, while its states choose the animations.
 */
#include "AI/Electronics/CRock.h"

#include "3D/Graphics.h"
#include "AI/Electronics/CRockStates.h"
#include "AI/Framework/IActorLevel.h"
#include "generated/LevelEndRockAnim.h"

CRock::CRock()
{
	m_Type = RQ_MESSAGE_TAG_ROCK;
}

void CRock::Draw()
{
	// Its texture is drawn unfiltered and clamped at the edges.
	gRenderingLevelEndRock = true;
	CLevelActor::Draw();
	// Cleared right after drawing so the setting does not carry over to whatever is drawn next.
	gRenderingLevelEndRock = false;
}

void CRock::Activate()
{
	CLevelActor::Activate();
	ChangeState(CRockWait::GetSingletonPtr());
}

bool CRock::IsShaking() const
{
	return m_nAnim == LevelEndRockAnim::shaking;
}

bool CRock::IsFalling() const
{
	return IsShaking() && HasEnded();
}

bool CRock::IsInWater() const
{
	return m_nAnim == LevelEndRockAnim::falling && HasEnded();
}

bool CRock::HaveCreditsFinished() const
{
	// Without a level the answer is false, and the rock keeps resting.
	const IActorLevel* level = Level();
	return level && level->HaveEndCreditsFinished();
}
