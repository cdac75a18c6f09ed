// The play-through route of every level source: one polyline from the hero to
// the level end whose points each carry a known action and the frame by which
// the hero should be there, so the route driver can play it as written.
#include "LevelTable.h"
#include "MapObject.h"
#include "Properties.h"
#include "RouteActions.h"
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
bool KnownAction(const std::string& action)
{
	return levelc::RouteActions::Sources().Parse(action).has_value();
}

std::vector<levelc::MapObject> LayerObjects(const levelc::SourceFile& map, const char* layer)
{
	std::vector<levelc::MapObject> objects;
	for (pugi::xml_node group : map.Document().child("map").children("objectgroup"))
		if (std::string(group.attribute("name").as_string()) == layer)
			for (pugi::xml_node object : group.children("object"))
				objects.emplace_back(map, object);
	return objects;
}
// The route passes within a screen of the point (the view is 960 x 640
// level pixels): some point of one of its legs has it in view.
bool RouteMeets(const std::vector<levelc::MapPoint>& route, double x, double y)
{
	for (std::size_t n = 1; n < route.size(); ++n)
	{
		const double ax = route[n - 1].x, ay = route[n - 1].y, dx = route[n].x - ax, dy = route[n].y - ay;
		const double length = dx * dx + dy * dy;
		const double t = length > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length, 0.0, 1.0) : 0.0;
		if (std::abs(ax + t * dx - x) <= 480 && std::abs(ay + t * dy - y) <= 320)
			return true;
	}
	return false;
}
} // namespace

// Each set piece built for the platform levels stands in a ready level where
// its route goes by it: the walls, platform, roller and arrow signs, the
// rolled-up fan with its roll-up trigger, the electric fan that blows the
// hero, the super-jump trigger's lift, the fridge with its cow and the
// conveyor belt.
TEST(LevelRoutes, EveryBuiltSetPieceStandsOnTheRouteOfAReadyLevel)
{
	levelc::LevelTable table;
	std::string error;
	ASSERT_TRUE(table.Load(QM_DATA_SRC_DIR "/scripts/level_config.lua", error)) << error;
	std::map<std::string, std::string> metIn;
	for (const char* piece :
	     {"CLucencyWall", "CSlidePlatform", "CRoller", "CArrowRoad", "CRollUpFan", "RollUp", "CElectFan",
	      "SuperJump", "CRefrigerator", "CSupercow", "CConveyBelt"})
		metIn[piece];
	for (const fs::directory_entry& entry :
	     fs::recursive_directory_iterator(fs::path(QM_DATA_SRC_DIR) / "levels"))
	{
		const levelc::LevelEntry* level = table.Find(entry.path().stem().string());
		if (entry.path().extension() != ".tmx" || !level || !level->ready)
			continue;
		const levelc::SourceFile map = levelc::SourceFile::Load(entry.path().string());
		const std::vector<levelc::MapObject> route = LayerObjects(map, "route");
		if (route.size() != 1)
			continue;
		for (const char* layer : {"actors", "triggers"})
			for (const levelc::MapObject& piece : LayerObjects(map, layer))
			{
				const double x = piece.Position().x + piece.Width() / 2.0,
				             y = piece.Position().y + piece.Height() / 2.0;
				if (metIn.count(piece.ClassName()) && RouteMeets(route[0].Points(), x, y))
					metIn[piece.ClassName()] = level->name;
			}
	}
	for (const auto& [piece, level] : metIn)
		EXPECT_FALSE(level.empty()) << piece << " stands by the route of no ready level";
}

TEST(LevelRoutes, EveryRouteRunsFromTheHeroToTheLevelEndWithKnownActions)
{
	int sources = 0;
	for (const fs::directory_entry& entry :
	     fs::recursive_directory_iterator(fs::path(QM_DATA_SRC_DIR) / "levels"))
	{
		if (entry.path().extension() != ".tmx")
			continue;
		SCOPED_TRACE(entry.path().string());
		++sources;
		const levelc::SourceFile map = levelc::SourceFile::Load(entry.path().string());
		// A race is won with no input at all, the rope duel by its recorded
		// input scripts, the closing scene plays by itself: none has a route.
		const std::vector<levelc::MapObject> actors = LayerObjects(map, "actors");
		if (std::any_of(actors.begin(), actors.end(),
		                [](const levelc::MapObject& a)
		                {
			                return a.ClassName() == "CSpaceObjectManager" || a.ClassName() == "CBungeeWorm" ||
			                       a.ClassName() == "CBaxFinal";
		                }))
			continue;

		const std::vector<levelc::MapObject> route = LayerObjects(map, "route");
		ASSERT_EQ(route.size(), 1u);
		ASSERT_EQ(route[0].GetShape(), levelc::MapObject::Shape::Polyline);
		const std::vector<levelc::MapPoint>& points = route[0].Points();
		ASSERT_GE(points.size(), 2u);

		const levelc::Properties props(map, route[0].Node());
		long previous = 0;
		for (std::size_t n = 0; n < points.size(); ++n)
		{
			SCOPED_TRACE("point " + std::to_string(n));
			const std::optional<std::string> action = props.Text("action." + std::to_string(n));
			ASSERT_TRUE(action);
			EXPECT_TRUE(KnownAction(*action)) << *action;
			const std::optional<long> frame = props.Integer("frame." + std::to_string(n), 0, 1000000);
			ASSERT_TRUE(frame);
			EXPECT_GE(*frame, previous);
			previous = *frame;
		}
		EXPECT_EQ(props.Integer("frames", 1, 1000000), previous);
		EXPECT_EQ(props.Text("action.0"), "run to");

		levelc::MapPoint hero{-1000, -1000};
		for (const levelc::MapObject& actor : LayerObjects(map, "actors"))
			if (actor.ClassName() == "CWorm")
				hero = actor.Position();
		EXPECT_LE(std::abs(points.front().x - hero.x), 32);
		EXPECT_LE(std::abs(points.front().y - hero.y), 32);

		// A boss's level ends when the boss is beaten, wherever the fight is.
		// A level without a level end ends in a transfer to another level.
		bool endsAtTheEnd = false, bossLevel = false, hasEnd = false, endsInTransfer = false;
		for (const levelc::MapObject& trigger : LayerObjects(map, "triggers"))
		{
			const levelc::MapPoint at = trigger.Position(), last = points.back();
			const bool lastInIt = last.x >= at.x && last.x <= at.x + trigger.Width() && last.y >= at.y &&
			                      last.y <= at.y + trigger.Height();
			hasEnd = hasEnd || trigger.ClassName() == "LevelEnd";
			if (trigger.ClassName() == "LevelEnd")
				endsAtTheEnd = endsAtTheEnd || lastInIt;
			endsInTransfer = endsInTransfer || (trigger.ClassName() == "Transfer" && lastInIt);
			bossLevel = bossLevel || trigger.ClassName() == "Boss";
		}
		// The crow ends its level itself.
		bossLevel =
		    bossLevel || std::any_of(actors.begin(), actors.end(),
		                             [](const levelc::MapObject& a) { return a.ClassName() == "CGorvane"; });
		EXPECT_TRUE(endsAtTheEnd || bossLevel || (!hasEnd && endsInTransfer))
		    << "the last point lies outside the level end";
	}
	EXPECT_GE(sources, 2);
}

namespace
{
// The set pieces a ready level's stretches are built around, by their place
// from left to right (a run of one kind counts once: two swings are one
// stretch), from the actors and triggers layers.
std::vector<std::string> SetPiecesInOrder(const levelc::SourceFile& map,
                                          const std::vector<std::string>& pieces)
{
	std::vector<std::pair<double, std::string>> placed;
	for (const char* layer : {"actors", "triggers"})
		for (const levelc::MapObject& object : LayerObjects(map, layer))
			if (std::find(pieces.begin(), pieces.end(), object.ClassName()) != pieces.end())
				placed.emplace_back(object.Position().x, object.ClassName());
	std::sort(placed.begin(), placed.end());
	std::vector<std::string> order;
	for (const auto& [x, piece] : placed)
		if (order.empty() || order.back() != piece)
			order.push_back(piece);
	return order;
}

std::size_t LongestCommonOrder(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
	std::vector<std::vector<std::size_t>> n(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
	for (std::size_t i = 1; i <= a.size(); ++i)
		for (std::size_t j = 1; j <= b.size(); ++j)
			n[i][j] = a[i - 1] == b[j - 1] ? n[i - 1][j - 1] + 1 : std::max(n[i - 1][j], n[i][j - 1]);
	return n[a.size()][b.size()];
}

std::map<std::string, levelc::SourceFile> ReadyLevels(const std::string& world)
{
	levelc::LevelTable table;
	std::string error;
	EXPECT_TRUE(table.Load(QM_DATA_SRC_DIR "/scripts/level_config.lua", error)) << error;
	std::map<std::string, levelc::SourceFile> maps;
	for (const fs::directory_entry& entry :
	     fs::directory_iterator(fs::path(QM_DATA_SRC_DIR) / "levels" / world))
	{
		const levelc::LevelEntry* level = table.Find(entry.path().stem().string());
		if (entry.path().extension() == ".tmx" && level && level->ready)
			maps.emplace(level->name, levelc::SourceFile::Load(entry.path().string()));
	}
	return maps;
}
} // namespace

// Each level teaches its own stretches: no two ready levels of a world meet
// more than two of the same set pieces in the same order (the second Scrap
// Town once walked the first one's belt, treasure box, climb, pulley and
// swings again).
TEST(LevelRoutes, NoTwoLevelsOfAWorldRepeatTheirSetPiecesInOrder)
{
	const struct
	{
		std::string world;
		std::vector<std::string> pieces;
	} worlds[] = {
	    {"junkyard",
	     {"CTransferBelt", "TreasureBox", "ClimbUp", "CWheel", "Swing", "CRefrigerator", "CConveyBelt",
	      "CRollUpFan", "CSlidePlatform", "CRoller", "CElectFan"}},
	    // The balloons are the sea's common foe, strewn through both levels as
	    // the dogs are through the junkyard's: no set piece of their own.
	    {"underwater",
	     {"CSubmarine", "CValve", "VehicleExit", "CSwitch", "CBlueDoor", "CHercules", "CBigMouse",
	      "CSquirrel", "CGoldFishTank"}},
	};
	for (const auto& w : worlds)
	{
		const std::map<std::string, levelc::SourceFile> maps = ReadyLevels(w.world);
		EXPECT_GE(maps.size(), 2u) << w.world;
		for (auto a = maps.begin(); a != maps.end(); ++a)
			for (auto b = std::next(a); b != maps.end(); ++b)
				EXPECT_LE(LongestCommonOrder(SetPiecesInOrder(a->second, w.pieces),
				                             SetPiecesInOrder(b->second, w.pieces)),
				          2u)
				    << a->first << " and " << b->first;
	}
}

// A fridge is the cow's set piece: it hangs above a cow standing below it
// (within its width), where its fall launches the cow.
TEST(LevelRoutes, EveryFridgeHangsOverACow)
{
	for (const auto& [name, map] : ReadyLevels("junkyard"))
	{
		const std::vector<levelc::MapObject> actors = LayerObjects(map, "actors");
		for (const levelc::MapObject& fridge : actors)
		{
			if (fridge.ClassName() != "CRefrigerator")
				continue;
			const bool overCow =
			    std::any_of(actors.begin(), actors.end(),
			                [&](const levelc::MapObject& cow)
			                {
				                return cow.ClassName() == "CSupercow" &&
				                       std::abs(cow.Position().x - fridge.Position().x) <= 40 &&
				                       cow.Position().y > fridge.Position().y + 128;
			                });
			EXPECT_TRUE(overCow) << name << ": the fridge at x " << fridge.Position().x
			                     << " has no cow under it";
		}
	}
}

// A bomb cat pops out of a crack in a basalt rim that its frames draw; the
// map draws the same rim under it (the picture's cat spot at 128, 40), so
// the ledge stays when the cat sinks, sleeps or leaves.
TEST(LevelRoutes, EveryBombCatStandsOnARimTheMapDraws)
{
	int cats = 0;
	for (const auto& [name, map] : ReadyLevels("lava"))
	{
		std::vector<std::pair<double, double>> rims;
		for (pugi::xml_node layer : map.Document().child("map").children("imagelayer"))
			if (std::string(layer.child("image").attribute("source").as_string()) == "cat_rim.svg")
				rims.emplace_back(layer.attribute("offsetx").as_double() + 128,
				                  layer.attribute("offsety").as_double() + 40);
		for (const levelc::MapObject& cat : LayerObjects(map, "actors"))
		{
			if (cat.ClassName() != "CBombCat")
				continue;
			++cats;
			const bool onRim = std::any_of(rims.begin(), rims.end(),
			                               [&](const auto& rim) {
				                               return std::abs(rim.first - cat.Position().x) < 1 &&
				                                      std::abs(rim.second - cat.Position().y) < 1;
			                               });
			EXPECT_TRUE(onRim) << name << ": the bomb cat at x " << cat.Position().x
			                   << " has no rim drawn under it";
		}
	}
	EXPECT_GT(cats, 0);
}
