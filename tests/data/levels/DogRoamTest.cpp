// A dog roams as far as its LEFT_END and RIGHT_END (distances from
// where it stands) let it and stops there, a run's frame later at most. A dog
// drawn into a wall shows the range overlooked it: at either end its nose must
// stay clear of every piece of ground, and every prop drawn on it, that
// stands across its head's height.
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace dog_roam
{
// The dog's frames reach 64 px ahead of its origin (the nose), its head
// between 76 and 40 px above its feet; it runs 8 px a frame.
constexpr double kNose = 64, kHeadTop = 76, kHeadBottom = 40, kStep = 8;

struct Box
{
	double left, top, right, bottom;
};

// The bounding boxes of the map's ground rectangles and polygons.
std::vector<Box> GroundBoxes(const pugi::xml_node& map)
{
	std::vector<Box> boxes;
	for (pugi::xml_node group : map.children("objectgroup"))
	{
		if (std::string(group.attribute("name").as_string()) != "ground")
			continue;
		for (pugi::xml_node object : group.children("object"))
		{
			const double x = object.attribute("x").as_double(), y = object.attribute("y").as_double();
			if (object.attribute("width") && object.attribute("height"))
				boxes.push_back({x, y, x + object.attribute("width").as_double(),
				                 y + object.attribute("height").as_double()});
			else if (pugi::xml_node polygon = object.child("polygon"))
			{
				Box box{1e9, 1e9, -1e9, -1e9};
				std::istringstream points(polygon.attribute("points").as_string());
				double px = 0, py = 0;
				char comma = 0;
				while (points >> px >> comma >> py)
					box = {std::min(box.left, x + px), std::min(box.top, y + py), std::max(box.right, x + px),
					       std::max(box.bottom, y + py)};
				boxes.push_back(box);
			}
		}
	}
	return boxes;
}

// Props drawn standing on the ground (a fridge, a tyre stack): pictures of
// their own no wider than a car wreck. A dog that stops with its head in one
// looks as wrong as one in a wall.
std::vector<Box> PropBoxes(const pugi::xml_node& map)
{
	constexpr double kWidestProp = 256;
	std::vector<Box> boxes;
	for (pugi::xml_node layer : map.children("imagelayer"))
	{
		const pugi::xml_node image = layer.child("image");
		const double w = image.attribute("width").as_double(), h = image.attribute("height").as_double();
		if (w <= 0 || w > kWidestProp)
			continue;
		const double x = layer.attribute("offsetx").as_double(), y = layer.attribute("offsety").as_double();
		boxes.push_back({x, y, x + w, y + h});
	}
	return boxes;
}

int IntProperty(const pugi::xml_node& object, const char* name)
{
	for (pugi::xml_node p : object.child("properties").children("property"))
		if (std::string(p.attribute("name").as_string()) == name)
			return p.attribute("value").as_int();
	return 0;
}
} // namespace dog_roam

TEST(DogRoam, EveryDogStopsWithItsNoseClearOfWalls)
{
	using namespace dog_roam;
	int dogs = 0;
	for (const auto& entry :
	     std::filesystem::recursive_directory_iterator(std::filesystem::path(QM_DATA_SRC_DIR) / "levels"))
	{
		if (entry.path().extension() != ".tmx")
			continue;
		SCOPED_TRACE(entry.path().filename().string());
		const levelc::SourceFile source = levelc::SourceFile::Load(entry.path().string());
		const pugi::xml_node map = source.Document().child("map");
		const std::vector<Box> ground = GroundBoxes(map);
		const std::vector<Box> props = PropBoxes(map);
		for (pugi::xml_node group : map.children("objectgroup"))
			for (pugi::xml_node object : group.children("object"))
			{
				if (std::string(object.attribute("type").as_string()) != "CDog" &&
				    std::string(object.attribute("class").as_string()) != "CDog")
					continue;
				++dogs;
				const double x = object.attribute("x").as_double(), y = object.attribute("y").as_double();
				const int leftEnd = IntProperty(object, "LEFT_END"),
				          rightEnd = IntProperty(object, "RIGHT_END");
				SCOPED_TRACE("the dog at " + std::to_string(int(x)) + ", " + std::to_string(int(y)));
				// 0 lets it run on until something stops its body, its head
				// already inside.
				EXPECT_GT(leftEnd, 0);
				EXPECT_GT(rightEnd, 0);
				const double reachLeft = x - leftEnd - kStep - kNose,
				             reachRight = x + rightEnd + kStep + kNose;
				for (const Box& b : ground)
				{
					if (b.top >= y - kHeadBottom || b.bottom <= y - kHeadTop)
						continue;
					if (b.right <= x)
						EXPECT_GE(reachLeft, b.right) << "its nose enters the wall ending at " << b.right;
					else if (b.left >= x)
						EXPECT_LE(reachRight, b.left) << "its nose enters the wall starting at " << b.left;
					else
						ADD_FAILURE() << "it stands in the ground at " << b.left << ", " << b.top;
				}
				// A dog may run in front of a prop, but not stop with only its
				// head pushed into one's side.
				const double endLeft = x - leftEnd - kStep, endRight = x + rightEnd + kStep;
				for (const Box& b : props)
				{
					if (b.top >= y - kHeadBottom || b.bottom <= y - kHeadTop)
						continue;
					EXPECT_FALSE(endLeft - kNose < b.right && endLeft >= b.right)
					    << "its head stops inside the prop ending at " << b.right;
					EXPECT_FALSE(endRight + kNose > b.left && endRight <= b.left)
					    << "its head stops inside the prop starting at " << b.left;
				}
			}
	}
	EXPECT_GT(dogs, 0);
}
