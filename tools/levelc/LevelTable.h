#pragma once
// The level table as the game sees it: level_config.lua run in Lua, each
// entry's name, readiness, the files it loads and the sprite banks it names.
#include <optional>
#include <string>
#include <vector>

namespace levelc
{
struct LevelEntry
{
	// The table's name ("@newScrapton2") and the level's own name ("newScrapton2").
	std::string tableName;
	std::string name;
	bool ready = false;
	// Its kind (the table's ltype: 1 a platform level) and the view's reach
	// (rightFringe, bottomFringe; 0 when not given).
	int levelType = 1;
	int rightFringe = 0, bottomFringe = 0;
	// Paths as the game opens them ("data/levels/...").
	std::string actorFile, triggerFile, bonusFile, layerFile, physicsFile;
	// Sprite banks of the foreground animations.
	std::vector<std::string> foregroundBanks;
};

class LevelTable
{
public:
	// Runs the script; false with the reason when it does not run or lacks
	// the table's functions and fields.
	bool Load(const std::string& scriptPath, std::string& error);

	const std::vector<LevelEntry>& Entries() const { return m_entries; }
	// By the level's own name or the table's name.
	const LevelEntry* Find(const std::string& name) const;

private:
	std::vector<LevelEntry> m_entries;
};
} // namespace levelc
