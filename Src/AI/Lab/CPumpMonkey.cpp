/*
 * Plays a three-step scene told apart by the current animation: pump, laugh, fly away. Activate
 * finds the linked actor by its id, a hit during the pumping freezes that actor's animation, and
 * the end of the laugh starts the flight. InActivate then removes a monkey that has flown.
 */
#include "AI/Lab/CPumpMonkey.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "Common/ErrorLog.h"
#include "generated/Lv05MonkeyAnim.h"
#include "generated/SoundIds.h"

CPumpMonkey::CPumpMonkey()
{
	CPumpMonkey::Init();
}

bool CPumpMonkey::Init()
{
	m_bAnimating = true;
	return true;
}

bool CPumpMonkey::InitFromRecord(const ActorRecord& record)
{
	if (!CLevelActor::InitFromRecord(record))
		return false;
	m_nLinkedId = record.words[WORD_LINKED_ID];
	return true;
}

void CPumpMonkey::Activate()
{
	CLevelActor::Activate();
	SetAnimation(Lv05MonkeyAnim::pump, -1, true);
	// Looked up afresh on each activation; the first other actor with the id wins.
	m_pLinked = nullptr;
	if (const IActorLevel* level = Level())
		for (CActor* actor : level->GetAllActors())
			if (actor != this && actor->m_Params[ActorRecord::ID] == m_nLinkedId)
			{
				m_pLinked = actor;
				break;
			}
	if (!m_pLinked)
		LogError("pump monkey %d: no actor %d to work; a hit stops nothing", GetId(), m_nLinkedId);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CPumpMonkey::Update(float ms)
{
	// Tied to the pump animation, so hits during the laugh or the flight do nothing here.
	if (m_bActive && HasAttacker() && m_nAnim == Lv05MonkeyAnim::pump)
	{
		SetAnimation(Lv05MonkeyAnim::laugh, 1, true);
		playSound(SoundId::LAUGH3, false, false, false, 0);
		if (m_pLinked)
			m_pLinked->m_bAnimating = false;
		CLevelActor::Update(ms);
		return;
	}
	if (m_bActive && m_nAnim == Lv05MonkeyAnim::laugh && HasEnded())
	{
		SetAnimation(Lv05MonkeyAnim::fly_away, -1, true);
		// Y grows downward, so the negative speed carries it up.
		m_V.set(0.f, FLY_AWAY_SPEED);
	}
	CLevelActor::Update(ms);
}

void CPumpMonkey::InActivate()
{
	// Flown away: gone until the level's reset.
	if (m_nAnim == Lv05MonkeyAnim::fly_away)
		Remove();
	CLevelActor::InActivate();
}
