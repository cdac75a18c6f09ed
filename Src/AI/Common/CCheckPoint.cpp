#include "AI/Common/CCheckPoint.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "Game/CCurrentLevel.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/SaveData.h"
#include "Sound/CSoundManager.h"
#include "SoundIds.h"

CCheckPoint::CCheckPoint()
{
	m_Type = RQ_MESSAGE_TAG_CHECK_POINT;
	m_nAutoAimingMask = 0;
}

void CCheckPoint::Activate()
{
	CActor::Activate();
	SetAnimation(CCurrentLevel::AdjustAnimByLanguage(kAnimWaiting), 1, true);
}

void CCheckPoint::Update()
{
	m_bCheered = false;
	if (!m_bActive)
		return;
	const int id = GetCheckPointId();
	IActorLevel* level = IActorLevel::GetCurrent();
	if (level && id >= 0)
	{
		const zov::core::rect<int> box = GetActorColBoxInWorld();
		for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		{
			CWorm* hero = level->GetMainWorm(i);
			if (!hero || !hero->IsActive() || hero->GetType() != RQ_MESSAGE_TAG_WORM ||
			    !hero->GetActorColBoxInWorld().isRectCollided(box))
				continue;
			const MAINPLAYER_CHECK_POINT point{id, m_fPosX, m_fPosY, hero->IsBare() ? 1 : 0};
			if (!CSaveState::IsCheckPointActivated(id, -1))
			{
				m_bCheered = true;
				if (CSoundManager* sound = CSoundManager::msSingleton)
					sound->PlaySound(SoundId::OHYEAH1, 0, true);
			}
			for (int j = 0; j < level->GetMainPlayerCount(); ++j)
				CSaveState::SaveCheckPoint(j, &point);
			break;
		}
	}
	const bool reached = id >= 0 && CSaveState::IsCheckPointActivated(id, -1);
	const int anim = CCurrentLevel::AdjustAnimByLanguage(reached ? kAnimReached : kAnimWaiting);
	SetAnimation(anim, -1, false);
	CActor::Update();
}
