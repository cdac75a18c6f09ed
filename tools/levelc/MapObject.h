#pragma once
// One object of an object layer as the compiler reads it: its class, its
// position and shape in whole map pixels.
#include "SourceFile.h"

#include <string>
#include <vector>

namespace levelc
{
struct MapPoint
{
	long x = 0, y = 0;
};

class MapObject
{
public:
	enum class Shape
	{
		Rectangle,
		Point,
		Polygon,
		Polyline,
		Other
	};

	// Rotated objects are refused: nothing in the level files can turn.
	MapObject(const SourceFile& source, const pugi::xml_node& node);

	// Tiled writes the class as "type" (up to 1.8) or "class" (from 1.9).
	const std::string& ClassName() const { return m_class; }
	Shape GetShape() const { return m_shape; }
	MapPoint Position() const { return m_position; }
	long Width() const { return m_width; }
	long Height() const { return m_height; }
	// The points of a polygon or polyline in map pixels.
	const std::vector<MapPoint>& Points() const { return m_points; }
	const pugi::xml_node& Node() const { return m_node; }
	[[noreturn]] void Refuse(const std::string& reason) const { m_source.Refuse(m_node, reason); }

private:
	const SourceFile& m_source;
	pugi::xml_node m_node;
	std::string m_class;
	Shape m_shape = Shape::Rectangle;
	MapPoint m_position;
	long m_width = 0, m_height = 0;
	std::vector<MapPoint> m_points;
};
} // namespace levelc
