/*
 * Resolves a class id to its row, from which the other queries answer. Builds, Create and RoleOf
 * go through Find, which tries the test rows first and then an array indexed by id. That array is
 * filled once from the area functions, so later lookups need no scan of the worlds' lists, while
 * the test rows may change between calls.
 */
#include "AI/Framework/ActorClasses.h"

#include "Game/LevelData/ActorClassTable.h"

#include <array>
#include <cstddef>

namespace
{
// The worlds' tables, read once.
using ActorClassAreaRows = std::span<const ActorClassRow> (*)();
constexpr ActorClassAreaRows ActorClassAreas[] = {
    HeroClasses,  CommonClasses,     JunkyardClasses, SpaceClasses, BungeeClasses,     LavaClasses,
    ThornClasses, UnderwaterClasses, PuppyClasses,    LabClasses,   ElectronicsClasses};

std::span<const ActorClassRow> TestRows;

// Row of each class id, built from the tables on first use.
const std::array<const ActorClassRow*, ActorClassTable::ClassCount>& ActorClassRowById()
{
	static const std::array<const ActorClassRow*, ActorClassTable::ClassCount> byId = []
	{
		std::array<const ActorClassRow*, ActorClassTable::ClassCount> rows{};
		// For a duplicate id the first row in area order wins, and ids outside 0 to ClassCount - 1
		// are dropped.
		for (const ActorClassRow* row : ActorClasses::Rows())
			if (row->id >= 0 && row->id < ActorClassTable::ClassCount && !rows[std::size_t(row->id)])
				rows[std::size_t(row->id)] = row;
		return rows;
	}();
	return byId;
}
} // namespace

std::vector<const ActorClassRow*> ActorClasses::Rows()
{
	// The result points into the areas' spans, so their rows must outlive it.
	std::vector<const ActorClassRow*> rows;
	for (ActorClassAreaRows area : ActorClassAreas)
		for (const ActorClassRow& row : area())
			rows.push_back(&row);
	return rows;
}

const ActorClassRow* ActorClasses::Find(int classId)
{
	// No range check here, so a test row may use an id beyond ClassCount.
	for (const ActorClassRow& row : TestRows)
		if (row.id == classId)
			return &row;
	return classId >= 0 && classId < ActorClassTable::ClassCount ? ActorClassRowById()[std::size_t(classId)]
	                                                             : nullptr;
}

bool ActorClasses::Builds(int classId)
{
	const ActorClassRow* row = Find(classId);
	return row && row->create;
}

CActor* ActorClasses::Create(int classId, IActorLevel& level)
{
	const ActorClassRow* row = Find(classId);
	return row && row->create ? row->create(level) : nullptr;
}

ActorRole ActorClasses::RoleOf(int classId)
{
	const ActorClassRow* row = Find(classId);
	return row ? row->role : ActorRole::Plain;
}

void ActorClasses::SetTestRows(std::span<const ActorClassRow> rows)
{
	TestRows = rows;
}
