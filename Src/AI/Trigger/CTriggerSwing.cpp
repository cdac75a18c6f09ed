/*
 * On each update the trigger tests the heroes' attack boxes, not their bodies, and hands itself to
 * those whose strike overlaps it. A param of 1 also reports the striking player to the
 * achievements.
 */
#include "AI/Trigger/CTriggerSwing.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"
#include "Game/Achievements/CAchievements.h"

CTriggerSwing::CTriggerSwing(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_SWING;
}

void CTriggerSwing::Update()
{
	// Runs whether active or not.
	IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		CWorm* hero = level->GetMainWorm(i);
		// The attack box is read only after HasAttackBox confirms there is one. A Side of exactly
		// 0 is refused because it names neither side to swing from.
		if (!hero || !hero->HasAttackBox() || !IsColWithTrigger(hero->GetAttackBoxInWorld()) ||
		    TriggerPlayers::Side(*this, hero) == 0.f)
			continue;
		hero->AddTrigger(this);
		if (m_nParam == 1)
			CAchievements::SetAchievementCaribouMeet(hero->GetPlayerIndex());
	}
}

void CTriggerSwing::Save(zov::io::IXMLWriter* writer)
{
	SaveWithNumber(writer, L"Param", L"param", m_nParam);
}

void CTriggerSwing::Load(Reader* reader)
{
	LoadWithNumber(reader, L"Param", L"param", m_nParam);
}
