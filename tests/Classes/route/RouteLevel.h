#pragma once
// A game folder for play-throughs: a linked copy of the built data folder in
// a temporary folder, where a test may put a level of its own in place of a
// table level, compiled from a small map it writes with the level compiler.
#include "ScopedTempDir.h"

#include <filesystem>
#include <string>

namespace route
{
class RouteLevel
{
public:
	RouteLevel();

	const std::filesystem::path& GameDir() const { return m_game; }
	// Compiles the map as the table's level `name` of the junkyard (its art
	// beside it is the junkyard's) into the game folder; returns the map's path.
	std::filesystem::path Replace(const std::string& name, const std::string& mapText);

private:
	zov::test::ScopedTempDir m_dir;
	std::filesystem::path m_game;
};
} // namespace route
