#pragma once
// An exit area for ridden vehicles: every frame it tells the vehicle of each
// riding hero whose body centre lies inside it that it has arrived (the
// submarine lets its crew off; the other vehicles ignore it).
#include "AI/Framework/RQMessage.h"
#include "AI/Trigger/Trigger.h"

class CTriggerVehicleExit final : public CTrigger
{
public:
	// The kind of its message to a vehicle.
	static constexpr int kArrived = 0x400;

	explicit CTriggerVehicleExit(const zov::core::rect<int>& rect) : CTrigger(rect)
	{
		m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_VEHICLE_EXIT;
	}

	void Update() override;
};
