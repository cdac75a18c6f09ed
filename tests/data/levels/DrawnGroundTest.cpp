// What the scripted maps draw as solid board or earth is solid in their
// physics. A fill tile drawn where no ground shape lies paints a pit as
// ground: the hero running off its edge is seen sinking into solid-looking
// ground and falling inside it until he dies, and a player cannot see the
// drop coming. Every fill, face and underside tile of a map's ground layer
// must stand inside a ground shape of its `ground` object layer: which tiles
// those are, and which layers draw the ground, data-src/levels/solid_tiles.txt
// says once for every map.
#include "MapObject.h"
#include "MapTileLayer.h"
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace drawn_ground
{
// The solid tiles' list: the ground layers' names, and each tileset's solid
// tiles by their place in its picture.
struct SolidTiles
{
	std::set<std::string> layers;
	std::map<std::string, std::set<int>> tiles;
	// Stretches of a map (by its name) whose drawn body is a pit's.
	std::multimap<std::string, std::pair<double, double>> pits;
};

SolidTiles ReadSolidTiles()
{
	SolidTiles solid;
	std::ifstream in(QM_DATA_SRC_DIR "/levels/solid_tiles.txt");
	EXPECT_TRUE(in) << "solid_tiles.txt cannot be read";
	for (std::string line; std::getline(in, line);)
	{
		if (line.empty() || line[0] == '#')
			continue;
		const std::size_t colon = line.find(':');
		EXPECT_NE(colon, std::string::npos) << line;
		if (colon == std::string::npos)
			continue;
		std::istringstream rest(line.substr(colon + 1));
		const std::string name = line.substr(0, colon);
		if (name == "layers")
			for (std::string layer; rest >> layer;)
				solid.layers.insert(layer);
		else if (name == "pit")
		{
			std::string map;
			double left = 0, right = 0;
			EXPECT_TRUE(rest >> map >> left >> right) << line;
			solid.pits.emplace(map, std::make_pair(left, right));
		}
		else
		{
			std::set<int>& tiles = solid.tiles[name];
			for (int tile; rest >> tile;)
				tiles.insert(tile);
		}
	}
	return solid;
}

using Point = std::pair<double, double>;

// A ground shape: a rectangle or a convex polygon, in map pixels.
struct Shape
{
	std::vector<Point> points;

	bool Contains(Point p) const
	{
		// Convex, either way round: p is on one side of (or on) every edge.
		int sides = 0;
		for (size_t i = 0; i < points.size(); ++i)
		{
			const Point& a = points[i];
			const Point& b = points[(i + 1) % points.size()];
			const double cross =
			    (b.first - a.first) * (p.second - a.second) - (b.second - a.second) * (p.first - a.first);
			if (cross > 0)
				sides |= 1;
			else if (cross < 0)
				sides |= 2;
		}
		return sides != 3;
	}
};

std::vector<Shape> GroundShapes(const levelc::SourceFile& source, const pugi::xml_node& map)
{
	std::vector<Shape> shapes;
	for (pugi::xml_node group : map.children("objectgroup"))
	{
		if (std::string(group.attribute("name").as_string()) != "ground")
			continue;
		for (pugi::xml_node node : group.children("object"))
		{
			const levelc::MapObject object(source, node);
			const double x = double(object.Position().x), y = double(object.Position().y);
			if (object.GetShape() == levelc::MapObject::Shape::Polygon)
			{
				Shape shape;
				for (const levelc::MapPoint& p : object.Points())
					shape.points.emplace_back(double(p.x), double(p.y));
				shapes.push_back(shape);
			}
			else if (object.GetShape() == levelc::MapObject::Shape::Rectangle)
			{
				const double w = double(object.Width()), h = double(object.Height());
				shapes.push_back({{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}});
			}
		}
	}
	return shapes;
}
} // namespace drawn_ground

TEST(DrawnGround, SolidLookingTilesStandOnlyWhereTheGroundIsSolid)
{
	const drawn_ground::SolidTiles solid = drawn_ground::ReadSolidTiles();
	ASSERT_FALSE(solid.layers.empty());
	int maps = 0;
	for (const auto& entry :
	     std::filesystem::recursive_directory_iterator(std::filesystem::path(QM_DATA_SRC_DIR) / "levels"))
	{
		if (entry.path().extension() != ".tmx")
			continue;
		SCOPED_TRACE(entry.path().filename().string());
		const levelc::SourceFile source = levelc::SourceFile::Load(entry.path().string());
		const pugi::xml_node map = source.Document().child("map");
		const int tile = map.attribute("tilewidth").as_int();
		// The map's solid tiles by their number in its layers.
		std::set<int> fills;
		bool unlisted = false;
		for (pugi::xml_node set : map.children("tileset"))
		{
			const std::string name = set.attribute("name").as_string();
			const auto listed = solid.tiles.find(name);
			if (listed == solid.tiles.end())
			{
				unlisted = true;
				ADD_FAILURE() << "tileset " << name << " has no line in solid_tiles.txt";
				continue;
			}
			for (int local : listed->second)
				fills.insert(set.attribute("firstgid").as_int() + local);
		}
		if (unlisted)
			continue;
		const std::vector<drawn_ground::Shape> shapes = drawn_ground::GroundShapes(source, map);
		for (const std::string& name : solid.layers)
		{
			const std::optional<map_tiles::TileLayer> layer = map_tiles::ReadTileLayer(map, name);
			if (!layer)
				continue;
			++maps;
			ASSERT_GT(tile, 0);
			int loose = 0;
			std::string first;
			for (int at = 0; at < int(layer->cells.size()); ++at)
			{
				if (!fills.count(layer->cells[at]))
					continue;
				const drawn_ground::Point centre{(at % layer->width + 0.5) * tile,
				                                 (at / layer->width + 0.5) * tile};
				bool pit = false;
				const auto [from, to] = solid.pits.equal_range(entry.path().stem().string());
				for (auto it = from; it != to; ++it)
					pit = pit || (centre.first > it->second.first && centre.first < it->second.second);
				if (pit)
					continue;
				// A tile that overlaps the ground's edge by a quarter tile is
				// drawn ground, not a pit: maps place edges off the tile grid.
				bool inside = false;
				const double q = tile / 4.0;
				for (const drawn_ground::Point& p :
				     {centre, drawn_ground::Point{centre.first - q, centre.second},
				      drawn_ground::Point{centre.first + q, centre.second},
				      drawn_ground::Point{centre.first, centre.second - q},
				      drawn_ground::Point{centre.first, centre.second + q}})
					for (const drawn_ground::Shape& shape : shapes)
						inside = inside || shape.Contains(p);
				if (!inside && loose++ == 0)
					first = std::to_string(int(centre.first)) + ", " + std::to_string(int(centre.second));
			}
			EXPECT_EQ(loose, 0) << "layer " << name << ": " << loose
			                    << " tiles drawn solid over open space, the first at " << first;
		}
	}
	EXPECT_GT(maps, 20) << "the ground layers of every map were read";
}
