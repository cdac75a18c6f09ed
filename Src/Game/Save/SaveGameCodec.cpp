/*
 * Turns a progress record into the bytes of version 1 and back. Encode writes a fixed field order
 * that Decode must follow exactly, with counts ahead of the lists. Decode works on a copy and
 * replaces the caller's record only when every field was read.
 */
#include "Game/Save/SaveGameCodec.h"

#include <cstdint>
#include <cstring>

namespace
{
void PutU8(std::vector<unsigned char>& out, unsigned v)
{
	out.push_back(static_cast<unsigned char>(v & 0xFF));
}

// The unsigned cast keeps the shifts well defined for negative values; 300 comes out as 2C 01 00
// 00.
void PutI32(std::vector<unsigned char>& out, std::int32_t v)
{
	const auto u = static_cast<std::uint32_t>(v);
	for (int i = 0; i < 4; ++i)
		out.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xFF));
}

// Checked little-endian reads: a field that runs past the end fails the reader.
class Reader
{
public:
	Reader(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}
	bool U8(unsigned& v)
	{
		// m_pos never passes m_size, so the unsigned subtraction cannot wrap.
		if (m_size - m_pos < 1)
			return false;
		v = m_data[m_pos++];
		return true;
	}
	bool I32(std::int32_t& v)
	{
		if (m_size - m_pos < 4)
			return false;
		std::uint32_t u = 0;
		for (int i = 0; i < 4; ++i)
			u |= static_cast<std::uint32_t>(m_data[m_pos + i]) << (8 * i);
		m_pos += 4;
		v = static_cast<std::int32_t>(u);
		return true;
	}
	std::size_t Left() const { return m_size - m_pos; }

private:
	const unsigned char* m_data;
	std::size_t m_size;
	std::size_t m_pos = 0;
};

// count int32 entries into the front of values; the rest are read and dropped.
bool ReadInts(Reader& in, std::size_t count, std::vector<int>& values)
{
	// Dividing instead of multiplying rules out overflow: 11 bytes left hold 2 whole entries, so a
	// count of 3 fails. With this checked up front, the reads below cannot fail.
	if (in.Left() / 4 < count)
		return false;
	for (std::size_t i = 0; i < count; ++i)
	{
		std::int32_t v = 0;
		in.I32(v);
		if (i < values.size())
			values[i] = v;
	}
	return true;
}
} // namespace

bool SaveGameCodec::Encode(const SAVEDATA& r, std::vector<unsigned char>& out)
{
	out.clear();
	const std::size_t mains = r.bestScores.size();
	const std::size_t levels = r.bestTimes.size();
	const std::size_t pairs = r.oneUpsCollected.size();
	// Each of these counts is stored in one byte.
	if (mains > 255 || levels > 255)
		return false;
	// The fixed part is 36 bytes: 6 leading bytes, 2 integers, the count of scores, 1 integer, the
	// count of times, 3 reserved integers and the count of pairs, or 6 + 8 + 1 + 4 + 1 + 12 + 4.
	out.reserve(36 + 4 * mains + 8 * levels + 8 * pairs);
	PutU8(out, 1);
	PutU8(out, static_cast<unsigned>(r.highestMainLevel));
	PutU8(out, static_cast<unsigned>(r.curMainLevel));
	PutU8(out, static_cast<unsigned>(r.difficulty));
	PutU8(out, r.wormCansCollect);
	PutU8(out, 1);
	PutI32(out, r.achievement.counters[0]);
	PutI32(out, r.reservedInt);
	PutU8(out, static_cast<unsigned>(mains));
	for (int v : r.bestScores)
		PutI32(out, v);
	// Stored as an integer, so a fraction is lost: 2.75 comes back as 2.
	PutI32(out, static_cast<std::int32_t>(r.reservedFloat));
	PutU8(out, static_cast<unsigned>(levels));
	for (int v : r.bestTimes)
		PutI32(out, v);
	for (std::size_t i = 0; i < levels; ++i)
		PutI32(out, i < r.lastTimes.size() ? r.lastTimes[i] : 0);
	for (std::uint16_t v : r.reserved16)
		PutI32(out, v);
	PutI32(out, static_cast<std::int32_t>(pairs));
	for (std::size_t i = 0; i < pairs; ++i)
	{
		PutI32(out, r.oneUpsCollected[i]);
		PutI32(out, i < r.oneUpsAvailable.size() ? r.oneUpsAvailable[i] : 0);
	}
	return true;
}

bool SaveGameCodec::Decode(const unsigned char* data, std::size_t size, int mainLevelCount, SAVEDATA& record)
{
	if (!data)
		return false;
	Reader in(data, size);
	// Copying the record keeps what the file does not hold, such as the options, and the lengths
	// of the lists.
	SAVEDATA r = record;
	unsigned version = 0, highest = 0, current = 0, difficulty = 0, cans = 0, counters = 0;
	if (!in.U8(version) || version != 1)
		return false;
	if (!in.U8(highest) || !in.U8(current) || !in.U8(difficulty) || !in.U8(cans) || !in.U8(counters))
		return false;
	const int lastMain = mainLevelCount > 0 ? mainLevelCount - 1 : 0;
	// A level beyond the table is pulled back to the last one: with 20 main levels, a stored 25
	// becomes 19.
	r.highestMainLevel = static_cast<int>(highest) >= mainLevelCount ? lastMain : static_cast<int>(highest);
	r.curMainLevel = static_cast<int>(current) >= mainLevelCount ? lastMain : static_cast<int>(current);
	r.difficulty = difficulty <= 3 ? static_cast<int>(difficulty) : 1;
	r.wormCansCollect = static_cast<std::uint8_t>(cans);
	std::vector<int> firstCounter(1, 0);
	if (!ReadInts(in, counters, firstCounter))
		return false;
	if (counters > 0)
		r.achievement.counters[0] = firstCounter[0];
	std::int32_t reserved = 0;
	if (!in.I32(reserved))
		return false;
	r.reservedInt = reserved;
	unsigned mains = 0;
	if (!in.U8(mains) || !ReadInts(in, mains, r.bestScores))
		return false;
	std::int32_t reservedFloat = 0;
	if (!in.I32(reservedFloat))
		return false;
	r.reservedFloat = static_cast<float>(reservedFloat);
	unsigned levels = 0;
	if (!in.U8(levels) || !ReadInts(in, levels, r.bestTimes) || !ReadInts(in, levels, r.lastTimes))
		return false;
	for (std::uint16_t& v : r.reserved16)
	{
		std::int32_t value = 0;
		if (!in.I32(value))
			return false;
		v = static_cast<std::uint16_t>(value);
	}
	std::int32_t pairs = 0;
	// Each pair takes 8 bytes, so 20 bytes left allow at most 2. The negative test comes first
	// because the cast would turn -1 into a huge count.
	if (!in.I32(pairs) || pairs < 0 || in.Left() / 8 < static_cast<std::uint32_t>(pairs))
		return false;
	for (std::int32_t i = 0; i < pairs; ++i)
	{
		std::int32_t collected = 0, available = 0;
		in.I32(collected);
		in.I32(available);
		const auto at = static_cast<std::size_t>(i);
		if (at < r.oneUpsCollected.size())
			r.oneUpsCollected[at] = collected;
		if (at < r.oneUpsAvailable.size())
			r.oneUpsAvailable[at] = available;
	}
	record = std::move(r);
	return true;
}
