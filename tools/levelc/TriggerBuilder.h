#pragma once
// Turns the `triggers` object layer into trigger records: rectangles whose
// class (or "Type" property) names the trigger kind, with "Flag", "Id" and
// the kind's own elements as "element.attribute" properties.
#include "Game/LevelFiles/TriggerRecord.h"
#include "LevelTable.h"
#include "SourceFile.h"

#include <vector>

namespace levelc
{
struct TriggerKind
{
	const char* name;
	int32_t type;
	// "element.attribute" in the order the file lists them.
	std::vector<const char*> fields;
};

class TriggerBuilder
{
public:
	TriggerBuilder(const SourceFile& map, const LevelTable& table) : m_map(map), m_table(table) {}

	static const std::vector<TriggerKind>& Kinds();

	// Ids are unique; triggers without "Id" keep 0 (the writer numbers them).
	std::vector<TriggerRecord> Build(const pugi::xml_node& layer) const;

private:
	const SourceFile& m_map;
	const LevelTable& m_table;
};
} // namespace levelc
