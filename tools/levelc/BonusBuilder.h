#pragma once
// Turns the `bonus` object layer into the level's pickups: points whose class
// names the pickup kind.
#include "Game/LevelData/BonusFile.h"
#include "SourceFile.h"

#include <vector>

namespace levelc
{
class BonusBuilder
{
public:
	explicit BonusBuilder(const SourceFile& map) : m_map(map) {}

	// The kinds' names by kind number.
	static const std::vector<const char*>& KindNames();

	std::vector<BonusFile::Pickup> Build(const pugi::xml_node& layer) const;

private:
	const SourceFile& m_map;
};
} // namespace levelc
