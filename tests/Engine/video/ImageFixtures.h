#pragma once

// Builders of small image files for the reader tests: PNG and JPEG through the
// libraries' own writers, TGA and BMP byte by byte.
#include "zov.h"

#include <vector>

namespace zov::test
{
using Bytes = std::vector<u8>;

struct PngImage
{
	u32 width = 1;
	u32 height = 1;
	int colorType = 2; // PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
	int bitDepth = 8;
	bool interlaced = false;
	Bytes rows;         // packed rows as PNG stores them, top row first, no filter bytes
	Bytes palette;      // red, green, blue per entry
	Bytes transparency; // tRNS chunk content
};
Bytes encodePng(const PngImage& fixture);

// Grey (1 component) or RGB (3) pixels, top row first.
Bytes encodeJpeg(u32 width, u32 height, int components, const Bytes& pixels, int quality = 100,
                 bool progressive = false, bool jfifHeader = true);

struct TgaImage
{
	u8 imageType = 2;
	u8 pixelDepth = 24;
	u16 width = 1;
	u16 height = 1;
	u8 descriptor = 0;
	Bytes id;
	u8 colorMapType = 0;
	u16 colorMapLength = 0;
	u8 colorMapEntrySize = 0;
	Bytes data; // pixel or packet bytes after the header, id and colour map
	bool footer = false;
};
Bytes buildTga(const TgaImage& fixture);

struct BmpImage
{
	s32 width = 1;
	s32 height = 1;
	u16 bpp = 24;
	u32 compression = 0;
	u32 headerSize = 40;
	std::vector<u32> palette; // A8R8G8B8 words, stored blue, green, red, unused
	Bytes data;
	// Header values written as given instead of computed, when set.
	bool keepDataSize = false;
	u32 dataSize = 0;
	bool keepDataOffset = false;
	u32 dataOffset = 0;
};
Bytes buildBmp(const BmpImage& fixture);

// Little-endian field access for patching built files.
u32 readLE32(const Bytes& b, size_t at);
void writeLE32(Bytes& b, size_t at, u32 value);
void writeLE16(Bytes& b, size_t at, u16 value);
} // namespace zov::test
