#pragma once

// Builds BTEX texture files and PVRTC blocks in memory for the texture tests.
#include "zov.h"

#include <cstring>
#include <string>
#include <vector>

namespace zov::test
{
// Fields of a BTEX file; the defaults describe a valid file once `data` is set.
struct BTexImage
{
	std::string prefix = std::string("BTEXpvr\0", 8);
	u32 headerSize = 52;
	u32 width = 1;
	u32 height = 1;
	u32 mipMapCount = 0;
	u32 flags = video::CBTexFile::EPF_RGBA_8888;
	// Bits per pixel written in the header (informational only).
	u32 bitsPerPixel = 32;
	std::string tag = "PVR!";
	std::vector<u8> data;
	// Added to the data size field (to write a wrong one).
	s64 dataSizeError = 0;
};

inline void putU32(std::string& out, std::size_t at, u32 v)
{
	for (int i = 0; i < 4; ++i)
		out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::string buildBTex(const BTexImage& fixture)
{
	std::string out = fixture.prefix;
	out.resize(8, '\0');
	const std::size_t h = out.size();
	out.resize(h + 52, '\0');
	putU32(out, h + 0, fixture.headerSize);
	putU32(out, h + 4, fixture.height);
	putU32(out, h + 8, fixture.width);
	putU32(out, h + 12, fixture.mipMapCount);
	putU32(out, h + 16, fixture.flags);
	putU32(out, h + 20, static_cast<u32>(static_cast<s64>(fixture.data.size()) + fixture.dataSizeError));
	putU32(out, h + 24, fixture.bitsPerPixel);
	std::memcpy(&out[h + 44], fixture.tag.data(), std::min<std::size_t>(4, fixture.tag.size()));
	out.append(fixture.data.begin(), fixture.data.end());
	return out;
}

// One PVRTC block: 32 bits of modulation, then the colour word (both little-endian).
inline void putBlock(std::vector<u8>& out, std::size_t index, u32 modulation, u32 colours)
{
	out.resize(std::max(out.size(), (index + 1) * 8));
	for (int i = 0; i < 4; ++i)
	{
		out[index * 8 + i] = static_cast<u8>(modulation >> (8 * i));
		out[index * 8 + 4 + i] = static_cast<u8>(colours >> (8 * i));
	}
}

// Opaque colour words from 5-bit channels (colour A keeps 4 bits of blue).
inline u32 opaqueA(u32 r5, u32 g5, u32 b4)
{
	return 0x8000 | (r5 << 10) | (g5 << 5) | (b4 << 1);
}
inline u32 opaqueB(u32 r5, u32 g5, u32 b5)
{
	return (0x8000u | (r5 << 10) | (g5 << 5) | b5) << 16;
}
// Translucent colour words: 3-bit alpha, 4-bit channels (colour A keeps 3 bits of blue).
inline u32 translucentA(u32 a3, u32 r4, u32 g4, u32 b3)
{
	return (a3 << 12) | (r4 << 8) | (g4 << 4) | (b3 << 1);
}
inline u32 translucentB(u32 a3, u32 r4, u32 g4, u32 b4)
{
	return ((a3 << 12) | (r4 << 8) | (g4 << 4) | b4) << 16;
}

// A PVRTC texture whose every block is the same.
inline std::vector<u8> uniformPvrtc(u32 width, u32 height, bool twoBits, u32 modulation, u32 colours)
{
	std::vector<u8> out;
	const u64 blocks = video::CPVRTCDecoder::getDataSize(width, height, twoBits) / 8;
	for (u64 i = 0; i < blocks; ++i)
		putBlock(out, i, modulation, colours);
	return out;
}
} // namespace zov::test
