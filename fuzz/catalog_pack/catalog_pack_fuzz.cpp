// Reads the input as the bundle's "textures" file: the pack index, every
// pack it lists, and the input itself as one game's own pack file.
#include "QPM_Lite/QPMPack.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::span<const uint8_t> bytes(data, size);
	if (const auto index = QPMPack::ReadIndex(bytes))
		for (const QPMPackIndexEntry& e : *index)
		{
			if (e.offset >= size)
				std::abort();
			QPMPack::Read(bytes, e.offset, true);
			QPMPack::ReadScreenshot(bytes, e.offset);
		}
	QPMPack::Read(bytes, 0, true);
	QPMPack::Read(bytes, 0, false);
	return 0;
}
