#pragma once
// Image entries of packs and resource files: kind 0 holds an encoded image
// (length, bytes); any other kind refers to an earlier kind-0 entry by its
// file offset, so one picture can serve several places.
#include "QPM_Lite/QPMByteReader.h"

#include <cstdint>
#include <span>
#include <vector>

class QPMImageEntry
{
public:
	// Reads the entry at the reader's position into out (the referred
	// entry's bytes for a reference); the reader goes on after the entry.
	// False for a length past the file or the scratch size, or a reference
	// that is not to an earlier kind-0 entry.
	static bool Read(QPMByteReader& in, std::span<const uint8_t> file, std::vector<uint8_t>& out);
	// Steps over the entry with the same checks.
	static bool Skip(QPMByteReader& in, std::span<const uint8_t> file);
};
