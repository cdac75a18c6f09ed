#pragma once
// A level trigger of a kind this factory does not build (the treasure box,
// which the common objects build): it keeps the record's rectangle, id, flags
// and type tag and does nothing.
#include "AI/Trigger/Trigger.h"
#include "Game/LevelFiles/TriggerRecord.h"

class CPlaceholderTrigger final : public CTrigger
{
public:
	explicit CPlaceholderTrigger(const TriggerRecord& record);

	void Update() override {}
	void Reset() override {}
	// Its own elements are kept as read.
	void Load(Reader*) override {}
};
