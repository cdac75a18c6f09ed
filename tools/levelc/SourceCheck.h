#pragma once
// Holds the level sources and the level table together: every source
// (<levels>/<world>/<level>.tmx) has an entry, no two sources share a name, and
// every ready entry has its source.
#include "LevelTable.h"

#include <string>
#include <vector>

namespace levelc
{
class SourceCheck
{
public:
	// The map files under levelsFolder, one folder deep, sorted.
	static std::vector<std::string> FindSources(const std::string& levelsFolder);
	// Throws Refusal for the first fault; tableScript names the table in it.
	static void Check(const LevelTable& table, const std::string& tableScript,
	                  const std::vector<std::string>& sources);
};
} // namespace levelc
