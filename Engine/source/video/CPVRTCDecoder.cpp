#include "video/CPVRTCDecoder.h"

#include "core/zovMemory.h"
#include "os/Printer.h"

#include <algorithm>

namespace zov::video
{
namespace
{
// A block colour widened to 8 bits a channel.
struct SBlockColour
{
	u32 R, G, B, A;
};

u32 readU32(const u8* p)
{
	return static_cast<u32>(p[0]) | (static_cast<u32>(p[1]) << 8) | (static_cast<u32>(p[2]) << 16) |
	       (static_cast<u32>(p[3]) << 24);
}

// Channels narrower than 5 bits are first widened to 5 by repeating their top
// bits, then every channel to 8 the same way.
u32 pvrWiden5(u32 v)
{
	return (v << 3) | (v >> 2);
}
u32 widen4(u32 v)
{
	return pvrWiden5((v << 1) | (v >> 3));
}
u32 widen3(u32 v)
{
	return pvrWiden5((v << 2) | (v >> 1));
}
// Translucent colours keep 3 alpha bits as the top of a 4-bit alpha, so they are
// never fully opaque.
u32 widenAlpha3(u32 v)
{
	return (v << 1) * 17;
}

// Colour A: the low half of the colour word (bit 0 is the block's mode).
SBlockColour colourA(u32 word)
{
	if (word & 0x8000)
		return {pvrWiden5((word >> 10) & 31), pvrWiden5((word >> 5) & 31), widen4((word >> 1) & 15), 255};
	return {widen4((word >> 8) & 15), widen4((word >> 4) & 15), widen3((word >> 1) & 7),
	        widenAlpha3((word >> 12) & 7)};
}

// Colour B: the high half.
SBlockColour colourB(u32 word)
{
	if (word & 0x80000000u)
		return {pvrWiden5((word >> 26) & 31), pvrWiden5((word >> 21) & 31), pvrWiden5((word >> 16) & 31),
		        255};
	return {widen4((word >> 24) & 15), widen4((word >> 20) & 15), widen4((word >> 16) & 15),
	        widenAlpha3((word >> 28) & 7)};
}

bool isPowerOfTwo(u64 v)
{
	return v && (v & (v - 1)) == 0;
}

// Blocks lie in Morton order: bits of y and x interleaved (y in the lower bit)
// over the shorter side, the rest of the longer side's coordinate above them.
u64 blockIndex(u32 x, u32 y, u32 blocksX, u32 blocksY)
{
	const u32 shorter = std::min(blocksX, blocksY);
	u64 index = 0;
	u32 shift = 0;
	for (u32 mask = 1; mask < shorter; mask <<= 1, ++shift)
	{
		if (y & mask)
			index |= u64(1) << (2 * shift);
		if (x & mask)
			index |= u64(1) << (2 * shift + 1);
	}
	const u32 rest = blocksX > blocksY ? x >> shift : y >> shift;
	return index | (u64(rest) << (2 * shift));
}

// Modulation weights of B out of 8.
const u8 StandardWeights[4] = {0, 3, 5, 8};
const u8 PunchThroughWeights[4] = {0, 4, 4, 8};

// Per-pixel modulation: the weight and how a 2-bit chequerboard pixel is filled.
enum E_FILL : u8
{
	EF_STORED = 0,
	EF_AVERAGE_FOUR,
	EF_AVERAGE_HORIZONTAL,
	EF_AVERAGE_VERTICAL,
	EF_PUNCH_THROUGH
};
} // namespace

u64 CPVRTCDecoder::getDataSize(u32 width, u32 height, bool twoBitsPerPixel)
{
	const u64 blocksX = std::max<u32>(width / (twoBitsPerPixel ? 8 : 4), 2);
	const u64 blocksY = std::max<u32>(height / 4, 2);
	return blocksX * blocksY * 8;
}

bool CPVRTCDecoder::decode(const u8* data, u64 dataSize, u32 width, u32 height, bool twoBitsPerPixel,
                           bool alpha, u8* rgba)
{
	const u32 blockW = twoBitsPerPixel ? 8 : 4;
	const u32 blockH = 4;
	const u32 blocksX = std::max<u32>(width / blockW, 2);
	const u32 blocksY = std::max<u32>(height / blockH, 2);
	if (!data || !rgba || width == 0 || height == 0 || !isPowerOfTwo(blocksX) || !isPowerOfTwo(blocksY) ||
	    dataSize < getDataSize(width, height, twoBitsPerPixel))
		return false;

	// The decoded grid covers whole blocks; the image is its top-left corner.
	const u64 gridW = u64(blocksX) * blockW;
	const u64 gridH = u64(blocksY) * blockH;
	// A side past the grid (not a whole number of blocks) has no modulation data.
	if (width > gridW || height > gridH)
	{
		os::Printer::log("PVRTC image side is not a whole number of blocks", ELL_ERROR);
		return false;
	}
	const u64 blockCount = u64(blocksX) * blocksY;
	SBlockColour* colours = new (EMH_DEFAULT) SBlockColour[blockCount * 2];
	u8* weights = new (EMH_DEFAULT) u8[gridW * gridH];
	u8* fills = new (EMH_DEFAULT) u8[gridW * gridH];

	for (u32 by = 0; by < blocksY; ++by)
		for (u32 bx = 0; bx < blocksX; ++bx)
		{
			const u8* block = data + blockIndex(bx, by, blocksX, blocksY) * 8;
			u32 modulation = readU32(block);
			const u32 colourWord = readU32(block + 4);
			const u64 b = u64(by) * blocksX + bx;
			colours[b * 2] = colourA(colourWord);
			colours[b * 2 + 1] = colourB(colourWord);
			const bool altMode = (colourWord & 1) != 0;

			u8 fill = EF_AVERAGE_FOUR;
			if (twoBitsPerPixel && altMode)
			{
				// The first stored pixel's low bit chooses how the others are
				// filled; with it set, a second flag bit (bit 20) chooses between
				// horizontal and vertical. Each flag bit then takes its upper neighbour's value.
				if (modulation & 1)
				{
					fill = (modulation & (1u << 20)) ? EF_AVERAGE_VERTICAL : EF_AVERAGE_HORIZONTAL;
					modulation = (modulation & ~(1u << 20)) | ((modulation >> 1) & (1u << 20));
				}
				modulation = (modulation & ~1u) | ((modulation >> 1) & 1u);
			}

			for (u32 y = 0; y < blockH; ++y)
				for (u32 x = 0; x < blockW; ++x)
				{
					const u64 p = (u64(by) * blockH + y) * gridW + u64(bx) * blockW + x;
					u8 weight = 0;
					u8 how = EF_STORED;
					if (!twoBitsPerPixel)
					{
						const u32 v = (modulation >> (2 * (y * 4 + x))) & 3;
						weight = altMode ? PunchThroughWeights[v] : StandardWeights[v];
						if (altMode && v == 2)
							how = EF_PUNCH_THROUGH;
					}
					else if (!altMode)
						weight = ((modulation >> (y * 8 + x)) & 1) ? 8 : 0;
					else if (((x ^ y) & 1) == 0)
					{
						// Stored pixels of the chequerboard, two bits each in row order.
						weight = StandardWeights[modulation & 3];
						modulation >>= 2;
					}
					else
						how = fill;
					weights[p] = weight;
					fills[p] = how;
				}
		}

	// Chequerboard gaps take the mean of their neighbours, across block edges
	// and around the image's borders.
	for (u64 y = 0; y < gridH; ++y)
		for (u64 x = 0; x < gridW; ++x)
		{
			const u8 how = fills[y * gridW + x];
			if (how == EF_STORED || how == EF_PUNCH_THROUGH)
				continue;
			const u32 left = weights[y * gridW + (x + gridW - 1) % gridW];
			const u32 right = weights[y * gridW + (x + 1) % gridW];
			const u32 up = weights[((y + gridH - 1) % gridH) * gridW + x];
			const u32 down = weights[((y + 1) % gridH) * gridW + x];
			u32 w;
			if (how == EF_AVERAGE_HORIZONTAL)
				w = (left + right + 1) / 2;
			else if (how == EF_AVERAGE_VERTICAL)
				w = (up + down + 1) / 2;
			else
				w = (left + right + up + down + 2) / 4;
			weights[y * gridW + x] = static_cast<u8>(w);
		}

	const u32 area = blockW * blockH;
	for (u32 y = 0; y < height; ++y)
	{
		// Samples sit at block centres: find the two block rows around this pixel.
		const u64 sy = (y + gridH - blockH / 2) % gridH;
		const u32 row0 = static_cast<u32>(sy / blockH);
		const u32 row1 = (row0 + 1) % blocksY;
		const u32 fy = static_cast<u32>(sy % blockH);
		for (u32 x = 0; x < width; ++x)
		{
			const u64 sx = (x + gridW - blockW / 2) % gridW;
			const u32 col0 = static_cast<u32>(sx / blockW);
			const u32 col1 = (col0 + 1) % blocksX;
			const u32 fx = static_cast<u32>(sx % blockW);
			const u64 corner[4] = {u64(row0) * blocksX + col0, u64(row0) * blocksX + col1,
			                       u64(row1) * blocksX + col0, u64(row1) * blocksX + col1};
			const u32 factor[4] = {(blockW - fx) * (blockH - fy), fx * (blockH - fy), (blockW - fx) * fy,
			                       fx * fy};
			const u64 p = u64(y) * gridW + x;
			const u32 weight = weights[p];
			u32 out[4];
			for (u32 c = 0; c < 4; ++c)
			{
				u32 a = 0;
				u32 b = 0;
				for (u32 k = 0; k < 4; ++k)
				{
					const SBlockColour& ca = colours[corner[k] * 2];
					const SBlockColour& cb = colours[corner[k] * 2 + 1];
					const u32 va = c == 0 ? ca.R : c == 1 ? ca.G : c == 2 ? ca.B : ca.A;
					const u32 vb = c == 0 ? cb.R : c == 1 ? cb.G : c == 2 ? cb.B : cb.A;
					a += va * factor[k];
					b += vb * factor[k];
				}
				const u32 denominator = area * 8;
				out[c] = (a * (8 - weight) + b * weight + denominator / 2) / denominator;
			}
			if (fills[p] == EF_PUNCH_THROUGH)
				out[3] = 0;
			if (!alpha)
				out[3] = 255;
			u8* dst = rgba + (u64(y) * width + x) * 4;
			for (u32 c = 0; c < 4; ++c)
				dst[c] = static_cast<u8>(out[c]);
		}
	}

	delete[] fills;
	delete[] weights;
	delete[] colours;
	return true;
}
} // namespace zov::video
