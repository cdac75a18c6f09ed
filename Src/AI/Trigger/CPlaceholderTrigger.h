#pragma once
// A level trigger of a kind the factory cannot build (the treasure box
// without the level's pickups): it keeps the record's rectangle, id, flags
// and type tag and does nothing.
#include "AI/Trigger/Trigger.h"
#include "Game/LevelData/TriggerRecord.h"

class CPlaceholderTrigger final : public CTrigger
{
public:
	explicit CPlaceholderTrigger(const TriggerRecord& record);

	void Update() override {}
	void Reset() override {}
	// Its own elements are kept as read.
	void Load(Reader*) override {}
};
