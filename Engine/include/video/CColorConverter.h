#pragma once

// Row and pixel converters between the colour formats of images, image readers and the
// image writer. Counts are pixels; with `flip` the rows are written bottom-up, and
// `linepad` bytes are skipped after every source row unless a function says otherwise.
#include "core/zovTypes.h"
#include "video/EColorFormat.h"

namespace zov::video
{
class CColorConverter
{
public:
	// 1 bit a pixel, most significant first, rows on whole bytes: set bits 0xFFFF, clear 0x8000.
	static void convert1BitTo16Bit(const u8* in, u16* out, s32 width, s32 height, s32 linepad = 0,
	                               bool flip = false);
	// Palette entries are A8R8G8B8 words; the result is opaque A1R5G5B5.
	static void convert4BitTo16Bit(const u8* in, u16* out, s32 width, s32 height, const u32* palette,
	                               s32 linepad = 0, bool flip = false);
	static void convert8BitTo16Bit(const u8* in, u16* out, s32 width, s32 height, const u32* palette,
	                               s32 linepad = 0, bool flip = false);
	// Source rows are width x 2 bytes plus linepad rounded down to an even count.
	static void convert16BitTo16Bit(const u16* in, u16* out, s32 width, s32 height, s32 linepad = 0,
	                                bool flip = false);
	// With `bgr` the first and third byte of every pixel are exchanged. One row may be
	// converted in place (in == out).
	static void convert24BitTo24Bit(const u8* in, u8* out, s32 width, s32 height, s32 linepad = 0,
	                                bool flip = false, bool bgr = false);
	// Here linepad counts 32-bit words.
	static void convert32BitTo32Bit(const u32* in, u32* out, s32 width, s32 height, s32 linepad = 0,
	                                bool flip = false);

	// Single runs of `count` pixels; the R8G8B8 results are the bytes red, green, blue.
	static void convert_A1R5G5B5toR8G8B8(const void* in, s32 count, void* out);
	static void convert_A1R5G5B5toA8R8G8B8(const void* in, s32 count, void* out);
	static void convert_A1R5G5B5toA1R5G5B5(const void* in, s32 count, void* out);
	static void convert_A1R5G5B5toR5G6B5(const void* in, s32 count, void* out);

	static void convert_A8R8G8B8toR8G8B8(const void* in, s32 count, void* out);
	static void convert_A8R8G8B8toB8G8R8(const void* in, s32 count, void* out);
	static void convert_A8R8G8B8toA8R8G8B8(const void* in, s32 count, void* out);
	static void convert_A8R8G8B8toA1R5G5B5(const void* in, s32 count, void* out);
	static void convert_A8R8G8B8toR5G6B5(const void* in, s32 count, void* out);
	static void convert_A8R8G8B8toR8G8B8A8(const void* in, s32 count, void* out);

	static void convert_R8G8B8toR8G8B8(const void* in, s32 count, void* out);
	static void convert_R8G8B8toA8R8G8B8(const void* in, s32 count, void* out);
	static void convert_R8G8B8toA1R5G5B5(const void* in, s32 count, void* out);
	static void convert_R8G8B8toR5G6B5(const void* in, s32 count, void* out);

	static void convert_R5G6B5toR5G6B5(const void* in, s32 count, void* out);
	static void convert_R5G6B5toR8G8B8(const void* in, s32 count, void* out);
	static void convert_R5G6B5toA8R8G8B8(const void* in, s32 count, void* out);
	static void convert_R5G6B5toA1R5G5B5(const void* in, s32 count, void* out);

	// `count` pixels from one format to another; a pair without a converter writes nothing.
	static void convert_viaFormat(const void* in, ECOLOR_FORMAT inFormat, s32 count, void* out,
	                              ECOLOR_FORMAT outFormat);
};
} // namespace zov::video
