// What the scripted maps draw as solid board or earth is solid in their
// physics. A fill tile drawn where no ground shape lies paints a pit as
// ground: the hero running off its edge is seen sinking into solid-looking
// ground and falling inside it until he dies, and a player cannot see the
// drop coming. Every fill, face and underside tile of a map's ground layer
// must stand inside a ground shape of its `ground` object layer.
#include "MapObject.h"
#include "MapTileLayer.h"
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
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
		const std::vector<drawn_ground::Shape> shapes = drawn_ground::GroundShapes(source, map);
		ASSERT_FALSE(shapes.empty());
		const std::optional<map_tiles::TileLayer> layer = map_tiles::ReadTileLayer(map, c.layer);
		ASSERT_TRUE(layer && layer->width > 0) << "no tile layer " << c.layer;
		int loose = 0, cells = 0;
		std::string first;
		for (int at = 0; at < int(layer->cells.size()); ++at)
		{
			if (!c.fills.count(layer->cells[at]))
				continue;
			++cells;
			const drawn_ground::Point centre{(at % layer->width + 0.5) * tile,
			                                 (at / layer->width + 0.5) * tile};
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
