#pragma once
// The level's way out: once every player still in the game stands in it,
// and the level's set pieces are passed, the level ends toward the next
// level of the table and the heroes fly away.
#include "AI/Trigger/Trigger.h"

class CTriggerLevelEnd final : public CTrigger
{
public:
	explicit CTriggerLevelEnd(const zov::core::rect<int>& rect);

	void Update() override;
};
