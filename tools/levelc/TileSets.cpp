/*
 * Reads the map's tilesets into a flat list and resolves global tile ids against it. The
 * constructor goes through the tileset nodes, loading an external file where one is named, and
 * Read works out the grid of each picture. Find later picks the set for an id and converts the
 * tile's pixel rectangle to texture coordinates. Faults are refused at the node of the file they
 * occur in, map or external.
 */
#include "TileSets.h"

#include "Properties.h"

#include <filesystem>

namespace levelc
{
namespace
{
// A name from the map as a refusal quotes it: a runaway one cut short.
std::string Shortened(const std::string& name)
{
	constexpr std::size_t kShown = 80;
	return name.size() <= kShown ? name : name.substr(0, kShown) + "...";
}
} // namespace

TileSets::TileSets(const SourceFile& map, const ArtFiles& art)
{
	for (const pugi::xml_node& node : map.Document().child("map").children("tileset"))
	{
		const long firstGid = CoordinateAttribute(map, node, "firstgid");
		// The upper limit keeps the top four bits of a first id clear.
		if (firstGid < 1 || firstGid > 0x0FFFFFFF)
			map.Refuse(node, "firstgid out of range");
		const char* source = node.attribute("source").as_string();
		if (!*source)
		{
			m_sets.push_back(Read(map, node, static_cast<uint32_t>(firstGid), art));
			continue;
		}
		// The source is taken relative to the map's own folder, not the working directory.
		const std::filesystem::path path = std::filesystem::path(map.Path()).parent_path() / source;
		std::error_code ec;
		if (!std::filesystem::is_regular_file(path, ec))
			map.Refuse(node,
			           "missing tileset \"" + Shortened(source) + "\"" + (ec ? ": " + ec.message() : ""));
		m_external.push_back(std::make_unique<SourceFile>(SourceFile::Load(path.string())));
		const SourceFile& tsx = *m_external.back();
		const pugi::xml_node root = tsx.Document().child("tileset");
		if (!root)
			tsx.Refuse(tsx.Document().first_child(), "no tileset");
		m_sets.push_back(Read(tsx, root, static_cast<uint32_t>(firstGid), art));
	}
}

TileSet TileSets::Read(const SourceFile& file, const pugi::xml_node& node, uint32_t firstGid,
                       const ArtFiles& art)
{
	TileSet set;
	set.firstGid = firstGid;
	set.tileWidth = CoordinateAttribute(file, node, "tilewidth");
	set.tileHeight = CoordinateAttribute(file, node, "tileheight");
	set.spacing = CoordinateAttribute(file, node, "spacing", 0);
	set.margin = CoordinateAttribute(file, node, "margin", 0);
	const pugi::xml_node image = node.child("image");
	if (!image)
		file.Refuse(node, "a tileset must be one picture (collections of images are not supported)");
	set.texture = art.TextureName(file, image, image.attribute("source").as_string());
	set.imageWidth = CoordinateAttribute(file, image, "width");
	set.imageHeight = CoordinateAttribute(file, image, "height");
	// These tests also protect the divisions below: a positive tile size plus a spacing of 0 or
	// more is never zero.
	if (set.tileWidth <= 0 || set.tileHeight <= 0 || set.imageWidth <= 0 || set.imageHeight <= 0 ||
	    set.spacing < 0 || set.margin < 0 || set.tileWidth > set.imageWidth ||
	    set.tileHeight > set.imageHeight)
		file.Refuse(node, "tile or picture size out of range");
	// Spacing lies only between tiles, so one extra spacing is added to make every tile count as
	// size plus spacing. Width 67, margin 1, tile 32 and spacing 1 give (67 - 2 + 1) / 33 = 2
	// columns; a partial tile at the edge is dropped.
	set.columns = (set.imageWidth - 2 * set.margin + set.spacing) / (set.tileWidth + set.spacing);
	const long rows = (set.imageHeight - 2 * set.margin + set.spacing) / (set.tileHeight + set.spacing);
	set.tileCount = set.columns * rows;
	if (set.tileCount <= 0)
		file.Refuse(node, "the picture holds no whole tile");
	return set;
}

TileImage TileSets::Find(uint32_t gid, const SourceFile& file, const pugi::xml_node& node) const
{
	const TileSet* found = nullptr;
	// The set with the highest first id not above gid wins, whatever the order in the map. With
	// first ids 1 and 101, gid 105 belongs to the second set as its tile 4.
	for (const TileSet& set : m_sets)
		if (set.firstGid <= gid && (!found || set.firstGid > found->firstGid))
			found = &set;
	// First ids start at 1, so gid 0 finds no set and is refused here.
	if (!found || gid - found->firstGid >= static_cast<uint32_t>(found->tileCount))
		file.Refuse(node, "tile " + std::to_string(gid) + " is in no tileset");
	const long id = static_cast<long>(gid - found->firstGid);
	// Ids run row by row. With 4 columns, tile 32, spacing 1 and margin 1, id 5 is column 1 of row
	// 1 and x is 1 + 1 * 33 = 34.
	const long x = found->margin + (id % found->columns) * (found->tileWidth + found->spacing);
	const long y = found->margin + (id / found->columns) * (found->tileHeight + found->spacing);
	TileImage tile;
	// Points into m_sets, so the result must not outlive this TileSets.
	tile.set = found;
	tile.u0 = static_cast<float>(x) / static_cast<float>(found->imageWidth);
	tile.v0 = static_cast<float>(y) / static_cast<float>(found->imageHeight);
	tile.u1 = static_cast<float>(x + found->tileWidth) / static_cast<float>(found->imageWidth);
	tile.v1 = static_cast<float>(y + found->tileHeight) / static_cast<float>(found->imageHeight);
	return tile;
}
} // namespace levelc
