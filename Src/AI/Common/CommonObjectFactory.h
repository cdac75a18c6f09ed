#pragma once
// Builds the common level objects the level asks for by trigger kind; null
// for the kinds these objects do not cover.
#include "AI/Common/CTreasureBox.h"

class BonusManager;
class CTrigger;
struct TriggerRecord;

class CommonObjectFactory final
{
public:
	static CTrigger* CreateTrigger(const TriggerRecord& record, BonusManager& bonuses,
	                               CTreasureBox::ActorSpawner spawner);
};
