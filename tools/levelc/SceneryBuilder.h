#pragma once
// Turns the map's image and tile layers, in layer order, into the level's
// layer geometry: one texture per layer, a quad per picture or tile, layer
// groups from the layers' "group" property and the screen-block lists.
#include "Game/LevelData/LayerGeometry.h"
#include "SourceFile.h"
#include "TileSets.h"

namespace levelc
{
class SceneryBuilder
{
public:
	// Screen blocks are one logical screen; a block lists what can be seen
	// while the camera centre is anywhere inside it, with the camera's view
	// (1080 x 720 world pixels) around that centre.
	static constexpr float BlockWidth = 480.f, BlockHeight = 320.f;
	static constexpr float ViewWidth = 1080.f, ViewHeight = 720.f;

	SceneryBuilder(const SourceFile& map, const TileSets& tiles, const ArtFiles& art)
	    : m_map(map), m_tiles(tiles), m_art(art)
	{
	}

	// mapWidth, mapHeight: the map's size in pixels.
	LayerGeometry Build(long mapWidth, long mapHeight) const;

private:
	void AddImageLayer(const pugi::xml_node& node, LayerGeometry& g) const;
	void AddTileLayer(const pugi::xml_node& node, LayerGeometry& g) const;
	static int TextureIndex(LayerGeometry& g, const std::string& name);
	static void BuildBlocks(LayerGeometry& g, const SourceFile& map, const pugi::xml_node& root);

	const SourceFile& m_map;
	const TileSets& m_tiles;
	const ArtFiles& m_art;
};
} // namespace levelc
