#pragma once
// Builds the common level objects the level's factories ask for by class id
// or trigger kind; null for the kinds these objects do not cover.
#include "AI/Common/CTreasureBox.h"

class BonusManager;
class CActor;
class CTrigger;
struct TriggerRecord;

class CommonObjectFactory
{
public:
	static CActor* CreateActor(int classId);
	static CTrigger* CreateTrigger(const TriggerRecord& record, BonusManager& bonuses,
	                               CTreasureBox::ActorSpawner spawner);
};
