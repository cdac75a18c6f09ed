// thorn_02's maggot arena is closed on its far side by a wall the player sees:
// thorn tentacles from the floor up past the map's top, inside the view the
// arena's camera lock holds. The maggot's death takes them away; until then
// no jump, hop or throw reaches the queen's hall. A wall short of the top let
// a hop beat clear it, and the hero stood in the hall out of view with the
// queen asleep for good.
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace thorn_arena
{
// The tentacle animation of the wall's bank, drawn for walls that are seen.
constexpr int kSeenWallAnimation = 5;
constexpr double kFloor = 512;
// The tentacle's drawing stands this tall over its place.
constexpr double kTentacleHeight = 96;

std::string Property(const pugi::xml_node& object, const char* name, const char* otherwise = "")
{
	for (pugi::xml_node property : object.child("properties").children("property"))
		if (std::string(property.attribute("name").as_string()) == name)
			return property.attribute("value").as_string();
	return otherwise;
}

struct Wall
{
	double x0, x1, y0, y1;
	int animation;
};
} // namespace thorn_arena

TEST(ThornArena, TheMaggotsArenaEndsInASeenWallUpPastTheTop)
{
	const levelc::SourceFile source = levelc::SourceFile::Load(
	    (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "thorn" / "thorn_02.tmx").string());
	const pugi::xml_node map = source.Document().child("map");
	std::vector<thorn_arena::Wall> walls;
	double lockX = 1e9;
	for (pugi::xml_node group : map.children("objectgroup"))
		for (pugi::xml_node object : group.children("object"))
		{
			const std::string type = object.attribute("type").as_string();
			const double x = object.attribute("x").as_double(), y = object.attribute("y").as_double();
			if (type == "CLucencyWall")
			{
				// Its box stands round its place; its drawing stands on it.
				const double w = std::stod(thorn_arena::Property(object, "LUCENCYWALL_WIDTH", "0"));
				const double h = std::stod(thorn_arena::Property(object, "LUCENCYWALL_HEIGHT", "0"));
				walls.push_back({x - w / 2, x + w / 2, y - h / 2, y + h / 2,
				                 std::stoi(thorn_arena::Property(object, "FRAME_ID", "-1"))});
			}
			else if (type == "CameraLock" && thorn_arena::Property(object, "lock.dir") == "right")
				lockX = std::min(lockX, x);
		}
	ASSERT_FALSE(walls.empty());
	// One box stands from the floor up past the top: where two boxes met, the
	// seam was a ledge he stood on and walked through the wall from.
	const auto whole =
	    std::find_if(walls.begin(), walls.end(),
	                 [](const thorn_arena::Wall& w) { return w.y0 <= 0.0 && w.y1 >= thorn_arena::kFloor; });
	ASSERT_NE(whole, walls.end()) << "a wall from the floor up past the map's top";
	EXPECT_LE(whole->x1, lockX) << "in the view the arena's lock holds";
	// Its tentacles, each drawn up from its place, stand on each other from the floor up.
	std::vector<thorn_arena::Wall> drawn;
	for (const thorn_arena::Wall& w : walls)
		if (w.animation == thorn_arena::kSeenWallAnimation)
		{
			drawn.push_back(w);
			EXPECT_GE(w.x0, whole->x0) << "drawn where the wall stands";
			EXPECT_LE(w.x1, whole->x1) << "drawn where the wall stands";
		}
	ASSERT_FALSE(drawn.empty()) << "the wall is drawn";
	std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.y0 > b.y0; });
	double place = (drawn.front().y0 + drawn.front().y1) / 2;
	EXPECT_GE(place, thorn_arena::kFloor) << "from the floor";
	for (const thorn_arena::Wall& w : drawn)
	{
		const double y = (w.y0 + w.y1) / 2;
		EXPECT_GE(y, place - thorn_arena::kTentacleHeight) << "no gap under the tentacle at y " << y;
		place = y;
	}
	EXPECT_LE(place - thorn_arena::kTentacleHeight, 0.0) << "up past the top";
}
