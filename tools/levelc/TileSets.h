#pragma once
// The map's tilesets, inline or in .tsx files beside it: each one picture cut
// into a grid of tiles, numbered on from its first global id.
#include "ArtFiles.h"
#include "SourceFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace levelc
{
struct TileSet
{
	uint32_t firstGid = 1;
	long tileWidth = 0, tileHeight = 0, spacing = 0, margin = 0, columns = 0, tileCount = 0;
	long imageWidth = 0, imageHeight = 0;
	std::string texture;
};

// Where a tile lies in its tileset's picture.
struct TileImage
{
	const TileSet* set = nullptr;
	float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class TileSets
{
public:
	TileSets(const SourceFile& map, const ArtFiles& art);

	// A gid without flip bits that no tileset holds is refused at the node.
	TileImage Find(uint32_t gid, const SourceFile& file, const pugi::xml_node& node) const;
	bool Empty() const { return m_sets.empty(); }

private:
	TileSet Read(const SourceFile& file, const pugi::xml_node& tileset, uint32_t firstGid,
	             const ArtFiles& art);

	std::vector<TileSet> m_sets;
	std::vector<std::unique_ptr<SourceFile>> m_external;
};
} // namespace levelc
