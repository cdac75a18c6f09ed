// The electronics world's maps as a player meets them: its lightning arcs
// crackle between two drawn posts standing on the ground (an arc with no post
// under a stud hangs in mid-air), and its way out is a lift the hero leaves
// by: the level end stands in its doorway, so his rocket carries him up its
// shaft (a level end beside the exit shows him flying past it). On the
// mainboard the way from the middle deck up is the fan's: the top deck over
// the lower decks is a ceiling no jump or throw carries him through, and the
// board's left end, where he stops, is drawn.
#include "MapObject.h"
#include "MapTileLayer.h"
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace elect_maps
{
levelc::SourceFile Load(const char* level)
{
	return levelc::SourceFile::Load(
	    (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "elect" / (std::string(level) + ".tmx"))
	        .string());
}
} // namespace elect_maps

namespace elect_arcs
{
// The arc runs this far right of its left stud (the actor's place).
constexpr double kArcLength = 208;
// arc_poles.svg: the left stud's place in the picture, the posts' feet at its bottom.
constexpr double kStudX = 16, kStudY = 16, kPostsHeight = 128;

struct Segment
{
	double x0, y0, x1, y1;
};

std::vector<Segment> WalkingLines(const pugi::xml_node& map)
{
	std::vector<Segment> lines;
	for (pugi::xml_node group : map.children("objectgroup"))
	{
		if (std::string(group.attribute("name").as_string()) != "ground")
			continue;
		for (pugi::xml_node object : group.children("object"))
		{
			const pugi::xml_node polyline = object.child("polyline");
			if (!polyline)
				continue;
			const double ox = object.attribute("x").as_double(), oy = object.attribute("y").as_double();
			std::vector<std::pair<double, double>> points;
			std::string text = polyline.attribute("points").as_string();
			for (size_t at = 0; at < text.size();)
			{
				const size_t end = std::min(text.find(' ', at), text.size());
				const std::string point = text.substr(at, end - at);
				const size_t comma = point.find(',');
				points.emplace_back(ox + std::stod(point.substr(0, comma)),
				                    oy + std::stod(point.substr(comma + 1)));
				at = end + 1;
			}
			for (size_t i = 1; i < points.size(); ++i)
				lines.push_back(
				    {points[i - 1].first, points[i - 1].second, points[i].first, points[i].second});
		}
	}
	return lines;
}

bool OnGround(const std::vector<Segment>& lines, double x, double y)
{
	for (const Segment& s : lines)
		if (s.x1 > s.x0 && x >= s.x0 && x <= s.x1 &&
		    std::fabs(s.y0 + (s.y1 - s.y0) * (x - s.x0) / (s.x1 - s.x0) - y) <= 1.0)
			return true;
	return false;
}
} // namespace elect_arcs

TEST(ElectArcs, EveryArcJumpsBetweenTwoPostsStandingOnTheGround)
{
	for (const char* level : {"elect_01", "elect_02"})
	{
		SCOPED_TRACE(level);
		const levelc::SourceFile source = elect_maps::Load(level);
		const pugi::xml_node map = source.Document().child("map");
		const std::vector<elect_arcs::Segment> lines = elect_arcs::WalkingLines(map);
		int arcs = 0;
		for (pugi::xml_node group : map.children("objectgroup"))
			for (pugi::xml_node object : group.children("object"))
			{
				if (std::string(object.attribute("type").as_string()) != "CElectLightening")
					continue;
				++arcs;
				const double x = object.attribute("x").as_double(), y = object.attribute("y").as_double();
				SCOPED_TRACE("the arc at " + std::to_string(int(x)) + ", " + std::to_string(int(y)));
				for (pugi::xml_node property : object.child("properties").children("property"))
					if (std::string(property.attribute("name").as_string()) == "ELECT_LIGHTENING_ANGLE")
						EXPECT_EQ(property.attribute("value").as_int(), 0) << "it runs level, post to post";
				bool posts = false;
				for (pugi::xml_node layer : map.children("imagelayer"))
					posts = posts || (std::string(layer.child("image").attribute("source").as_string()) ==
					                      "arc_poles.svg" &&
					                  layer.attribute("offsetx").as_double() == x - elect_arcs::kStudX &&
					                  layer.attribute("offsety").as_double() == y - elect_arcs::kStudY);
				EXPECT_TRUE(posts) << "its posts are drawn under its studs";
				const double feet = y - elect_arcs::kStudY + elect_arcs::kPostsHeight;
				EXPECT_TRUE(elect_arcs::OnGround(lines, x, feet)) << "the left post stands on the ground";
				EXPECT_TRUE(elect_arcs::OnGround(lines, x + elect_arcs::kArcLength, feet))
				    << "the right post stands on the ground";
			}
		EXPECT_GT(arcs, 0);
	}
}

namespace elect_exit
{
// The lit doorway of exit_lift.svg, from the lift's left edge.
constexpr double kDoorwayLeft = 26, kDoorwayRight = 102;

struct Box
{
	double x = 0, y = 0, w = 0, h = 0;
};

// The level end's rectangle, if the map has one.
bool LevelEnd(const pugi::xml_node& map, Box& box)
{
	for (pugi::xml_node group : map.children("objectgroup"))
		for (pugi::xml_node object : group.children("object"))
			if (std::string(object.attribute("type").as_string()) == "LevelEnd" ||
			    std::string(object.attribute("class").as_string()) == "LevelEnd")
			{
				box = {object.attribute("x").as_double(), object.attribute("y").as_double(),
				       object.attribute("width").as_double(), object.attribute("height").as_double()};
				return true;
			}
	return false;
}
} // namespace elect_exit

TEST(ElectExit, TheHeroLeavesUpTheLiftHeStandsIn)
{
	for (const char* level : {"elect_01", "elect_02"})
	{
		SCOPED_TRACE(level);
		const levelc::SourceFile source = elect_maps::Load(level);
		const pugi::xml_node map = source.Document().child("map");
		elect_exit::Box end;
		ASSERT_TRUE(elect_exit::LevelEnd(map, end));
		bool found = false;
		for (pugi::xml_node layer : map.children("imagelayer"))
		{
			if (std::string(layer.attribute("name").as_string()) != "exit_lift")
				continue;
			found = true;
			const double x = layer.attribute("offsetx").as_double(),
			             y = layer.attribute("offsety").as_double();
			const pugi::xml_node image = layer.child("image");
			const double w = image.attribute("width").as_double(), h = image.attribute("height").as_double();
			// The level end within the doorway, its floor the lift's foot.
			EXPECT_GE(end.x, x + elect_exit::kDoorwayLeft);
			EXPECT_LE(end.x + end.w, x + elect_exit::kDoorwayRight);
			EXPECT_LE(w, 128.0);
			EXPECT_NEAR(end.y + end.h, y + h, 1.0);
		}
		EXPECT_TRUE(found) << "an exit lift is drawn";
	}
}

namespace elect_mainboard
{
// elect_02's top deck's walking height and the wall that ends the two decks under it.
constexpr long kTopDeck = 512, kLowerDecksEnd = 4480;

std::string Property(const pugi::xml_node& object, const char* name)
{
	for (pugi::xml_node property : object.child("properties").children("property"))
		if (std::string(property.attribute("name").as_string()) == name)
			return property.attribute("value").as_string();
	return "";
}
} // namespace elect_mainboard

TEST(ElectMainboard, OverTheLowerDecksTheTopDeckIsACeiling)
{
	const levelc::SourceFile source = elect_maps::Load("elect_02");
	const pugi::xml_node map = source.Document().child("map");
	struct Rect
	{
		long x, y, w, h;
		bool solid;
	};
	std::vector<Rect> rects;
	for (pugi::xml_node group : map.children("objectgroup"))
	{
		if (std::string(group.attribute("name").as_string()) != "ground")
			continue;
		for (pugi::xml_node node : group.children("object"))
		{
			const levelc::MapObject object(source, node);
			if (object.GetShape() == levelc::MapObject::Shape::Rectangle)
				rects.push_back({object.Position().x, object.Position().y, object.Width(), object.Height(),
				                 elect_mainboard::Property(node, "category") == "Solid" &&
				                     elect_mainboard::Property(node, "mask") == "255"});
		}
	}
	int pieces = 0;
	for (const Rect& deck : rects)
	{
		if (deck.y != elect_mainboard::kTopDeck || deck.x >= elect_mainboard::kLowerDecksEnd)
			continue;
		SCOPED_TRACE("the top deck's piece at x " + std::to_string(deck.x));
		++pieces;
		// Ground lets him up through it from below: a hop and a sting's throw
		// took him from the middle deck onto it, past the fan.
		EXPECT_LE(deck.x + deck.w, elect_mainboard::kLowerDecksEnd) << "it ends with the lower decks";
		const bool ceiling = deck.solid || std::any_of(rects.begin(), rects.end(),
		                                               [&](const Rect& under)
		                                               {
			                                               return under.solid && under.y == deck.y + deck.h &&
			                                                      under.x <= deck.x &&
			                                                      under.x + under.w >= deck.x + deck.w;
		                                               });
		EXPECT_TRUE(ceiling) << "solid from below, under its whole width";
	}
	EXPECT_GT(pieces, 0);
}

TEST(ElectMainboard, EachLeftEndHeStopsAtIsDrawnUpToTheTop)
{
	for (const char* level : {"elect_01", "elect_02"})
	{
		SCOPED_TRACE(level);
		const levelc::SourceFile source = elect_maps::Load(level);
		const pugi::xml_node map = source.Document().child("map");
		const std::optional<map_tiles::TileLayer> wall = map_tiles::ReadTileLayer(map, "end_wall");
		ASSERT_TRUE(wall.has_value()) << "a wall drawn where he stops at the left end";
		const int rows = int(wall->cells.size()) / wall->width;
		ASSERT_GT(rows, 0);
		// From the top down to the floor the first column shows solid board.
		int drawn = 0;
		while (drawn < rows && wall->cells[size_t(drawn * wall->width)] != 0)
			++drawn;
		EXPECT_GT(drawn, rows / 2);
	}
}
