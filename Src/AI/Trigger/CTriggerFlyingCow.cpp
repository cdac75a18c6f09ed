/*
 * Update waits for the first player actor whose body box overlaps the rectangle, latches the
 * trigger and has the level start the cow. The live latch and the number read from the file are
 * separate: Load sets both, play changes only the latch.
 */
#include "AI/Trigger/CTriggerFlyingCow.h"

#include "AI/Framework/Actor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"

CTriggerFlyingCow::CTriggerFlyingCow(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_FLYING_COW;
}

void CTriggerFlyingCow::Update()
{
	IActorLevel* level = Level();
	if (!level || !m_bActive || m_triggered)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		CActor* hero = level->GetMainPlayerActor(i);
		if (!hero || !IsColWithTrigger(hero->GetActorColBoxInWorld()))
			continue;
		m_triggered = true;
		level->StartFlyingCow();
		return;
	}
}

void CTriggerFlyingCow::Save(zov::io::IXMLWriter* writer)
{
	// Non-zero numbers are normalised, so a loaded 5 is written as 1.
	SaveWithNumber(writer, L"triggered", L"data", m_loadedTriggered != 0 ? 1 : 0);
}

void CTriggerFlyingCow::Load(Reader* reader)
{
	LoadWithNumber(reader, L"triggered", L"data", m_loadedTriggered);
	m_triggered = m_loadedTriggered != 0;
}
