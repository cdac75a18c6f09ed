/*
 * Tells whether the hero may board a sender; null counts as available.
 */
#include "AI/Hero/CWormVehicle.h"

#include "AI/Framework/Actor.h"

bool CWormVehicle::IsAvailable(const CActor* sender)
{
	const auto* vehicle = dynamic_cast<const CWormVehicle*>(sender);
	return !vehicle || vehicle->IsAvailable();
}
