/*
 * Loads the level script afresh on each call and filters its entries, throwing if loading fails.
 */
#include "TableLevels.h"

#include "LevelTable.h"

#include <stdexcept>

namespace route
{
std::vector<std::string> PlatformLevels()
{
	levelc::LevelTable table;
	std::string error;
	if (!table.Load(QM_DATA_SRC_DIR "/scripts/level_config.lua", error))
		throw std::runtime_error(error);
	std::vector<std::string> names;
	for (const levelc::LevelEntry& e : table.Entries())
	{
		// The slashes match a whole folder name: "a" is found in "x/a/b", not "x/ab/b".
		const bool ownMap = e.physicsFile.find("/" + e.name + "/") != std::string::npos;
		if (e.ready && ownMap && (e.levelType == 1 || e.levelType == 4))
			names.push_back(e.name);
	}
	return names;
}
} // namespace route
