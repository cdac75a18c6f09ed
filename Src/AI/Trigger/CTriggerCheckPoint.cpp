/*
 * Update goes through the players in order and lets the first living platform hero overlapping the
 * rectangle store the checkpoint, then ends the pass. The stored point carries the trigger's id
 * and the rectangle's centre, so it does not depend on where in the box the hero stood. The index
 * only travels between Load and Save.
 */
#include "AI/Trigger/CTriggerCheckPoint.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/SaveData.h"

CTriggerCheckPoint::CTriggerCheckPoint(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_CHECK_POINT;
}

void CTriggerCheckPoint::Update()
{
	// Runs whether active or not. The store takes no negative id: a file's
	// negative id stores nothing.
	IActorLevel* level = Level();
	if (!level || m_nTriggerID < 0)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		CWorm* hero = level->GetMainWorm(i);
		if (!level->IsMainPlayerAlive(i) || hero->m_Type != RQ_MESSAGE_TAG_WORM ||
		    !TriggerPlayers::BoxOverlaps(*this, hero))
			continue;
		const zov::core::vector2d<int> c = m_Rect.getCenter();
		const MAINPLAYER_CHECK_POINT point{m_nTriggerID, static_cast<float>(c.X), static_cast<float>(c.Y), 0};
		// Every player slot gets the point, including players who are dead or have not reached it.
		for (int j = 0; j < level->GetMainPlayerCount(); ++j)
			CSaveState::SaveCheckPoint(j, &point);
		ILevelSetPieces::KeepAtCheckPoint(level);
		return;
	}
}

void CTriggerCheckPoint::Save(zov::io::IXMLWriter* writer)
{
	SaveWithNumber(writer, L"index", L"data", m_nIndex);
}

void CTriggerCheckPoint::Load(Reader* reader)
{
	LoadWithNumber(reader, L"index", L"data", m_nIndex);
}
