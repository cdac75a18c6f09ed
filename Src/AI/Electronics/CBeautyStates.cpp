/*
 * Takes the girl through waiting, kissing, being hurt and falling, in that order only. The first
 * three states register a check that names the next one; the fall has none and is the end of her
 * part. Kiss count, moo timer and pieces are kept in CBeauty, since these shared singletons hold
 * no data.
 */
#include "AI/Electronics/CBeautyStates.h"

#include "AI/Electronics/CBeauty.h"
#include "generated/LevelEndSisterAnim.h"
#include "generated/SoundIds.h"

namespace
{
CState* IsBaxReady(CStateMachine* m)
{
	return ActorCast<CBeauty>(m)->IsBaxReady() ? CBeautyKiss::GetSingletonPtr() : nullptr;
}

CState* HaveKissesEnded(CStateMachine* m)
{
	return ActorCast<CBeauty>(m)->HasActionEnded() ? CBeautyHurt::GetSingletonPtr() : nullptr;
}

CState* IsRockFalling(CStateMachine* m)
{
	return ActorCast<CBeauty>(m)->IsRockFalling() ? CBeautyFallDown::GetSingletonPtr() : nullptr;
}
} // namespace

CBeautyWait::CBeautyWait()
{
	m_Checks = {IsBaxReady};
}

void CBeautyWait::Enter(CStateMachine* m)
{
	ActorCast<CBeauty>(m)->SetAnimation(LevelEndSisterAnim::wait, -1, true);
	Sfx::Play(SoundId::GIGGLE);
}

CBeautyKiss::CBeautyKiss()
{
	m_Checks = {HaveKissesEnded};
}

void CBeautyKiss::Enter(CStateMachine* m)
{
	ActorCast<CBeauty>(m)->StartKissing();
}

void CBeautyKiss::Update(CStateMachine* m)
{
	CBeauty* girl = ActorCast<CBeauty>(m);
	if (girl->HasEnded())
		girl->NextKiss();
	CActorState::Update(m);
}

CBeautyHurt::CBeautyHurt()
{
	m_Checks = {IsRockFalling};
}

void CBeautyHurt::Enter(CStateMachine* m)
{
	CBeauty* girl = ActorCast<CBeauty>(m);
	girl->LaunchCow();
	girl->ResetMooTimer();
}

void CBeautyHurt::Update(CStateMachine* m)
{
	CBeauty* girl = ActorCast<CBeauty>(m);
	// The hit animation marks the stage: it starts when the cow reaches her, and its end releases
	// the crown. The first test also prevents it from restarting while the cow stays on top.
	if (girl->m_nAnim != LevelEndSisterAnim::hit && girl->IsCowOnTop())
		girl->SetAnimation(LevelEndSisterAnim::hit, 1, true);
	else if (girl->m_nAnim == LevelEndSisterAnim::hit && girl->HasEnded())
		girl->DropCrown();
	// This must be polled for the state to end, because the lookup inside supplies the rock that
	// the falling check reads.
	if (girl->IsRockShaking())
		girl->StartShaking();
	// Called for its effect of halting the landed cow; the answer is not needed here.
	girl->CheckCowOnLand();
	girl->CountMoo(girl->FrameMs());
	CActorState::Update(m);
}

void CBeautyFallDown::Enter(CStateMachine* m)
{
	ActorCast<CBeauty>(m)->FallDown();
}

void CBeautyFallDown::Update(CStateMachine* m)
{
	CBeauty* girl = ActorCast<CBeauty>(m);
	// StopFalling hides her, so the visibility test lets the stop and the splash sound happen
	// once.
	if (girl->IsInWater() && girl->m_bVisible)
	{
		girl->StopFalling();
		Sfx::Play(SoundId::DRIP5);
	}
	if (girl->IsCrownStolen())
		girl->HideCrown();
	CActorState::Update(m);
}
