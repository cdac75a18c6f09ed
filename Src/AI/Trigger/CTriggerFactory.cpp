/*
 * A record's type picks a row of the class table, and that row's creator makes an empty trigger,
 * which is then filled from the record. An unknown type and a creator that returns null both end
 * in a placeholder, so the result is never null.
 */
#include "AI/Trigger/CTriggerFactory.h"

#include "AI/Trigger/CPlaceholderTrigger.h"
#include "Game/LevelData/TriggerElementReader.h"
#include "Game/LevelData/TriggerRecord.h"

std::unique_ptr<CTrigger> CTriggerFactory::Create(const TriggerRecord& record, const TriggerLevelParts& level)
{
	std::unique_ptr<CTrigger> trigger;
	if (const TriggerClassRow* row = TriggerClasses::Find(record.type))
		trigger = row->create(record, level);
	if (!trigger)
		trigger = std::make_unique<CPlaceholderTrigger>(record);
	trigger->SetBox({record.left, record.top, record.right, record.bottom});
	// The pin is computed from the rectangle, so this has to follow SetBox.
	trigger->debug_ResetLinkerPinPos();
	trigger->SetId(record.id);
	trigger->SetTriggerSysFlag(record.flags);
	trigger->SetLoadedRecord(record);
	for (const TriggerRecord::Element& element : record.elements)
	{
		TriggerElementReader reader(element);
		trigger->Load(&reader);
	}
	return trigger;
}
