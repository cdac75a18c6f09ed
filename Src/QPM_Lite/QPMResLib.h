#pragma once
// The catalog's resource container: a count, a table of offsets and the
// blobs between them (blob i runs from offset i to offset i + 1).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QPMResLib
{
public:
	// Null when the count is not positive or an offset lies outside the
	// file or before the one it follows.
	static std::optional<QPMResLib> Open(std::span<const uint8_t> bytes);

	// Number of blobs (the count less one).
	int BlobCount() const { return int(m_positions.size()) - 1; }
	// Size of a blob; 0 for an index with no blob.
	size_t GetSize(int index) const;
	// The blob's bytes; empty for an index with no blob.
	std::span<const uint8_t> ReadFile(int index) const;

private:
	std::span<const uint8_t> m_bytes;
	std::vector<size_t> m_positions; // file positions of the offsets
};
