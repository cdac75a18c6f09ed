#include "AI/Common/CommonObjectFactory.h"

#include "AI/Common/CArmor.h"
#include "AI/Common/CArrowRoad.h"
#include "AI/Common/CBalloon.h"
#include "AI/Common/CCheckPoint.h"
#include "AI/Common/CElectFan.h"
#include "AI/Common/CLucencyWall.h"
#include "AI/Common/CRollUpFan.h"
#include "AI/Common/CRoller.h"
#include "AI/Common/CSlidePlatform.h"
#include "AI/Common/CTransferBelt.h"
#include "AI/Common/CWheel.h"
#include "Game/LevelFiles/TriggerRecord.h"

CActor* CommonObjectFactory::CreateActor(int classId)
{
	switch (classId)
	{
	case 32:
		return new CBalloon();
	case 39:
		return new CWheel();
	case 54:
		return new CArmor();
	case 74:
		return new CTransferBelt();
	case 90:
		return new CCheckPoint();
	case 101:
		return new CLucencyWall();
	case 102:
		return new CSlidePlatform();
	case 110:
		return new CRoller();
	case 112:
		return new CRollUpFan();
	case 120:
		return new CElectFan();
	case 146:
		return new CArrowRoad();
	default:
		return nullptr;
	}
}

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
