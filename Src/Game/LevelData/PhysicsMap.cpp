/*
 * Converts a physics map between 16-bit little-endian words and a list of polygons and lines. The
 * file starts with the object count and the header width; each object then has that many header
 * words, a point count and its points. Reading checks the bytes left before each group of words
 * and applies the limits of the chosen reader. Header word 1 separates polygons from lines, and
 * the two Add methods set it so that both readers agree.
 */
#include "Game/LevelData/PhysicsMap.h"

namespace
{
constexpr int kMinPolygonVertices = 3;
constexpr int kMaxPolygonVertices = 8;
constexpr int kMaxEditorPolygonVertices = 7;

// Little-endian 16-bit words over a byte range that never reads past its end.
class WordReader
{
public:
	WordReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
	std::size_t Left() const { return m_size - m_pos; }
	// Does no bounds check of its own: at least two bytes must be left, which callers establish
	// through Left().
	std::uint16_t Word()
	{
		// The low byte comes first: bytes 34 12 give 0x1234.
		const std::uint16_t w = static_cast<std::uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
		m_pos += 2;
		return w;
	}

private:
	const std::uint8_t* m_data;
	std::size_t m_size;
	std::size_t m_pos = 0;
};

void PutWord(std::vector<std::uint8_t>& out, std::uint16_t w)
{
	out.push_back(static_cast<std::uint8_t>(w & 0xFF));
	out.push_back(static_cast<std::uint8_t>(w >> 8));
}
} // namespace

bool PhysicsMap::Read(const std::uint8_t* data, std::size_t size, Reader reader, std::string& reason)
{
	// Old objects go even if the read then fails; after a later failure the objects read so far
	// and the new header size remain.
	objects.clear();
	if (!data || size < 4)
	{
		reason = "shorter than the map header";
		return false;
	}
	WordReader in(data, size);
	// The word is signed, so 0xFFFF is -1 and is refused below rather than taken as 65535 objects.
	const int count = static_cast<std::int16_t>(in.Word());
	headerSize = static_cast<std::int16_t>(in.Word());
	if (count < 0)
	{
		reason = "negative object count " + std::to_string(count);
		return false;
	}
	// The minimum width is what makes the access to header word 1 below valid.
	if (headerSize < kMinHeaderSize)
	{
		reason = "header of " + std::to_string(headerSize) + " words per object (at least 4)";
		return false;
	}
	const int maxVertices = reader == Reader::Editor ? kMaxEditorPolygonVertices : kMaxPolygonVertices;
	for (int i = 0; i < count; ++i)
	{
		// Covers the header words and the point count after them: a 4-word header needs 10 bytes.
		if (in.Left() < 2u * static_cast<std::size_t>(headerSize) + 2u)
		{
			reason = "object " + std::to_string(i) + " of " + std::to_string(count) + " is cut short";
			return false;
		}
		PhysicsMapObject obj;
		obj.header.resize(static_cast<std::size_t>(headerSize));
		for (std::int16_t& w : obj.header)
			w = static_cast<std::int16_t>(in.Word());
		// The readers differ on values other than 0 and 1: with a 2 the editor sees a line, the
		// other reader a polygon.
		obj.isLine = reader == Reader::Editor ? obj.header[1] != 1 : obj.header[1] == 0;
		const int points = static_cast<std::int16_t>(in.Word());
		// Each point is two words, 4 bytes. The sign is tested first, as a negative count would
		// convert to a huge unsigned size.
		if (points < 0 || in.Left() < 4u * static_cast<std::size_t>(points))
		{
			reason = "object " + std::to_string(i) + " claims " + std::to_string(points) + " points";
			return false;
		}
		// Only polygons have vertex limits; a line may have any count that fits, even zero.
		if (!obj.isLine && (points < kMinPolygonVertices || points > maxVertices))
		{
			reason = "polygon " + std::to_string(i) + " has " + std::to_string(points) + " vertices";
			return false;
		}
		obj.points.resize(static_cast<std::size_t>(points));
		for (PhysicsMapPoint& p : obj.points)
		{
			p.x = in.Word();
			p.y = in.Word();
		}
		objects.push_back(std::move(obj));
	}
	return true;
}

std::vector<std::uint8_t> PhysicsMap::Write() const
{
	std::vector<std::uint8_t> out;
	PutWord(out, static_cast<std::uint16_t>(objects.size()));
	PutWord(out, static_cast<std::uint16_t>(headerSize));
	for (const PhysicsMapObject& obj : objects)
	{
		// Every object must take exactly the width the file header states, so a shorter header is
		// padded with zeros and a longer one is cut.
		for (int j = 0; j < headerSize; ++j)
			PutWord(out,
			        static_cast<std::uint16_t>(j < static_cast<int>(obj.header.size()) ? obj.header[j] : 0));
		PutWord(out, static_cast<std::uint16_t>(obj.points.size()));
		for (const PhysicsMapPoint& p : obj.points)
		{
			PutWord(out, p.x);
			PutWord(out, p.y);
		}
	}
	return out;
}

void PhysicsMap::AddPolygon(std::uint16_t dirMask, std::int16_t category, std::int16_t damage,
                            const std::vector<PhysicsMapPoint>& vertices)
{
	PhysicsMapObject obj;
	// At least the minimum width, so the four assignments below stay in range even when the map's
	// header size is smaller. Further words stay 0.
	obj.header.assign(static_cast<std::size_t>(headerSize < kMinHeaderSize ? kMinHeaderSize : headerSize), 0);
	obj.header[0] = static_cast<std::int16_t>(dirMask);
	obj.header[1] = 1;
	obj.header[2] = category;
	obj.header[3] = damage;
	// The vertex count is not checked here, but Read accepts only 3 to 8, or 3 to 7 for the
	// editor.
	obj.points = vertices;
	objects.push_back(std::move(obj));
}

void PhysicsMap::AddLine(std::int16_t type, const std::vector<PhysicsMapPoint>& points)
{
	PhysicsMapObject obj;
	obj.header.assign(static_cast<std::size_t>(headerSize < kMinHeaderSize ? kMinHeaderSize : headerSize), 0);
	// Word 1 keeps the 0 from the fill, which both readers take as a line.
	obj.header[2] = type;
	obj.points = points;
	obj.isLine = true;
	objects.push_back(std::move(obj));
}
