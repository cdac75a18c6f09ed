#include "AI/Trigger/CTriggerLevelEnd.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"

CTriggerLevelEnd::CTriggerLevelEnd(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_LEVEL_END;
}

void CTriggerLevelEnd::Update()
{
	// Runs whether active or not.
	IActorLevel* level = Level();
	// The way out opens once the level's set pieces are passed.
	if (!level || !ILevelSetPieces::ExitsOpen(level))
		return;
	int inGame = 0;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		if (level->IsMainPlayerGameOver(i))
			continue;
		if (!TriggerPlayers::BoxOverlaps(*this, level->GetMainWorm(i)))
			return;
		++inGame;
	}
	if (inGame > 0)
		level->EndLevel(level->GetLevelId() + 1, 1, true);
}
