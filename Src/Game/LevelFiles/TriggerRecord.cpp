/*
 * Finds an element's attribute by exact name and checks a type against a fixed list.
 */
#include "Game/LevelFiles/TriggerRecord.h"

#include <algorithm>

const wchar_t* TriggerRecord::Element::Attribute(const wchar_t* attributeName) const
{
	for (const auto& [key, value] : attributes)
		if (key == attributeName)
			return value.c_str();
	return nullptr;
}

bool TriggerRecord::IsKnownType(int32_t type)
{
	// A new type must be added here too, or IsKnownType reports it as unknown. The order does not
	// matter.
	static constexpr int32_t Known[] = {ClimbUp,  CameraLock,  RollUp,     Swing,     LevelEnd,
	                                    Transfer, Boss,        CheckPoint, SuperJump, VehicleExit,
	                                    Position, TreasureBox, FlyingCow};
	return std::find(std::begin(Known), std::end(Known), type) != std::end(Known);
}
