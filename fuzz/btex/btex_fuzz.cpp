// Reads the input as a BTEX texture file and decodes every PVRTC level with the
// software decoder, as a context without PVRTC would. Input not starting with
// "BTEX" goes straight to the decoder: u16 width-1, u16 height-1 (little-endian),
// one flag byte (bit 0: 2 bits a pixel, bit 1: alpha), then the block data.
#include "FuzzInput.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Keeps a single decode small enough for millions of runs.
constexpr zov::u64 MaxPixels = 1u << 20;

void decode(const uint8_t* blocks, zov::u64 size, zov::u32 w, zov::u32 h, bool twoBits, bool alpha)
{
	if (zov::u64(w) * h > MaxPixels)
		return;
	std::vector<zov::u8> rgba(zov::u64(w) * h * 4);
	zov::video::CPVRTCDecoder::decode(blocks, size, w, h, twoBits, alpha, rgba.data());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size >= 4 && std::memcmp(data, "BTEX", 4) == 0)
	{
		zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.btex");
		zov::video::CBTexFile btex;
		if (btex.read(file) && btex.isCompressed())
			for (zov::u32 i = 0; i < btex.getLevelCount(); ++i)
			{
				const zov::video::CBTexFile::SLevel& level = btex.getLevel(i);
				decode(btex.getLevelData(i), level.Size, level.Width, level.Height,
				       btex.getPixelFormat() == zov::video::CBTexFile::EPF_PVRTC_2, btex.hasAlpha());
			}
		file->drop();
		return 0;
	}
	if (size < 5)
		return 0;
	const zov::u32 w = (data[0] | (data[1] << 8)) + 1u;
	const zov::u32 h = (data[2] | (data[3] << 8)) + 1u;
	decode(data + 5, size - 5, w, h, data[4] & 1, data[4] & 2);
	return 0;
}
