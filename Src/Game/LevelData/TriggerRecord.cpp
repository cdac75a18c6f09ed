/*
 * Finds an element's attribute by exact name, the first match winning, and checks types against
 * the kind table.
 */
#include "Game/LevelData/TriggerRecord.h"

#include "Game/LevelData/TriggerKinds.h"

const wchar_t* TriggerRecord::Element::Attribute(const wchar_t* attributeName) const
{
	for (const auto& [key, value] : attributes)
		if (key == attributeName)
			return value.c_str();
	return nullptr;
}

bool TriggerRecord::IsKnownType(int32_t type)
{
	return TriggerKinds::Find(type) != nullptr;
}
