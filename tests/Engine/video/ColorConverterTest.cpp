/*
 * Feeds small hand-made pixel rows to CColorConverter and compares the exact output. The row
 * converters are checked for padding, vertical flip and channel order, and convert_viaFormat is
 * run over a table of format pairs. Guard bytes and prefilled output show writes past the end and
 * pairs that write nothing.
 */
#include "zov.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace zov;
using namespace zov::video;

// A set bit gives 0xFFFF and a clear one 0x8000, so 0xA0 (bits 101) reads as white, black, white.
// Palette colours are cut to 5 bits a channel with the alpha bit set: 0x80 becomes 16, so 0x808080
// turns into 0xC210 although its alpha byte is 0. Flipping reverses the order of the rows, not the
// pixels in them.
TEST(ColorConverter, IndexedRowsSkipPaddingAndFlip)
{
	// 1 bit: 3 pixels a row, each row on a whole byte plus one pad byte.
	const u8 bits[] = {0xA0, 0xEE, 0x40, 0xEE};
	std::vector<u16> out(6);
	CColorConverter::convert1BitTo16Bit(bits, out.data(), 3, 2, 1, false);
	EXPECT_EQ(out, (std::vector<u16>{0xFFFF, 0x8000, 0xFFFF, 0x8000, 0xFFFF, 0x8000}));
	CColorConverter::convert1BitTo16Bit(bits, out.data(), 3, 2, 1, true);
	EXPECT_EQ(out, (std::vector<u16>{0x8000, 0xFFFF, 0x8000, 0xFFFF, 0x8000, 0xFFFF}));

	const u32 palette[16] = {0x00000000, 0x00FF0000, 0x0000FF00, 0x000000FF, 0x00808080};
	// 4 bit: 3 pixels in 2 bytes, high nibble first, then 2 pad bytes.
	const u8 nibbles[] = {0x12, 0x30, 0xEE, 0xEE, 0x40, 0x00, 0xEE, 0xEE};
	CColorConverter::convert4BitTo16Bit(nibbles, out.data(), 3, 2, palette, 2, true);
	EXPECT_EQ(out, (std::vector<u16>{0xC210, 0x8000, 0x8000, 0xFC00, 0x83E0, 0x801F}));

	const u8 indices[] = {1, 2, 0xEE, 3, 4, 0xEE};
	std::vector<u16> two(4);
	CColorConverter::convert8BitTo16Bit(indices, two.data(), 2, 2, palette, 1, false);
	EXPECT_EQ(two, (std::vector<u16>{0xFC00, 0x83E0, 0x801F, 0xC210}));
}

// The unit of the line padding depends on the converter: bytes for 16 and 24 bit, 32-bit words for
// 32 bit. A wrong unit would let the 0xEE filler into the output.
TEST(ColorConverter, DirectRowsCopyFlipAndSwap)
{
	// 16 bit: linepad 3 bytes counts as one 16-bit word.
	const u16 words[] = {1, 2, 0xEEEE, 3, 4, 0xEEEE};
	std::vector<u16> out16(4);
	CColorConverter::convert16BitTo16Bit(words, out16.data(), 2, 2, 3, true);
	EXPECT_EQ(out16, (std::vector<u16>{3, 4, 1, 2}));

	const u8 bgr[] = {1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 7, 8, 9, 10, 11, 12, 0xEE, 0xEE};
	std::vector<u8> out24(12);
	CColorConverter::convert24BitTo24Bit(bgr, out24.data(), 2, 2, 2, true, true);
	EXPECT_EQ(out24, (std::vector<u8>{9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}));
	CColorConverter::convert24BitTo24Bit(bgr, out24.data(), 2, 2, 2, false, false);
	EXPECT_EQ(out24, (std::vector<u8>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

	// 32 bit: linepad counts 32-bit words.
	const u32 dwords[] = {1, 0xEE, 2, 0xEE};
	std::vector<u32> out32(2);
	CColorConverter::convert32BitTo32Bit(dwords, out32.data(), 1, 2, 1, true);
	EXPECT_EQ(out32, (std::vector<u32>{2, 1}));
}

TEST(ColorConverter, ByteSwapOfLongRowsInPlaceAndOut)
{
	// 16-, 8- and 1-pixel steps all take part in a row of 29 pixels.
	for (s32 width : {1, 7, 8, 16, 29, 61})
	{
		SCOPED_TRACE(width);
		std::vector<u8> in(width * 3), expected(width * 3);
		// Since 7 is odd, the values do not repeat within 256 bytes, and the longest row has 183.
		// A byte moved to a wrong place therefore shows.
		for (s32 i = 0; i < width * 3; ++i)
			in[i] = static_cast<u8>(i * 7 + 1);
		for (s32 p = 0; p < width; ++p)
		{
			expected[p * 3] = in[p * 3 + 2];
			expected[p * 3 + 1] = in[p * 3 + 1];
			expected[p * 3 + 2] = in[p * 3];
		}
		// One byte more than the row needs, to catch a wide step that writes past the last pixel.
		std::vector<u8> out(width * 3 + 1, 0xEE);
		CColorConverter::convert24BitTo24Bit(in.data(), out.data(), width, 1, 0, false, true);
		EXPECT_EQ(std::vector<u8>(out.begin(), out.end() - 1), expected);
		EXPECT_EQ(out.back(), 0xEE);
		// Source and target are the same row here, so each step has to read its pixels before it
		// stores them.
		CColorConverter::convert24BitTo24Bit(in.data(), in.data(), width, 1, 0, false, true);
		EXPECT_EQ(in, expected);
	}
}

namespace
{
u32 bytesPerPixel(ECOLOR_FORMAT format)
{
	switch (format)
	{
	case ECF_R8G8B8:
		return 3;
	case ECF_A8R8G8B8:
	case ECF_R8G8B8A8:
		return 4;
	case ECF_A8:
		return 1;
	// Stands for the 16-bit formats. A case with a format of another size needs its own label, or
	// the strides below are wrong.
	default:
		return 2;
	}
}
} // namespace

// Values are stored low byte first, so 0x4080FF in R8G8B8 means the bytes FF, 80, 40 with red in
// front. Widening differs by source: A1R5G5B5 to A8R8G8B8 repeats the high bits (16 becomes 0x84),
// while R5G6B5 shifts in zeros (0x80). Going to one alpha bit, 0x7F gives 0 and 0x80 gives 1.
TEST(ColorConverter, ViaFormatConvertsEveryListedPair)
{
	struct Case
	{
		ECOLOR_FORMAT from;
		u32 in;
		ECOLOR_FORMAT to;
		u32 out;
	};
	const Case cases[] = {
	    {ECF_A1R5G5B5, 0xFE08, ECF_A1R5G5B5, 0xFE08},
	    {ECF_A1R5G5B5, 0xFE08, ECF_R5G6B5, 0xFC08},
	    // red first like every other R8G8B8 result
	    {ECF_A1R5G5B5, 0xFE08, ECF_R8G8B8, 0x4080F8},
	    {ECF_A1R5G5B5, 0x7E08, ECF_A8R8G8B8, 0x00FF8442},
	    {ECF_R5G6B5, 0xFC08, ECF_A1R5G5B5, 0xFE08},
	    {ECF_R5G6B5, 0xF81F, ECF_R5G6B5, 0xF81F},
	    {ECF_R5G6B5, 0xFC08, ECF_R8G8B8, 0x4080F8},
	    {ECF_R5G6B5, 0xFC08, ECF_A8R8G8B8, 0xFFF88040},
	    {ECF_R8G8B8, 0x4080FF, ECF_A1R5G5B5, 0xFE08},
	    {ECF_R8G8B8, 0x4080FF, ECF_R5G6B5, 0xFC08},
	    {ECF_R8G8B8, 0x4080FF, ECF_R8G8B8, 0x4080FF},
	    {ECF_R8G8B8, 0x4080FF, ECF_A8R8G8B8, 0xFFFF8040},
	    {ECF_A8R8G8B8, 0x7FFF8040, ECF_A1R5G5B5, 0x7E08},
	    {ECF_A8R8G8B8, 0x80FF8040, ECF_A1R5G5B5, 0xFE08},
	    {ECF_A8R8G8B8, 0x80FF8040, ECF_R5G6B5, 0xFC08},
	    {ECF_A8R8G8B8, 0x80FF8040, ECF_R8G8B8, 0x4080FF},
	    {ECF_A8R8G8B8, 0x80FF8040, ECF_A8R8G8B8, 0x80FF8040},
	    {ECF_A8R8G8B8, 0x11223344, ECF_R8G8B8A8, 0x22334411},
	    // pairs without a converter write nothing
	    {ECF_R8G8B8A8, 0x11223344, ECF_A8R8G8B8, 0xEEEEEEEE},
	    {ECF_A8, 0x44, ECF_A8R8G8B8, 0xEEEEEEEE},
	    {ECF_R8G8B8, 0x4080FF, ECF_R8G8B8A8, 0xEEEEEEEE},
	    {ECF_A1R5G5B5, 0xFE08, ECF_A8, 0xEEEEEEEE},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
		u8 out[8];
		std::memset(out, 0xEE, sizeof(out));
		// two pixels, so the second one checks the stride of both formats
		u8 in[8] = {};
		const u32 inBytes = bytesPerPixel(c.from);
		std::memcpy(in, &c.in, inBytes);
		std::memcpy(in + inBytes, &c.in, inBytes);
		CColorConverter::convert_viaFormat(in, c.from, 2, out, c.to);
		const u32 outBytes = bytesPerPixel(c.to);
		u32 first = 0xEEEEEEEE, second = 0xEEEEEEEE;
		std::memcpy(&first, out, outBytes);
		std::memcpy(&second, out + outBytes, outBytes);
		// Four bytes are handled apart because shifting a 32-bit value by 32 is undefined.
		const u32 mask = outBytes == 4 ? 0xFFFFFFFF : (1u << (outBytes * 8)) - 1;
		EXPECT_EQ(first & mask, c.out & mask);
		EXPECT_EQ(second & mask, c.out & mask);
	}
}

// Alpha is dropped and blue comes first in memory: 0x80102030 becomes 30, 20, 10. The 24-bit copy
// keeps its byte order.
TEST(ColorConverter, WriterRowsGiveBlueGreenRed)
{
	const u32 argb[] = {0x80102030, 0xFF405060};
	u8 out[6] = {};
	CColorConverter::convert_A8R8G8B8toB8G8R8(argb, 2, out);
	EXPECT_EQ(std::vector<u8>(out, out + 6), (std::vector<u8>{0x30, 0x20, 0x10, 0x60, 0x50, 0x40}));

	const u8 rgb[] = {1, 2, 3};
	u8 copy[3] = {};
	CColorConverter::convert_R8G8B8toR8G8B8(rgb, 1, copy);
	EXPECT_EQ(std::vector<u8>(copy, copy + 3), (std::vector<u8>{1, 2, 3}));
}
