// What the scripted maps draw as solid board or earth is solid in their
// physics. A fill tile drawn where no ground shape lies paints a pit as
// ground: the hero running off its edge is seen sinking into solid-looking
// ground and falling inside it until he dies, and a player cannot see the
// drop coming. Every fill, face and underside tile of a map's ground layer
// must stand inside a ground shape of its `ground` object layer.
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace drawn_ground
{
struct Case
{
	const char* world;
	const char* level;
	const char* layer;   // the tile layer of the ground
	std::set<int> fills; // its tiles that show solid body (fills, faces, undersides)
};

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

std::vector<Shape> GroundShapes(const pugi::xml_node& map)
{
	std::vector<Shape> shapes;
	for (pugi::xml_node group : map.children("objectgroup"))
	{
		if (std::string(group.attribute("name").as_string()) != "ground")
			continue;
		for (pugi::xml_node object : group.children("object"))
		{
			const double x = object.attribute("x").as_double(), y = object.attribute("y").as_double();
			if (const pugi::xml_node polygon = object.child("polygon"))
			{
				Shape shape;
				std::istringstream points(polygon.attribute("points").as_string());
				double px = 0, py = 0;
				char comma = 0;
				while (points >> px >> comma >> py)
					shape.points.emplace_back(x + px, y + py);
				shapes.push_back(shape);
			}
			else if (object.attribute("width"))
			{
				const double w = object.attribute("width").as_double(),
				             h = object.attribute("height").as_double();
				shapes.push_back({{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}});
			}
		}
	}
	return shapes;
}
} // namespace drawn_ground

TEST(DrawnGround, SolidLookingTilesStandOnlyWhereTheGroundIsSolid)
{
	const std::vector<drawn_ground::Case> cases = {
	    {"elect", "elect_01", "ground_tiles", {9, 10, 11, 16, 23, 24}},
	    {"elect", "elect_02", "board", {9, 10, 11, 12, 18, 19, 20}},
	    {"thorn", "thorn_01", "ground_tiles", {9, 10, 11, 12}},
	};
	for (const drawn_ground::Case& c : cases)
	{
		SCOPED_TRACE(c.level);
		const levelc::SourceFile source = levelc::SourceFile::Load(
		    (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / c.world / (std::string(c.level) + ".tmx"))
		        .string());
		const pugi::xml_node map = source.Document().child("map");
		const int tile = map.attribute("tilewidth").as_int();
		ASSERT_GT(tile, 0);
		const std::vector<drawn_ground::Shape> shapes = drawn_ground::GroundShapes(map);
		ASSERT_FALSE(shapes.empty());
		pugi::xml_node layer;
		for (pugi::xml_node l : map.children("layer"))
			if (std::string(l.attribute("name").as_string()) == c.layer)
				layer = l;
		ASSERT_TRUE(layer) << "no tile layer " << c.layer;
		const int width = layer.attribute("width").as_int();
		std::istringstream csv(layer.child("data").text().as_string());
		int loose = 0, cells = 0;
		std::string first;
		uint64_t value = 0;
		char comma = 0;
		for (int at = 0; csv >> value; ++at, csv >> comma)
		{
			const int gid = int(value & 0x0fffffffu); // without the flip bits
			if (!c.fills.count(gid))
				continue;
			++cells;
			const drawn_ground::Point centre{(at % width + 0.5) * tile, (at / width + 0.5) * tile};
			bool solid = false;
			for (const drawn_ground::Shape& shape : shapes)
				solid = solid || shape.Contains(centre);
			if (!solid && loose++ == 0)
				first = std::to_string(int(centre.first)) + ", " + std::to_string(int(centre.second));
		}
		EXPECT_GT(cells, 0) << "the layer draws some ground";
		EXPECT_EQ(loose, 0) << loose << " tiles drawn solid over open space, the first at " << first;
	}
}
