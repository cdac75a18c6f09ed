#pragma once
// Turns the `actors` object layer into actor records: the object's class
// names the actor class, its position gives POSX and POSY, properties named
// after record words set those words; every other word stays -1.
#include "Game/LevelData/ActorRecord.h"
#include "SourceFile.h"

#include <set>
#include <vector>

namespace levelc
{
class ActorBuilder
{
public:
	explicit ActorBuilder(const SourceFile& map) : m_map(map) {}

	// BANDED_TRIGGERS lists trigger ids ("3,7"); each must be one of triggerIds.
	std::vector<ActorRecord> Build(const pugi::xml_node& layer, const std::set<int>& triggerIds) const;

private:
	const SourceFile& m_map;
};
} // namespace levelc
