// Circuit City's way out is a lift the hero leaves by: the level end stands
// in its doorway, so his rocket carries him up its shaft. A level end beside
// the exit shows him flying past it.
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
		const levelc::SourceFile source = levelc::SourceFile::Load(
		    (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "elect" / (std::string(level) + ".tmx"))
		        .string());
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
