#pragma once
// A tile layer of a map source as the checks of what a map draws read it:
// its cells' tile numbers row by row, without Tiled's flip bits.
#include "SourceFile.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace map_tiles
{
struct TileLayer
{
	int width = 0;
	std::vector<int> cells;
};

// The first tile layer called `name`; nothing when the map has none.
inline std::optional<TileLayer> ReadTileLayer(const pugi::xml_node& map, const std::string& name)
{
	for (pugi::xml_node node : map.children("layer"))
	{
		if (name != node.attribute("name").as_string())
			continue;
		TileLayer layer;
		layer.width = node.attribute("width").as_int();
		std::istringstream csv(node.child("data").text().as_string());
		uint64_t value = 0;
		char comma = 0;
		while (csv >> value)
		{
			layer.cells.push_back(int(value & 0x0fffffffu));
			csv >> comma;
		}
		return layer;
	}
	return std::nullopt;
}
} // namespace map_tiles
