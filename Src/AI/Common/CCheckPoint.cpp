/*
 * Turns a hero's touch into a saved checkpoint for the whole party. Each update looks for the
 * first hero that qualifies, saves the point for all hero slots, and then picks the sign's look
 * from the store, so the sign changes in the same frame.
 */
#include "AI/Common/CCheckPoint.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "Common/LangMgr.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/SaveData.h"
#include "generated/SoundIds.h"

CCheckPoint::CCheckPoint()
{
	m_Type = RQ_MESSAGE_TAG_CHECK_POINT;
	m_nAutoAimingMask = 0;
}

void CCheckPoint::Activate()
{
	CLevelActor::Activate();
	SetAnimation(LangMgr::AdjustAnimByLanguage(kAnimWaiting), 1, true);
}

void CCheckPoint::Update(float ms)
{
	m_bCheered = false;
	if (!m_bActive)
		return;
	const int id = GetCheckPointId();
	const CActor* puppy = Level() ? Level()->GetEscortedPuppy() : nullptr;
	// With the sign at 3000 the puppy must be at 2360 or further right; past the sign also counts.
	if (id >= 0 && (!puppy || puppy->GetX() >= m_fPosX - kEscortReach))
	{
		const zov::core::rect<int> box = GetActorColBoxInWorld();
		for (int i = 0; i < HeroCount(); ++i)
		{
			CWorm* hero = Hero(i);
			if (!hero || !hero->IsActive() || hero->GetType() != RQ_MESSAGE_TAG_WORM ||
			    !hero->GetActorColBoxInWorld().isRectCollided(box))
				continue;
			const MAINPLAYER_CHECK_POINT point{id, m_fPosX, m_fPosY, hero->IsBare() ? 1 : 0};
			// Asked before saving, as afterwards the point would already be known and no cheer
			// would sound.
			if (!CSaveState::IsCheckPointActivated(id, -1))
			{
				m_bCheered = true;
				Sfx::Play(SoundId::OHYEAH1);
			}
			// The save repeats while the touch lasts; the cheer does not.
			for (int j = 0; j < HeroCount(); ++j)
				CSaveState::SaveCheckPoint(j, &point);
			if (IActorLevel* level = Level())
				ILevelSetPieces::KeepAtCheckPoint(level);
			break;
		}
	}
	const bool reached = id >= 0 && CSaveState::IsCheckPointActivated(id, -1);
	const int anim = LangMgr::AdjustAnimByLanguage(reached ? kAnimReached : kAnimWaiting);
	SetAnimation(anim, -1, false);
	CLevelActor::Update(ms);
}
