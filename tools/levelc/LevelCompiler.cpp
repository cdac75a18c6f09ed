/*
 * Turns one map into a CompiledLevel, stopping at the first refusal. The file name selects the
 * table entry, whose sprite banks are checked before the map itself is looked at. Then come the
 * map's form and pixel size, the scenery, and the object layers, each handed to its builder.
 * Triggers are built before actors because actors refer to trigger ids, and the check of the map's
 * ends comes last since it takes the finished level.
 */
#include "LevelCompiler.h"

#include "ActorBuilder.h"
#include "BonusBuilder.h"
#include "Game/LevelData/SpriteBankTable.h"
#include "GroundBuilder.h"
#include "MapEnds.h"
#include "Properties.h"
#include "SceneryBuilder.h"
#include "ToolFiles.h"
#include "TriggerBuilder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

namespace levelc
{
namespace fs = std::filesystem;

CompiledLevel LevelCompiler::Compile(const std::string& mapPath) const
{
	std::string text;
	if (!toolfiles::ReadWholeFile(mapPath, text))
		throw Refusal(mapPath, 0, "cannot be read");
	return Compile(mapPath, std::move(text));
}

CompiledLevel LevelCompiler::Compile(const std::string& mapPath, std::string text) const
{
	const SourceFile map(mapPath, std::move(text));
	const pugi::xml_node root = map.Document().child("map");
	if (!root)
		map.Refuse(map.Document().first_child(), "no Tiled map");
	CompiledLevel level;
	const std::string name = fs::path(mapPath).stem().string();
	// The name is compared again after the lookup, so an entry that Find returns under a different
	// name counts as no entry.
	level.entry = m_table.Find(name);
	if (!level.entry || level.entry->name != name)
		map.Refuse(root, "level \"" + name + "\" has no entry in " + m_tableScript);
	CheckBanks(*level.entry);

	// A missing orientation reads as an empty string and is refused, while a missing "infinite"
	// reads as 0 and passes.
	if (std::strcmp(root.attribute("orientation").as_string(), "orthogonal") != 0)
		map.Refuse(root, "the map must be orthogonal");
	if (root.attribute("infinite").as_int() != 0)
		map.Refuse(root, "the map must not be infinite (Tiled: Map Properties)");
	// Sizes are in pixels: 50 tiles of 64 make 3200.
	const long width = CoordinateAttribute(map, root, "width") * CoordinateAttribute(map, root, "tilewidth");
	const long height =
	    CoordinateAttribute(map, root, "height") * CoordinateAttribute(map, root, "tileheight");
	if (width <= 0 || height <= 0 || width > 65535 || height > 65535)
		map.Refuse(root, "the map's size must lie within 1..65535 pixels each way");

	// The world's name is its folder's name: "levels/junkyard/a.tmx" gives
	// "data/levels/junkyard/".
	const fs::path world = fs::path(mapPath).parent_path();
	const ArtFiles art(world,
	                   "data/levels/" + fs::absolute(world).lexically_normal().filename().string() + "/");
	const TileSets tiles(map, art);
	level.scenery = SceneryBuilder(map, tiles, art).Build(width, height);

	std::map<std::string, pugi::xml_node> layers;
	for (const pugi::xml_node& group : root.children("objectgroup"))
	{
		const std::string layerName = group.attribute("name").as_string();
		static const std::set<std::string> known = {"ground", "actors", "triggers", "bonus", "route"};
		if (!known.count(layerName))
			map.Refuse(group,
			           "unknown object layer \"" + layerName + "\" (ground, actors, triggers, bonus, route)");
		// emplace leaves an existing entry alone and reports false, which is how a repeated layer
		// name is noticed.
		if (!layers.emplace(layerName, group).second)
			map.Refuse(group, "a second object layer \"" + layerName + "\"");
	}
	// Indexing with a missing layer's name yields a null node. Such a node has no children, so the
	// ground and bonus loops run zero times and the layer is in effect optional.
	level.ground = GroundBuilder(map).Build(layers["ground"]);
	level.triggers = TriggerBuilder(map, m_table).Build(layers["triggers"]);
	// Id 0 means a trigger without an id, so it is kept out of the set actors may refer to.
	std::set<int> triggerIds;
	for (const TriggerRecord& t : level.triggers)
		if (t.id != 0)
			triggerIds.insert(t.id);
	level.actors = ActorBuilder(map).Build(layers["actors"], triggerIds);
	level.pickups = BonusBuilder(map).Build(layers["bonus"]);
	if (m_checkEnds)
		MapEnds::Check(map, root, level, width, height, m_tableScript);
	return level;
}

// Throws at the first foreground bank the sprite bank table does not know, pointing at the table
// script rather than the map.
void LevelCompiler::CheckBanks(const LevelEntry& entry) const
{
	for (const std::string& bank : entry.foregroundBanks)
	{
		bool known = false;
		for (int row = 0; row < SpriteBankTable::BankCount && !known; ++row)
			known = bank == SpriteBankTable::GetFileName(row);
		if (known)
			continue;
		// The table's line that names the bank.
		std::string script;
		int line = 0;
		if (toolfiles::ReadWholeFile(m_tableScript, script))
			if (const std::size_t at = script.find("\"" + bank + "\""); at != std::string::npos)
				line = 1 + static_cast<int>(
				               std::count(script.begin(), script.begin() + static_cast<long>(at), '\n'));
		throw Refusal(m_tableScript, line,
		              "level " + entry.name + ": sprite bank \"" + bank + "\" is not in the bank table");
	}
}
} // namespace levelc
