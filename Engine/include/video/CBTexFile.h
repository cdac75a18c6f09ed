#pragma once

// The native texture file (BTEX): the prefix "BTEX" "pvr\0", a 52-byte legacy
// PowerVR header and the mip-map levels, largest first. Reading checks the whole
// file before anything is handed on: every level's size comes from its pixel
// format (never from the header's bits per pixel), in 64-bit arithmetic, and must
// lie inside the data, so an upload never reads past the buffer.
#include "core/zovTypes.h"

namespace zov::io
{
class IReadFile;
} // namespace zov::io

namespace zov::video
{
class CBTexFile
{
public:
	// Pixel formats of the header's low byte that the file may hold.
	enum E_PIXEL_FORMAT : u32
	{
		EPF_ARGB_1555 = 0x01,
		EPF_RGBA_4444 = 0x10,
		EPF_RGBA_5551 = 0x11,
		EPF_RGBA_8888 = 0x12,
		EPF_RGB_565 = 0x13,
		EPF_RGB_888 = 0x15,
		EPF_I_8 = 0x16,
		EPF_AI_88 = 0x17,
		EPF_PVRTC_2 = 0x18,
		EPF_PVRTC_4 = 0x19
	};

	// Header flag: the PVRTC data carries alpha.
	static constexpr u32 ALPHA_FLAG = 0x8000;
	static constexpr u32 PREFIX_SIZE = 8;
	static constexpr u32 HEADER_SIZE = 52;
	static constexpr u32 DATA_OFFSET = PREFIX_SIZE + HEADER_SIZE;

	// One mip-map level: its size in pixels and where its bytes lie in getData().
	struct SLevel
	{
		u32 Width;
		u32 Height;
		u32 Offset;
		u32 Size;
	};

	CBTexFile() = default;
	~CBTexFile();
	CBTexFile(const CBTexFile&) = delete;
	CBTexFile& operator=(const CBTexFile&) = delete;

	// Reads the whole file from its start. False for a malformed or short file;
	// nothing is kept then.
	bool read(io::IReadFile* file);
	// The same from a whole file in memory (the bytes are copied).
	bool parse(const u8* bytes, u64 size);

	u32 getWidth() const { return Width; }
	u32 getHeight() const { return Height; }
	// The header's low format byte (an E_PIXEL_FORMAT once read).
	u32 getPixelFormat() const { return Format; }
	bool hasAlpha() const { return Alpha; }
	bool isCompressed() const { return Format == EPF_PVRTC_2 || Format == EPF_PVRTC_4; }
	u32 getLevelCount() const { return LevelCount; }
	const SLevel& getLevel(u32 index) const { return Levels[index]; }
	// The level data (the bytes after the header); null until a file was read.
	const u8* getData() const { return File ? File + DATA_OFFSET : nullptr; }
	const u8* getLevelData(u32 index) const { return getData() + Levels[index].Offset; }

	// Bits per pixel of a format, 0 for formats the file may not hold.
	static u32 getFormatBitsPerPixel(u32 format);
	// Block size and the fewest blocks a level side takes (PVRTC levels never
	// shrink below two blocks a side).
	static void getFormatBlock(u32 format, u32& blockWidth, u32& blockHeight, u32& minBlocks);
	// Bytes of one level of a format; 64-bit so no header value can wrap it.
	static u64 getLevelSize(u32 format, u32 width, u32 height);

private:
	void clear();
	// Checks a whole file and takes its fields; keeps no bytes.
	bool check(const u8* bytes, u64 size);

	// A level is never smaller than one 1x1 pixel, so no valid file needs more
	// than this many (a 2^31 side halves 32 times).
	static constexpr u32 MAX_LEVELS = 32;

	// The whole file as read.
	u8* File = nullptr;
	u32 Width = 0;
	u32 Height = 0;
	u32 Format = 0;
	bool Alpha = false;
	u32 LevelCount = 0;
	SLevel Levels[MAX_LEVELS] = {};
};
} // namespace zov::video
