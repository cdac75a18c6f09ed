/*
 * Loads a texture container into one owned byte buffer and describes its mip levels. Both entry
 * points, read from a file and parse from memory, drop the earlier contents and put the bytes
 * through check, the single place that decodes the header and fills the size, format and level
 * fields. The buffer is kept only once check succeeds, so a rejected input leaves the object
 * empty.
 */
#include "video/CBTexFile.h"

#include "core/zovLittleEndian.h"
#include "core/zovMemory.h"
#include "io/IReadFile.h"
#include "os/Printer.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zov::video
{
namespace
{
const u8 Prefix[CBTexFile::PREFIX_SIZE] = {'B', 'T', 'E', 'X', 'p', 'v', 'r', 0};

// Header fields by byte offset.
enum
{
	EH_HEADER_SIZE = 0,
	EH_HEIGHT = 4,
	EH_WIDTH = 8,
	EH_MIPMAP_COUNT = 12,
	EH_FLAGS = 16,
	EH_DATA_SIZE = 20,
	EH_TAG = 44
};

// Levels down to 1x1 for the larger side.
u32 fullChainLength(u32 width, u32 height)
{
	// Halving rounds down, so a 5x3 image goes 5, 2, 1 and gives 3 levels.
	u32 side = std::max(width, height);
	u32 levels = 1;
	while (side > 1)
	{
		side >>= 1;
		++levels;
	}
	return levels;
}
} // namespace

CBTexFile::~CBTexFile()
{
	clear();
}

void CBTexFile::clear()
{
	delete[] File;
	File = nullptr;
	// The entries of Levels stay as they were; a LevelCount of 0 is what marks them as out of use.
	Width = Height = Format = LevelCount = 0;
	Alpha = false;
}

u32 CBTexFile::getFormatBitsPerPixel(u32 format)
{
	switch (format)
	{
	case EPF_ARGB_1555:
	case EPF_RGBA_4444:
	case EPF_RGBA_5551:
	case EPF_RGB_565:
	case EPF_AI_88:
		return 16;
	case EPF_RGBA_8888:
		return 32;
	case EPF_RGB_888:
		return 24;
	case EPF_I_8:
		return 8;
	case EPF_PVRTC_2:
		return 2;
	case EPF_PVRTC_4:
		return 4;
	default:
		return 0;
	}
}

void CBTexFile::getFormatBlock(u32 format, u32& blockWidth, u32& blockHeight, u32& minBlocks)
{
	blockWidth = blockHeight = minBlocks = 1;
	if (format == EPF_PVRTC_2)
	{
		blockWidth = 8;
		blockHeight = 4;
		minBlocks = 2;
	}
	else if (format == EPF_PVRTC_4)
	{
		blockWidth = blockHeight = 4;
		minBlocks = 2;
	}
}

// A 4x4 level in EPF_PVRTC_4 is one block wide but counts as 2x2 blocks of 64 bits, so it takes 32
// bytes. An overflowing size comes back as the largest u64, which cannot fit into the data that
// check compares it with.
u64 CBTexFile::getLevelSize(u32 format, u32 width, u32 height)
{
	const u64 bits = getFormatBitsPerPixel(format);
	u32 bw, bh, minBlocks;
	getFormatBlock(format, bw, bh, minBlocks);
	const u64 across = std::max<u64>(width / bw, minBlocks);
	const u64 down = std::max<u64>(height / bh, minBlocks);
	// Both factors are below 2^32, so their product fits; the bits per block
	// (at most 64) could still overflow it.
	const u64 blocks = across * down;
	const u64 bitsPerBlock = bits * bw * bh;
	if (bitsPerBlock && blocks > std::numeric_limits<u64>::max() / bitsPerBlock)
		return std::numeric_limits<u64>::max();
	return blocks * bitsPerBlock / 8;
}

bool CBTexFile::read(io::IReadFile* file)
{
	clear();
	if (!file)
		return false;
	const char* name = file->getFileName();
	u8 head[DATA_OFFSET];
	if (file->read(head, DATA_OFFSET) != static_cast<int>(DATA_OFFSET) ||
	    std::memcmp(head, Prefix, PREFIX_SIZE) != 0)
	{
		os::Printer::log("Not a BTEX texture file", name, ELL_ERROR);
		return false;
	}
	// The data size must match the file before it is allocated.
	const u32 dataSize = core::readLE32(head + PREFIX_SIZE + EH_DATA_SIZE);
	const long fileSize = file->getSize();
	// The test for a short or failed size comes first, since subtracting DATA_OFFSET from a
	// smaller value would wrap round.
	if (fileSize < static_cast<long>(DATA_OFFSET) ||
	    static_cast<u64>(fileSize) - DATA_OFFSET != static_cast<u64>(dataSize))
	{
		os::Printer::log("BTEX data size does not match the file", name, ELL_ERROR);
		return false;
	}
	u8* bytes = new (EMH_DEFAULT) u8[DATA_OFFSET + static_cast<u64>(dataSize)];
	std::memcpy(bytes, head, DATA_OFFSET);
	if (dataSize != 0 && (dataSize > static_cast<u32>(std::numeric_limits<int>::max()) ||
	                      file->read(bytes + DATA_OFFSET, dataSize) != static_cast<int>(dataSize)))
	{
		delete[] bytes;
		os::Printer::log("BTEX file is shorter than its size", name, ELL_ERROR);
		return false;
	}
	if (!check(bytes, DATA_OFFSET + static_cast<u64>(dataSize)))
	{
		delete[] bytes;
		os::Printer::log("Malformed BTEX texture file", name, ELL_ERROR);
		return false;
	}
	File = bytes;
	return true;
}

bool CBTexFile::parse(const u8* bytes, u64 size)
{
	// The input must not point into this object's own File, because clear frees that before check
	// reads it.
	clear();
	if (!check(bytes, size))
		return false;
	File = new (EMH_DEFAULT) u8[size];
	std::memcpy(File, bytes, size);
	return true;
}

bool CBTexFile::check(const u8* bytes, u64 size)
{
	if (!bytes || size < DATA_OFFSET || std::memcmp(bytes, Prefix, PREFIX_SIZE) != 0)
		return false;
	const u8* header = bytes + PREFIX_SIZE;
	const u64 dataSize = size - DATA_OFFSET;
	if (core::readLE32(header + EH_HEADER_SIZE) != HEADER_SIZE ||
	    std::memcmp(header + EH_TAG, "PVR!", 4) != 0 || core::readLE32(header + EH_DATA_SIZE) != dataSize)
		return false;

	const u32 flags = core::readLE32(header + EH_FLAGS);
	const u32 format = flags & 0xFF;
	const u32 width = core::readLE32(header + EH_WIDTH);
	const u32 height = core::readLE32(header + EH_HEIGHT);
	if (getFormatBitsPerPixel(format) == 0 || width == 0 || height == 0)
		return false;
	// The stored count leaves out the base level. Adding 1 in 64 bits keeps 0xFFFFFFFF from
	// wrapping to 0 and passing the chain test.
	const u64 levelCount = static_cast<u64>(core::readLE32(header + EH_MIPMAP_COUNT)) + 1;
	if (levelCount > fullChainLength(width, height))
		return false;

	SLevel levels[MAX_LEVELS] = {};
	u64 offset = 0;
	u32 w = width;
	u32 h = height;
	u32 blockW, blockH, minBlocks;
	getFormatBlock(format, blockW, blockH, minBlocks);
	// An EPF_PVRTC_4 width of 6 passes, as the minimum of 2 blocks covers 8 pixels, while 10 is
	// refused because 10 / 4 gives 2 blocks and again only 8 pixels.
	for (u32 i = 0; i < levelCount; ++i)
	{
		// Every pixel must lie in the level's block grid, else a decoder reads past its data.
		if (w > std::max(w / blockW, minBlocks) * blockW || h > std::max(h / blockH, minBlocks) * blockH)
			return false;
		// offset stays at or below dataSize, so the subtraction below cannot wrap. As dataSize
		// equals a 32-bit header field, the narrowing casts lose nothing.
		const u64 bytesOfLevel = getLevelSize(format, w, h);
		if (bytesOfLevel > dataSize - offset)
			return false;
		levels[i] = {w, h, static_cast<u32>(offset), static_cast<u32>(bytesOfLevel)};
		offset += bytesOfLevel;
		w = std::max<u32>(w / 2, 1);
		h = std::max<u32>(h / 2, 1);
	}

	// Members are written only after the whole chain has passed, so a failure above leaves the
	// cleared state.
	Width = width;
	Height = height;
	Format = format;
	Alpha = (flags & ALPHA_FLAG) != 0;
	LevelCount = static_cast<u32>(levelCount);
	std::copy(levels, levels + levelCount, Levels);
	return true;
}
} // namespace zov::video
