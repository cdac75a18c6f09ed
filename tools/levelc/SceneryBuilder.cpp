/*
 * Turns a Tiled map's image and tile layers into textured quads, then lists for each block of the
 * map the quads the camera can see from there. Build walks the map's children in document order,
 * appends one geometry layer for each drawable one and has AddImageLayer or AddTileLayer fill it.
 * Once the block grid is set as well, BuildBlocks makes the lists. Layers refer to textures by
 * index into one shared name list, and what the scenery cannot show is refused at its node.
 */
#include "SceneryBuilder.h"

#include "Properties.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace levelc
{
namespace
{
// Tiled keeps these flags in the top four bits of a tile number; the bits below are the number
// itself.
constexpr uint32_t FlipX = 0x80000000u, FlipY = 0x40000000u, FlipDiagonal = 0x20000000u,
                   FlipHex = 0x10000000u;

// Top-left, top-right, bottom-right, bottom-left: the order the node draws as
// the triangles (0, 1, 3) and (1, 2, 3).
void AddQuad(LayerGeometry::Layer& layer, float x0, float y0, float x1, float y1, float u0, float v0,
             float u1, float v1)
{
	// BuildBlocks relies on this order: it reads vertex 4 * q as the top-left corner and 4 * q + 2
	// as the bottom-right.
	layer.vertices.push_back({x0, y0, 0.f, u0, v0});
	layer.vertices.push_back({x1, y0, 0.f, u1, v0});
	layer.vertices.push_back({x1, y1, 0.f, u1, v1});
	layer.vertices.push_back({x0, y1, 0.f, u0, v1});
}

// The first block (of the given size) whose far edge lies beyond `start`:
// blocks before it end at or before the start.
int32_t FirstBlock(float start, float size)
{
	// With blocks of 100, a start of 250 or of 200 gives block 2, and -30 is raised to 0. There is
	// no upper limit: past the grid the first block exceeds the last, and the caller's loop does
	// not run.
	return std::max(0, static_cast<int32_t>(std::floor(start / size)));
}

// The last block that begins before `end`, at most count - 1.
int32_t LastBlock(float end, float size, int32_t count)
{
	// With blocks of 100, an end at 200 gives block 1 and one at 201 gives block 2. An end at or
	// before 0 gives a negative block, so the range is empty.
	return std::min(count - 1, static_cast<int32_t>(std::ceil(end / size)) - 1);
}
} // namespace

int SceneryBuilder::TextureIndex(LayerGeometry& g, const std::string& name)
{
	const auto it = std::find(g.textureNames.begin(), g.textureNames.end(), name);
	if (it != g.textureNames.end())
		return static_cast<int>(it - g.textureNames.begin());
	g.textureNames.push_back(name);
	return static_cast<int>(g.textureNames.size() - 1);
}

LayerGeometry SceneryBuilder::Build(long mapWidth, long mapHeight) const
{
	LayerGeometry g;
	const pugi::xml_node root = m_map.Document().child("map");
	int lastGroup = 0;
	for (const pugi::xml_node& node : root.children())
	{
		const bool image = std::strcmp(node.name(), "imagelayer") == 0;
		const bool tiles = std::strcmp(node.name(), "layer") == 0;
		// The loop sees direct children only, so layers nested in a group would silently go
		// missing if it were just skipped.
		if (std::strcmp(node.name(), "group") == 0)
			m_map.Refuse(node, "group layers are not supported: give layers a \"group\" property instead");
		if (!image && !tiles)
			continue;
		// What Tiled would show but the game's scenery cannot do.
		if (node.attribute("repeatx").as_int() || node.attribute("repeaty").as_int())
			m_map.Refuse(node, "repeated images are not supported: place the picture once per layer");
		if (node.attribute("parallaxx").as_double(1.0) != 1.0 ||
		    node.attribute("parallaxy").as_double(1.0) != 1.0)
			m_map.Refuse(node,
			             "parallax factors are not supported: the world's far background scrolls behind");
		const Properties props(m_map, node);
		// A layer without the property stays in the group of the layer before it, or in 0 when it
		// is the first. Groups 0, 0, 1, 2 pass; 0, 2 and 1, 0 are refused.
		const long group = props.Integer("group", 0, 255).value_or(g.layers.empty() ? 0 : lastGroup);
		if (g.layers.empty() ? group != 0 : (group != lastGroup && group != lastGroup + 1))
			props.Refuse("group",
			             "must be 0 on the first layer, then stay or rise by one from layer to layer");
		lastGroup = static_cast<int>(group);
		LayerGeometry::Layer layer;
		layer.group = static_cast<uint8_t>(group);
		// The layer must be in the list before it is filled, because both Add methods write to
		// g.layers.back().
		g.layers.push_back(std::move(layer));
		if (image)
			AddImageLayer(node, g);
		else
			AddTileLayer(node, g);
		if (g.layers.back().vertices.empty())
			m_map.Refuse(node, "layer draws nothing");
		// The block lists store quad numbers as uint16_t, so a layer's count has to stay within
		// that range.
		if (g.layers.back().QuadCount() > 65535)
			m_map.Refuse(node, "more than 65535 pictures in one layer");
	}
	g.extent = {0.f, static_cast<float>(mapWidth), 0.f, static_cast<float>(mapHeight)};
	// Rounds up so that a partial block at the edge still counts: a width of 2500 with blocks of
	// 1000 needs 3. The minimum of 1 keeps the grid from being empty.
	g.blocksAcross =
	    static_cast<int32_t>(std::max(1.0, std::ceil(static_cast<double>(mapWidth) / BlockWidth)));
	g.blocksDown =
	    static_cast<int32_t>(std::max(1.0, std::ceil(static_cast<double>(mapHeight) / BlockHeight)));
	g.blockWidth = BlockWidth;
	g.blockHeight = BlockHeight;
	// Has to come last, since it reads the finished quads and the block counts.
	BuildBlocks(g, m_map, root);
	return g;
}

void SceneryBuilder::AddImageLayer(const pugi::xml_node& node, LayerGeometry& g) const
{
	const pugi::xml_node image = node.child("image");
	if (!image)
		m_map.Refuse(node, "image layer without a picture");
	LayerGeometry::Layer& layer = g.layers.back();
	layer.texture = TextureIndex(g, m_art.TextureName(m_map, image, image.attribute("source").as_string()));
	const float x = static_cast<float>(CoordinateAttribute(m_map, node, "offsetx", 0));
	const float y = static_cast<float>(CoordinateAttribute(m_map, node, "offsety", 0));
	// These have no fallback, unlike the offsets, so an image element without its size is refused.
	const long w = CoordinateAttribute(m_map, image, "width"),
	           h = CoordinateAttribute(m_map, image, "height");
	if (w <= 0 || h <= 0)
		m_map.Refuse(image, "picture size out of range");
	AddQuad(layer, x, y, x + static_cast<float>(w), y + static_cast<float>(h), 0.f, 0.f, 1.f, 1.f);
}

void SceneryBuilder::AddTileLayer(const pugi::xml_node& node, LayerGeometry& g) const
{
	const pugi::xml_node data = node.child("data");
	if (!data || std::strcmp(data.attribute("encoding").as_string(), "csv") != 0 ||
	    data.attribute("compression"))
		m_map.Refuse(node, "tile layers must be stored as CSV (Tiled: Map Properties, Tile Layer Format)");
	const pugi::xml_node root = m_map.Document().child("map");
	const long columns = CoordinateAttribute(m_map, node, "width");
	const long tileWidth = CoordinateAttribute(m_map, root, "tilewidth");
	const long tileHeight = CoordinateAttribute(m_map, root, "tileheight");
	const float offsetX = static_cast<float>(CoordinateAttribute(m_map, node, "offsetx", 0));
	const float offsetY = static_cast<float>(CoordinateAttribute(m_map, node, "offsety", 0));
	// The cell number is divided by columns below, so zero must not get through.
	if (columns <= 0)
		m_map.Refuse(node, "tile layer without columns");
	LayerGeometry::Layer& layer = g.layers.back();
	const TileSet* set = nullptr;
	std::istringstream cells(data.text().as_string());
	std::string cell;
	long index = 0;
	while (std::getline(cells, cell, ','))
	{
		// Tiled breaks the CSV into lines, and ParseInteger accepts no white space.
		cell.erase(std::remove_if(cell.begin(), cell.end(),
		                          [](char c) { return c == ' ' || c == '\n' || c == '\r'; }),
		           cell.end());
		const std::optional<long> value = ParseInteger(cell);
		if (!value || *value < 0 || *value > 0xFFFFFFFFL)
			m_map.Refuse(data, "tile cell " + std::to_string(index) + " is not a tile number");
		// Counted before empty cells are skipped, because they take up a place in the grid too.
		const long at = index++;
		auto gid = static_cast<uint32_t>(*value);
		if (gid == 0)
			continue;
		// A quarter turn needs the diagonal flag, which swapping u or v ends cannot express.
		if (gid & (FlipDiagonal | FlipHex))
			m_map.Refuse(data, "rotated tiles are not supported (cell " + std::to_string(at) + ")");
		const bool flipX = gid & FlipX, flipY = gid & FlipY;
		// The flags must be gone before the lookup: 0x80000005 is tile 5 flipped in x.
		gid &= ~(FlipX | FlipY);
		const TileImage tile = m_tiles.Find(gid, m_map, data);
		// A geometry layer holds a single texture index, so a second tileset has nowhere to go.
		if (set && tile.set != set)
			m_map.Refuse(data, "a tile layer draws from one tileset only");
		set = tile.set;
		layer.texture = TextureIndex(g, set->texture);
		// Cell 23 in a layer of 10 columns is column 3, row 2. On a 32-pixel grid x is 96, and a
		// tile 64 tall gets y = 3 * 32 - 64 = 32, which puts its bottom at 96.
		const float x = offsetX + static_cast<float>((at % columns) * tileWidth);
		// Tiles taller than the map's grid stand on the cell's bottom edge.
		const float y = offsetY + static_cast<float>((at / columns + 1) * tileHeight - set->tileHeight);
		// A flip swaps texture coordinates and leaves the corners alone, so the first vertex stays
		// the top-left one.
		AddQuad(layer, x, y, x + static_cast<float>(set->tileWidth), y + static_cast<float>(set->tileHeight),
		        flipX ? tile.u1 : tile.u0, flipY ? tile.v1 : tile.v0, flipX ? tile.u0 : tile.u1,
		        flipY ? tile.v0 : tile.v1);
		// Stops an oversized layer while it is being read; Build applies the exact limit
		// afterwards.
		if (layer.vertices.size() > 4u * 65536u)
			m_map.Refuse(node, "more than 65535 tiles in one layer");
	}
}

void SceneryBuilder::BuildBlocks(LayerGeometry& g, const SourceFile& map, const pugi::xml_node& root)
{
	// The camera's view around its centre.
	const float halfW = ViewWidth / 2, halfH = ViewHeight / 2;
	const std::size_t blocks =
	    static_cast<std::size_t>(g.blocksAcross) * static_cast<std::size_t>(g.blocksDown);
	// Shared by all layers, so the limit applies to everything a block can show and not to each
	// layer separately.
	std::vector<std::size_t> perBlock(blocks, 0);
	for (LayerGeometry::Layer& layer : g.layers)
	{
		layer.blocks.assign(blocks, {});
		for (std::size_t q = 0; q < layer.QuadCount(); ++q)
		{
			const LayerGeometry::Vertex& a = layer.vertices[4 * q];
			// With blocks 1000 wide and half a view of 400, a quad from x 1500 to 1700 gets
			// columns floor(1100 / 1000) = 1 to ceil(2100 / 1000) - 1 = 2. Block 2 belongs because
			// a camera centred at 2000 sees from 1600 on.
			const LayerGeometry::Vertex& c = layer.vertices[4 * q + 2];
			// Blocks whose view (the block grown by half the camera's view) the quad overlaps.
			const int32_t col0 = FirstBlock(a.x - g.originX - halfW, BlockWidth);
			const int32_t col1 = LastBlock(c.x - g.originX + halfW, BlockWidth, g.blocksAcross);
			const int32_t row0 = FirstBlock(a.y - g.originY - halfH, BlockHeight);
			const int32_t row1 = LastBlock(c.y - g.originY + halfH, BlockHeight, g.blocksDown);
			for (int32_t row = row0; row <= row1; ++row)
				for (int32_t col = col0; col <= col1; ++col)
				{
					const std::size_t b = static_cast<std::size_t>(col + row * g.blocksAcross);
					// Quads are visited in rising order, so each block's list keeps the layer's
					// own order.
					layer.blocks[b].push_back(static_cast<uint16_t>(q));
					if (++perBlock[b] > LayerGeometry::MaxQuadsPerBlock)
						map.Refuse(root, "more than " + std::to_string(LayerGeometry::MaxQuadsPerBlock) +
						                     " pictures can be seen on one screen");
				}
		}
	}
}
} // namespace levelc
