/*
 * While active, each update hands the trigger to every hero that Catches accepts; the launch
 * itself is left to the hero.
 */
#include "AI/Trigger/CTriggerRollUp.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"

CTriggerRollUp::CTriggerRollUp(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_ROLL_UP;
}

bool CTriggerRollUp::Catches(CWorm* hero) const
{
	// A hero who cannot stand counts as being in the air. The null test comes first, so Update may
	// pass a missing hero.
	return hero && !hero->IsCanStand() && TriggerPlayers::BoxOverlaps(*this, hero);
}

void CTriggerRollUp::Update()
{
	IActorLevel* level = Level();
	if (!m_bActive || !level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CWorm* hero = level->GetMainWorm(i); Catches(hero))
			hero->AddTrigger(this);
}

void CTriggerRollUp::Save(zov::io::IXMLWriter* writer)
{
	SaveWithNumber(writer, L"JumpParam", L"speed", m_nSpeed);
}

void CTriggerRollUp::Load(Reader* reader)
{
	LoadWithNumber(reader, L"JumpParam", L"speed", m_nSpeed);
}
