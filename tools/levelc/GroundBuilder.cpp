/*
 * Builds the physics map in two passes over the drawn ground. The first turns each map object into
 * checked 16-bit points and adds a line or a polygon, setting aside further header words and
 * tracking the highest one used. The second widens the headers to that common size and fills the
 * words in. It relies on extraWords and map.objects having the same order, one entry per object.
 * The name lists are shared with the import, which writes the names that ListValue reads here.
 */
#include "GroundBuilder.h"

#include "Game/LevelData/GroundKindLists.h"
#include "Game/LevelData/GroundPolygonCheck.h"
#include "MapObject.h"
#include "Properties.h"

#include <algorithm>
#include <array>

namespace levelc
{
namespace
{
// A name of the list, or the bits of one of its entries.
template <std::size_t N>
int ListValue(const Properties& props, const std::string& key, const std::array<const char*, N>& names,
              int (*valueOfIndex)(int), int fallback)
{
	// An absent property returns the fallback as it stands. The fallback is therefore a value, not
	// a list index, and does not pass through valueOfIndex.
	const std::optional<std::string> text = props.Text(key);
	if (!text)
		return fallback;
	// Empty names mark entries without a name. Skipping them keeps an empty property text from
	// matching one.
	for (std::size_t i = 0; i < N; ++i)
		if (*names[i] && *text == names[i])
			return valueOfIndex(static_cast<int>(i));
	// A number is accepted when some list index yields exactly that value, so a nameless entry can
	// still be given by its bits.
	const std::optional<long> bits = ParseInteger(*text);
	for (std::size_t i = 0; bits && i < N; ++i)
		if (valueOfIndex(static_cast<int>(i)) == *bits)
			return static_cast<int>(*bits);
	// Nothing is returned after this, so Refuse must not come back.
	props.Refuse(key, "names no entry of the list: \"" + *text + "\"");
}

PhysicsMapPoint MapPixel(const MapObject& object, const MapPoint& p)
{
	// The check has to come before the casts: 65536 would wrap to 0 and move the point to the
	// other side of the map.
	if (p.x < 0 || p.x > 65535 || p.y < 0 || p.y > 65535)
		object.Refuse("point (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") outside 0..65535");
	return {static_cast<std::uint16_t>(p.x), static_cast<std::uint16_t>(p.y)};
}

// Clockwise on the y-down screen, the order Box2D takes (counter-clockwise with y up).
void PutInGameOrder(std::vector<PhysicsMapPoint>& points)
{
	// Shoelace sum. (0,0), (10,0), (10,10) gives 0 + 100 + 0 = 100, positive for clockwise with y
	// down; the reverse order gives -100 and is turned round. The products reach 65535 * 65535,
	// too large for 32 signed bits, hence long long.
	long long twiceArea = 0;
	for (std::size_t i = 0; i < points.size(); ++i)
	{
		const PhysicsMapPoint& a = points[i];
		const PhysicsMapPoint& b = points[(i + 1) % points.size()];
		twiceArea += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
	}
	if (twiceArea < 0)
		std::reverse(points.begin(), points.end());
}

bool IsConvex(const std::vector<PhysicsMapPoint>& points)
{
	std::vector<GroundPolygonCheck::Vertex> v;
	for (const PhysicsMapPoint& p : points)
		v.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
	return GroundPolygonCheck::IsConvex(v.data(), static_cast<int>(v.size()));
}
} // namespace

// Positions must match the indexes GroundKindLists::CategoryOfIndex takes, since ListValue passes
// the index of a matching name to it.
const std::array<const char*, 12>& GroundBuilder::CategoryNames()
{
	// The level editor's names, in the order of its category and line type lists.
	static const std::array<const char*, 12> names = {"Ground",          "Tyre",   "Slide", "Solid",
	                                                  "Slide Down",      "Hurt",   "Cover", "Transfer",
	                                                  "Slide down fast", "Roller", "",      ""};
	return names;
}

const std::array<const char*, 6>& GroundBuilder::LineTypeNames()
{
	static const std::array<const char*, 6> names = {"Wall",       "Path",       "Slope",
	                                                 "Slope_auto", "Slope_manu", "Pure"};
	return names;
}

PhysicsMap GroundBuilder::Build(const pugi::xml_node& layer) const
{
	PhysicsMap map;
	// Header words each polygon asks for beyond the first four.
	std::vector<std::vector<std::pair<int, std::int16_t>>> extraWords;
	for (const pugi::xml_node& node : layer.children("object"))
	{
		const MapObject object(m_map, node);
		const Properties props(m_map, node);
		std::vector<PhysicsMapPoint> points;
		if (object.GetShape() == MapObject::Shape::Rectangle)
		{
			const MapPoint p = object.Position();
			for (const MapPoint& corner : {p, MapPoint{p.x + object.Width(), p.y},
			                               MapPoint{p.x + object.Width(), p.y + object.Height()},
			                               MapPoint{p.x, p.y + object.Height()}})
				points.push_back(MapPixel(object, corner));
		}
		else if (object.GetShape() == MapObject::Shape::Polygon ||
		         object.GetShape() == MapObject::Shape::Polyline)
			for (const MapPoint& p : object.Points())
				points.push_back(MapPixel(object, p));
		else
			object.Refuse("ground is drawn with polygons, rectangles and polylines only");

		if (object.GetShape() == MapObject::Shape::Polyline)
		{
			if (points.size() < 2)
				object.Refuse("a ground line needs two points or more");
			// Checked before the type is read, so a polygon property such as "damage" on a line is
			// refused instead of being dropped silently.
			for (const auto& entry : props.All())
				if (entry.first != "type")
					props.Refuse(entry.first, "is no ground line property (type)");
			map.AddLine(static_cast<std::int16_t>(
			                ListValue(props, "type", LineTypeNames(), GroundKindLists::LineTypeOfIndex, 4)),
			            points);
			// A line has no extra words, but the empty entry keeps extraWords[i] paired with
			// map.objects[i].
			extraWords.emplace_back();
			continue;
		}
		if (points.size() < 3 || points.size() > 8)
			object.Refuse("a ground polygon has 3 to 8 points, not " + std::to_string(points.size()));
		// Done before the convexity check, so a polygon may be drawn either way round in the map
		// and is tested in the order it is stored.
		PutInGameOrder(points);
		if (!IsConvex(points))
			object.Refuse("ground polygon is not convex (or has edges that turn less than 2 degrees)");
		const int category =
		    ListValue(props, "category", CategoryNames(), GroundKindLists::CategoryOfIndex, 2);
		const auto mask = static_cast<std::uint16_t>(props.Integer("mask", 0, 65535).value_or(0));
		const auto damage = static_cast<std::int16_t>(props.Integer("damage", -32768, 32767).value_or(0));
		map.AddPolygon(mask, static_cast<std::int16_t>(category), damage, points);
		std::vector<std::pair<int, std::int16_t>> words;
		for (const auto& [key, value] : props.All())
		{
			if (key == "category" || key == "mask" || key == "damage")
				continue;
			// "word6" gives 6. Indexes below kMinHeaderSize are refused because those words are
			// not set through wordN properties.
			const std::optional<long> word =
			    key.rfind("word", 0) == 0 ? ParseInteger(key.substr(4)) : std::nullopt;
			if (!word || *word < PhysicsMap::kMinHeaderSize || *word > 63)
				props.Refuse(key, "is no ground polygon property (category, mask, damage, word4 .. word63)");
			words.emplace_back(static_cast<int>(*word),
			                   static_cast<std::int16_t>(*props.Integer(key, -32768, 32767)));
			// The size is one past the highest index: word6 needs 7 words. It is shared by the
			// whole map, not kept per polygon.
			map.headerSize = std::max(map.headerSize, static_cast<int>(*word) + 1);
		}
		extraWords.push_back(std::move(words));
	}
	// The final size is known only after the last object, so headers are widened here. If one
	// polygon sets word6, the others also get 7 words, with zeros where nothing was set.
	for (std::size_t i = 0; i < map.objects.size(); ++i)
	{
		map.objects[i].header.resize(static_cast<std::size_t>(map.headerSize), 0);
		for (const auto& [word, value] : extraWords[i])
			map.objects[i].header[static_cast<std::size_t>(word)] = value;
	}
	return map;
}
} // namespace levelc
