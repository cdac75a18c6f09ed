#include "AI/Trigger/CTriggerFactory.h"

#include "AI/Trigger/CPlaceholderTrigger.h"
#include "AI/Trigger/CTriggerBoss.h"
#include "AI/Trigger/CTriggerCameraLock.h"
#include "AI/Trigger/CTriggerCheckPoint.h"
#include "AI/Trigger/CTriggerClimbUp.h"
#include "AI/Trigger/CTriggerFlyingCow.h"
#include "AI/Trigger/CTriggerLevelEnd.h"
#include "AI/Trigger/CTriggerPosition.h"
#include "AI/Trigger/CTriggerRollUp.h"
#include "AI/Trigger/CTriggerSuperJump.h"
#include "AI/Trigger/CTriggerSwing.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "AI/Trigger/CTriggerVehicleExit.h"
#include "Game/LevelFiles/TriggerElementReader.h"
#include "Game/LevelFiles/TriggerRecord.h"

namespace
{
std::unique_ptr<CTrigger> Make(const TriggerRecord& record)
{
	const zov::core::rect<int> empty;
	switch (record.type)
	{
	case TriggerRecord::ClimbUp:
		return std::make_unique<CTriggerClimbUp>(empty);
	case TriggerRecord::CameraLock:
		return std::make_unique<CTriggerCameraLock>(empty);
	case TriggerRecord::Swing:
		return std::make_unique<CTriggerSwing>(empty);
	case TriggerRecord::LevelEnd:
		return std::make_unique<CTriggerLevelEnd>(empty);
	case TriggerRecord::Transfer:
		return std::make_unique<CTriggerTransfer>(empty);
	case TriggerRecord::Boss:
		return std::make_unique<CTriggerBoss>(empty);
	case TriggerRecord::CheckPoint:
		return std::make_unique<CTriggerCheckPoint>(empty);
	case TriggerRecord::SuperJump:
		return std::make_unique<CTriggerSuperJump>(empty);
	case TriggerRecord::Position:
		return std::make_unique<CTriggerPosition>(empty);
	case TriggerRecord::RollUp:
		return std::make_unique<CTriggerRollUp>(empty);
	case TriggerRecord::VehicleExit:
		return std::make_unique<CTriggerVehicleExit>(empty);
	case TriggerRecord::FlyingCow:
		return std::make_unique<CTriggerFlyingCow>(empty);
	default:
		return std::make_unique<CPlaceholderTrigger>(record);
	}
}
} // namespace

std::unique_ptr<CTrigger> CTriggerFactory::Create(const TriggerRecord& record)
{
	std::unique_ptr<CTrigger> trigger = Make(record);
	trigger->SetBox({record.left, record.top, record.right, record.bottom});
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
