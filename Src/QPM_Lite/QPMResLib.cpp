/*
 * Checks the whole offset table on opening, so the accessors need only test the index; blobs are
 * views into the caller's bytes, which must outlive them.
 */
#include "QPM_Lite/QPMResLib.h"

#include "QPM_Lite/QPMByteReader.h"

std::optional<QPMResLib> QPMResLib::Open(std::span<const uint8_t> bytes)
{
	QPMByteReader in(bytes);
	const int16_t count = in.I16();
	if (!in.Ok() || count <= 0)
		return std::nullopt;
	// Offsets count from the end of the table: with 3 entries base is 14, and offsets 0, 10, 25
	// give two blobs, 10 bytes at 14 and 15 at 24.
	const size_t base = 2 + 4 * size_t(count);
	QPMResLib lib;
	lib.m_bytes = bytes;
	for (int i = 0; i < count; ++i)
	{
		const int32_t offset = in.I32();
		if (!in.Ok() || offset < 0 || base + size_t(offset) > bytes.size())
			return std::nullopt;
		const size_t pos = base + size_t(offset);
		if (!lib.m_positions.empty() && pos < lib.m_positions.back())
			return std::nullopt;
		lib.m_positions.push_back(pos);
	}
	return lib;
}

size_t QPMResLib::GetSize(int index) const
{
	if (index < 0 || index >= BlobCount())
		return 0;
	return m_positions[size_t(index) + 1] - m_positions[size_t(index)];
}

std::span<const uint8_t> QPMResLib::ReadFile(int index) const
{
	if (index < 0 || index >= BlobCount())
		return {};
	return m_bytes.subspan(m_positions[size_t(index)], GetSize(index));
}
