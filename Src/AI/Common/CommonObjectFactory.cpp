/*
 * Chooses the trigger class by the record's type; the treasure box is the one kind built here.
 */
#include "AI/Common/CommonObjectFactory.h"

#include "Game/LevelFiles/TriggerRecord.h"

CTrigger* CommonObjectFactory::CreateTrigger(const TriggerRecord& record, BonusManager& bonuses,
                                             CTreasureBox::ActorSpawner spawner)
{
	switch (record.type)
	{
	case TriggerRecord::TreasureBox:
		return new CTreasureBox(record, bonuses, std::move(spawner));
	default:
		return nullptr;
	}
}
