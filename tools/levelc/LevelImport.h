#pragma once
// Brings the level editor's saved files (ground, actors, triggers, pickups)
// back into a level source: each file replaces the objects of its object
// layer in the Tiled map, every other layer and setting stays as it was.
#include "Game/LevelData/ActorRecord.h"
#include "Game/LevelData/BonusFile.h"
#include "Game/LevelData/PhysicsMap.h"
#include "Game/LevelData/TriggerRecord.h"
#include "LevelTable.h"

#include <optional>
#include <string>
#include <vector>

namespace levelc
{
class LevelImport
{
public:
	// What the saved files hold, each kind at most once.
	struct Saved
	{
		std::optional<PhysicsMap> ground;
		std::optional<std::vector<ActorRecord>> actors;
		std::optional<std::vector<TriggerRecord>> triggers;
		std::optional<std::vector<BonusFile::Pickup>> pickups;
	};

	// Reads one saved file, told by its content: XML rooted "Actors",
	// "Triggers" or "Bonuses", else a physics map. Throws Refusal (the file,
	// line 0) for a file its reader refuses or a second file of one kind.
	static void Read(const std::string& path, const std::string& bytes, Saved& saved);
	// The map's text with the layers of `saved` replaced. Throws Refusal.
	static std::string Merge(const std::string& mapPath, const std::string& mapText, const Saved& saved);
	// Reads the files, merges them into the map, compiles the result against
	// the table and only then replaces the map. Throws Refusal.
	static void Run(const LevelTable& table, const std::string& tableScript, const std::string& mapPath,
	                const std::vector<std::string>& files);
	// data-src/scripts/level_config.lua for a map in data-src/levels/<world>/.
	static std::string TableBeside(const std::string& mapPath);
};
} // namespace levelc
