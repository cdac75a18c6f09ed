#pragma once
// Compiles one level source (a Tiled map) into what the game's level files
// hold, refusing at the first fault with its file, line and reason.
#include "Game/LevelData/ActorRecord.h"
#include "Game/LevelData/BonusFile.h"
#include "Game/LevelData/LayerGeometry.h"
#include "Game/LevelData/PhysicsMap.h"
#include "Game/LevelData/TriggerRecord.h"
#include "LevelTable.h"

#include <string>
#include <vector>

namespace levelc
{
struct CompiledLevel
{
	const LevelEntry* entry = nullptr;
	LayerGeometry scenery;
	PhysicsMap ground;
	std::vector<ActorRecord> actors;
	std::vector<TriggerRecord> triggers;
	std::vector<BonusFile::Pickup> pickups;
};

class LevelCompiler
{
public:
	// tableScript names level_config.lua, for the refusals that concern it.
	LevelCompiler(const LevelTable& table, std::string tableScript)
	    : m_table(table), m_tableScript(std::move(tableScript))
	{
	}

	// The map's file name (without .tmx) is the level's name; its folder
	// is the level's world, whose art the game finds under
	// data/levels/<world>/. Throws Refusal.
	CompiledLevel Compile(const std::string& mapPath) const;
	// The same from the map's text (the fuzz target's entry).
	CompiledLevel Compile(const std::string& mapPath, std::string text) const;

	// A small stand-in map compiled under a real level's name (the route
	// tests' pits and walls) is not held to that level's ends and view.
	void SkipMapEnds() { m_checkEnds = false; }

private:
	void CheckBanks(const LevelEntry& entry) const;

	const LevelTable& m_table;
	std::string m_tableScript;
	bool m_checkEnds = true;
};
} // namespace levelc
