#pragma once
// Turns the `ground` object layer into the level's physics map: polygons (and
// rectangles) become convex ground polygons, polylines become ground lines.
#include "Game/LevelData/PhysicsMap.h"
#include "SourceFile.h"

#include <array>

namespace levelc
{
class GroundBuilder
{
public:
	explicit GroundBuilder(const SourceFile& map) : m_map(map) {}

	// Polygon properties: "category" (a name of the editor's category list or
	// its bits), "mask" (push directions), "damage", "word4", "word5", ...
	// (further header words). Line property: "type" (a line type name or its
	// bits; "Slope" when absent).
	PhysicsMap Build(const pugi::xml_node& layer) const;
	// Names of the categories and line types by list index ("" for none).
	static const std::array<const char*, 12>& CategoryNames();
	static const std::array<const char*, 6>& LineTypeNames();

private:
	const SourceFile& m_map;
};
} // namespace levelc
