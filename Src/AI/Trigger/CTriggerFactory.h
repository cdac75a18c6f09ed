#pragma once
// The one trigger factory: builds the trigger of a trigger-file record, the
// class its type names in the trigger class rows, filled from the record's
// box, id, flags and own elements. A kind the level parts cannot build (the
// treasure box without the level's pickups) stands as a placeholder.
#include "AI/Trigger/TriggerClasses.h"

#include <memory>

class CTrigger;
struct TriggerRecord;

class CTriggerFactory final
{
public:
	static std::unique_ptr<CTrigger> Create(const TriggerRecord& record, const TriggerLevelParts& level = {});
};
