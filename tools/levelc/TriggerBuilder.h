#pragma once
// Turns the `triggers` object layer into trigger records: rectangles whose
// class (or "Type" property) names the trigger kind of the trigger kind rows,
// with "Flag", "Id" and the kind's fields as "element.attribute" properties.
#include "Game/LevelData/TriggerRecord.h"
#include "LevelTable.h"
#include "SourceFile.h"

#include <vector>

namespace levelc
{
class TriggerBuilder
{
public:
	TriggerBuilder(const SourceFile& map, const LevelTable& table) : m_map(map), m_table(table) {}

	// Ids are unique; triggers without "Id" keep 0 (the writer numbers them).
	std::vector<TriggerRecord> Build(const pugi::xml_node& layer) const;

private:
	const SourceFile& m_map;
	const LevelTable& m_table;
};
} // namespace levelc
