/*
 * Update follows each hero's link to the vehicle he rides and sends that vehicle the arrival
 * message while its centre is inside the rectangle. Two heroes linked to one vehicle make it
 * receive the message twice in an update.
 */
#include "AI/Trigger/CTriggerVehicleExit.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"

void CTriggerVehicleExit::Update()
{
	IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		CWorm* hero = level->GetMainWorm(i);
		CActor* vehicle = hero ? hero->m_pLinkActor : nullptr;
		if (!vehicle)
			continue;
		const zov::core::vector2d<int> c = vehicle->GetActorColBoxInWorld().getCenter();
		if (!IsColWithTrigger(zov::core::vector3df(static_cast<float>(c.X), static_cast<float>(c.Y), 0.f)))
			continue;
		RQ_MESSAGE_PACK arrived{RQ_MESSAGE_TAG_TRIGGER_VEHICLE_EXIT, kArrived, 0, 0, this};
		vehicle->ReceiveMsg(arrived);
	}
}
