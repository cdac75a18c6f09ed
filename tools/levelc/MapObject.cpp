/*
 * Reads one Tiled object node entirely in the constructor, which refuses what it cannot read, so a
 * finished object has passed these checks. It keeps a reference to the source file, which must
 * outlive it.
 */
#include "MapObject.h"

#include "Properties.h"

#include <sstream>

namespace levelc
{
MapObject::MapObject(const SourceFile& source, const pugi::xml_node& node) : m_source(source), m_node(node)
{
	m_class =
	    node.attribute("class") ? node.attribute("class").as_string() : node.attribute("type").as_string();
	m_position = {CoordinateAttribute(source, node, "x"), CoordinateAttribute(source, node, "y")};
	m_width = CoordinateAttribute(source, node, "width", 0);
	m_height = CoordinateAttribute(source, node, "height", 0);
	if (CoordinateAttribute(source, node, "rotation", 0) != 0)
		Refuse("rotated objects are not supported");
	// Child elements settle the shape before the size does; only an unmarked object of 0 by 0
	// becomes a point.
	const pugi::xml_node polygon = node.child("polygon"), polyline = node.child("polyline");
	if (polygon || polyline)
	{
		m_shape = polygon ? Shape::Polygon : Shape::Polyline;
		std::istringstream pairs((polygon ? polygon : polyline).attribute("points").as_string());
		std::string pair;
		while (pairs >> pair)
		{
			const std::size_t comma = pair.find(',');
			const std::optional<long> x = ParseCoordinate(pair.substr(0, comma));
			const std::optional<long> y =
			    comma == std::string::npos ? std::nullopt : ParseCoordinate(pair.substr(comma + 1));
			if (!x || !y)
				Refuse("malformed point \"" + pair + "\"");
			// Tiled stores points relative to the object: "10,-5" on an object at 100,50 becomes
			// 110,45.
			m_points.push_back({m_position.x + *x, m_position.y + *y});
		}
	}
	else if (node.child("point"))
		m_shape = Shape::Point;
	else if (node.child("ellipse") || node.child("text") || node.attribute("gid"))
		m_shape = Shape::Other;
	else if (m_width == 0 && m_height == 0)
		m_shape = Shape::Point;
}
} // namespace levelc
