#pragma once
// A level's physics map as bytes and as a list of objects: convex ground
// polygons and polylines, each with its header words. Reads and checks the
// file's bytes and writes them back; the level compiler and the editor share
// the writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PhysicsMapPoint
{
	std::uint16_t x = 0;
	std::uint16_t y = 0;
};

struct PhysicsMapObject
{
	// Header words 0 .. H-1: polygon: direction mask, kind 1, category, damage,
	// further words; line: 0, kind 0, line type, 0 ...
	std::vector<std::int16_t> header;
	// Polygon vertices (clockwise on the y-down screen) or line points in walking order.
	std::vector<PhysicsMapPoint> points;
	bool isLine = false;
};

class PhysicsMap
{
public:
	// The level's reader (a line is an object whose word 1 is 0, polygons up
	// to 8 vertices) or the editor's (a polygon is an object whose word 1 is
	// 1, up to 7 vertices).
	enum class Reader
	{
		Level,
		Editor
	};

	static constexpr int kMinHeaderSize = 4;

	// False with reason set for bytes that are not a whole map: counts
	// beyond the bytes left, fewer than 4 header words, a polygon outside
	// 3..8 vertices (3..7 for the editor).
	bool Read(const std::uint8_t* data, std::size_t size, Reader reader, std::string& reason);
	std::vector<std::uint8_t> Write() const;

	// Builders for tools and tests; the header gets headerSize words.
	void AddPolygon(std::uint16_t dirMask, std::int16_t category, std::int16_t damage,
	                const std::vector<PhysicsMapPoint>& vertices);
	void AddLine(std::int16_t type, const std::vector<PhysicsMapPoint>& points);

	int headerSize = kMinHeaderSize;
	std::vector<PhysicsMapObject> objects;
};
