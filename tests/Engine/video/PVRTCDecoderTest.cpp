#include "BTexFixtures.h"
#include "RecordingLogger.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace zov;
using video::CPVRTCDecoder;

namespace
{
using Rgba = std::array<u32, 4>;

struct Decoded
{
	u32 width = 0;
	std::vector<u8> pixels;
	Rgba at(u32 x, u32 y) const
	{
		const u8* p = &pixels[(y * width + x) * 4];
		return {p[0], p[1], p[2], p[3]};
	}
};

Decoded decode(const std::vector<u8>& data, u32 width, u32 height, bool twoBits, bool alpha = true)
{
	Decoded d;
	d.width = width;
	d.pixels.assign(width * height * 4, 0xCD);
	EXPECT_TRUE(
	    CPVRTCDecoder::decode(data.data(), data.size(), width, height, twoBits, alpha, d.pixels.data()));
	return d;
}

// Red blended towards blue by a modulation weight out of 8.
Rgba redToBlue(u32 weight)
{
	return {(255 * (8 - weight) + 4) / 8, 0, (255 * weight + 4) / 8, 255};
}

const u32 RedBlue = test::opaqueA(31, 0, 0) | test::opaqueB(0, 0, 31);
} // namespace

TEST(PVRTCDecoder, FourBitModulationValuesBlendTheTwoColours)
{
	// Value v of every pixel: 2 bits each, 16 pixels.
	const struct
	{
		u32 modulation;
		u32 weight;
	} cases[] = {{0x00000000, 0}, {0x55555555, 3}, {0xAAAAAAAA, 5}, {0xFFFFFFFF, 8}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.weight);
		const Decoded d = decode(test::uniformPvrtc(16, 16, false, c.modulation, RedBlue), 16, 16, false);
		for (u32 y = 0; y < 16; ++y)
			for (u32 x = 0; x < 16; ++x)
				ASSERT_EQ(d.at(x, y), redToBlue(c.weight)) << x << "," << y;
	}
}

TEST(PVRTCDecoder, EachPixelTakesItsOwnModulationBits)
{
	// Pixel (x, y) of each block gets value (x + y) % 4.
	u32 modulation = 0;
	for (u32 y = 0; y < 4; ++y)
		for (u32 x = 0; x < 4; ++x)
			modulation |= ((x + y) % 4) << (2 * (y * 4 + x));
	const Decoded d = decode(test::uniformPvrtc(8, 8, false, modulation, RedBlue), 8, 8, false);
	const u32 weights[4] = {0, 3, 5, 8};
	for (u32 y = 0; y < 8; ++y)
		for (u32 x = 0; x < 8; ++x)
			EXPECT_EQ(d.at(x, y), redToBlue(weights[(x % 4 + y % 4) % 4])) << x << "," << y;
}

TEST(PVRTCDecoder, PunchThroughModeHalvesAndClearsAlpha)
{
	// Mode bit set: values 0, 1, 2, 3 give A, half, half with no alpha, B.
	const u32 colours = RedBlue | 1;
	const u32 modulation = 0x1B1B1B1B; // rows of values 3, 2, 1, 0 from x = 0
	const Decoded d = decode(test::uniformPvrtc(8, 8, false, modulation, colours), 8, 8, false);
	EXPECT_EQ(d.at(0, 0), redToBlue(8));
	EXPECT_EQ(d.at(1, 0), (Rgba{128, 0, 128, 0}));
	EXPECT_EQ(d.at(2, 0), (Rgba{128, 0, 128, 255}));
	EXPECT_EQ(d.at(3, 0), redToBlue(0));
	// Without alpha every pixel is opaque.
	const Decoded opaque = decode(test::uniformPvrtc(8, 8, false, modulation, colours), 8, 8, false, false);
	EXPECT_EQ(opaque.at(1, 0), (Rgba{128, 0, 128, 255}));
}

TEST(PVRTCDecoder, TranslucentColoursKeepThreeAlphaBits)
{
	const u32 colours = test::translucentA(7, 15, 0, 0) | test::translucentB(3, 0, 15, 0);
	const Decoded a = decode(test::uniformPvrtc(8, 8, false, 0x00000000, colours), 8, 8, false);
	EXPECT_EQ(a.at(5, 5), (Rgba{255, 0, 0, 238}));
	const Decoded b = decode(test::uniformPvrtc(8, 8, false, 0xFFFFFFFF, colours), 8, 8, false);
	EXPECT_EQ(b.at(5, 5), (Rgba{0, 255, 0, 102}));
	// Narrow channels widen to 5 bits, then to 8, by repeating their top bits:
	// 4-bit 9 -> 19 -> 0x9C, 3-bit 5 -> 22 -> 0xB5.
	const u32 mid = test::translucentA(7, 9, 9, 5) | test::translucentB(7, 0, 0, 0);
	EXPECT_EQ(decode(test::uniformPvrtc(8, 8, false, 0, mid), 8, 8, false).at(0, 0),
	          (Rgba{0x9C, 0x9C, 0xB5, 238}));
}

TEST(PVRTCDecoder, TwoBitDirectModeTakesOneBitPerPixel)
{
	// 8 x 4 pixels a block, bit y * 8 + x: a column pattern 1 0 1 0 ...
	const u32 modulation = 0x55555555;
	const Decoded d = decode(test::uniformPvrtc(16, 8, true, modulation, RedBlue), 16, 8, true);
	for (u32 y = 0; y < 8; ++y)
		for (u32 x = 0; x < 16; ++x)
			ASSERT_EQ(d.at(x, y), redToBlue(x % 2 == 0 ? 8 : 0)) << x << "," << y;
}

TEST(PVRTCDecoder, TwoBitChequerboardFillsGapsFromNeighbours)
{
	// Stored pixels ((x ^ y) even): rows 0 and 2 hold value 3, rows 1 and 3 value 0.
	// The first stored pixel's low bit and bit 20 choose how gaps are filled.
	const u32 colours = RedBlue | 1;
	const struct
	{
		const char* name;
		u32 modulation;
		u32 gapWeight[4]; // gap weight by row
	} cases[] = {
	    {"four neighbours", 0x00FF00FE, {4, 4, 4, 4}},
	    {"horizontal", 0x00EF00FF, {8, 0, 8, 0}},
	    {"vertical", 0x00FF00FF, {0, 8, 0, 8}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		const Decoded d = decode(test::uniformPvrtc(16, 8, true, c.modulation, colours), 16, 8, true);
		for (u32 y = 0; y < 8; ++y)
			for (u32 x = 0; x < 16; ++x)
			{
				const bool stored = ((x ^ y) & 1) == 0;
				const u32 weight = stored ? (y % 2 == 0 ? 8 : 0) : c.gapWeight[y % 4];
				ASSERT_EQ(d.at(x, y), redToBlue(weight)) << x << "," << y;
			}
	}
}

TEST(PVRTCDecoder, ColoursInterpolateBetweenBlockCentresInMortonOrder)
{
	// 2 x 2 blocks, all black but one white colour A; block number 1 in the data
	// is block (0, 1) since y takes the lower Morton bit.
	std::vector<u8> data;
	for (u32 i = 0; i < 4; ++i)
		test::putBlock(data, i, 0, test::opaqueA(i == 1 ? 31 : 0, i == 1 ? 31 : 0, i == 1 ? 15 : 0));
	const Decoded d = decode(data, 8, 8, false);
	EXPECT_EQ(d.at(2, 6), (Rgba{255, 255, 255, 255})); // the block's centre
	EXPECT_EQ(d.at(3, 6), (Rgba{191, 191, 191, 255})); // three quarters of the way
	EXPECT_EQ(d.at(2, 7), (Rgba{191, 191, 191, 255}));
	EXPECT_EQ(d.at(3, 7), (Rgba{143, 143, 143, 255})); // 9/16
	EXPECT_EQ(d.at(2, 0), (Rgba{128, 128, 128, 255})); // half way, wrapping over the top edge
	EXPECT_EQ(d.at(6, 2), (Rgba{0, 0, 0, 255}));

	// 4 x 2 blocks: the longer side's upper bits sit above the interleaved ones.
	std::vector<u8> wide;
	for (u32 i = 0; i < 8; ++i)
		test::putBlock(wide, i, 0, test::opaqueA(i == 6 ? 31 : 0, 0, 0));
	const Decoded w = decode(wide, 16, 8, false);
	EXPECT_EQ(w.at(14, 2)[0], 255u); // block 6 = 0b1_1_0: x = 3, y = 0
	EXPECT_EQ(w.at(10, 2)[0], 0u);
	EXPECT_EQ(w.at(14, 6)[0], 0u);
}

TEST(PVRTCDecoder, SmallImagesUseTwoBlocksASideAndBadInputIsRefused)
{
	EXPECT_EQ(CPVRTCDecoder::getDataSize(1, 1, false), 32u);
	EXPECT_EQ(CPVRTCDecoder::getDataSize(1, 1, true), 32u);
	EXPECT_EQ(CPVRTCDecoder::getDataSize(32, 32, false), 512u);
	EXPECT_EQ(CPVRTCDecoder::getDataSize(32, 16, true), 128u);

	const std::vector<u8> data = test::uniformPvrtc(2, 2, false, 0xFFFFFFFF, RedBlue);
	EXPECT_EQ(decode(data, 2, 2, false).at(1, 1), redToBlue(8));

	std::vector<u8> out(12 * 8 * 4);
	const std::vector<u8> big(4096);
	EXPECT_FALSE(CPVRTCDecoder::decode(big.data(), big.size(), 12, 8, false, true, out.data())); // 3 blocks
	EXPECT_FALSE(CPVRTCDecoder::decode(big.data(), 31, 4, 4, false, true, out.data()));          // short
	EXPECT_FALSE(CPVRTCDecoder::decode(big.data(), big.size(), 0, 4, false, true, out.data()));
	EXPECT_FALSE(CPVRTCDecoder::decode(nullptr, 32, 4, 4, false, true, out.data()));
}

TEST(PVRTCDecoder, SidesPastTheBlockGridAreRefusedWithoutWriting)
{
	// The grid is the side rounded down to whole blocks (at least two): pixels
	// past it would read modulation that does not exist.
	const struct
	{
		u32 width, height;
		bool twoBits;
	} cases[] = {{9, 8, false}, {8, 9, false}, {8, 10, true}, {17, 8, true}, {33, 32, false}};
	const std::vector<u8> data(4096);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.twoBits ? " 2bpp" : " 4bpp"));
		test::RecordingLogger logger;
		std::vector<u8> out(c.width * c.height * 4, 0xAB);
		EXPECT_FALSE(
		    CPVRTCDecoder::decode(data.data(), data.size(), c.width, c.height, c.twoBits, true, out.data()));
		EXPECT_EQ(out, std::vector<u8>(out.size(), 0xAB));
		EXPECT_TRUE(logger.contains("whole number of blocks", ELL_ERROR));
	}
}
