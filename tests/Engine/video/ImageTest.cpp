/*
 * Checks CImage: how each colour format is laid out, single-pixel access, filling, copying with
 * clipping and conversion, alpha blending, scaling and the constructors. Tests write with setPixel
 * or setRaw and read with getPixel or raw; the raw pair bypasses the class's encoding, so an error
 * in both setPixel and getPixel cannot cancel itself out. ImageRef owns each image for the length
 * of a scope. Many checks rely on a new image starting with all its bytes zero.
 */
#include "zov.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace zov;
using namespace zov::video;
using core::dimension2d;
using core::position2d;
using core::rect;

namespace
{
// An image that drops itself at the end of the test.
struct ImageRef
{
	// Takes over the reference that new gives and releases it on leaving scope. Pass it on through
	// get(): a copied ImageRef would drop the same image twice.
	explicit ImageRef(CImage* image) : p(image) {}
	~ImageRef() { p->drop(); }
	CImage* operator->() const { return p; }
	CImage* get() const { return p; }
	CImage* p;
};

ImageRef make(ECOLOR_FORMAT format, s32 w, s32 h)
{
	return ImageRef(new CImage(format, dimension2d<s32>(w, h)));
}

u32 raw(IImage* image, u32 x, u32 y)
{
	// Reads a pixel's stored bytes without decoding them, lowest byte first. Formats below 32 bits
	// leave the upper bytes zero. There is no range check, so x and y must lie inside the image.
	const u8* p =
	    static_cast<const u8*>(image->lock()) + y * image->getPitch() + x * image->getBytesPerPixel();
	u32 v = 0;
	std::memcpy(&v, p, image->getBytesPerPixel());
	return v;
}

ImageRef filled(ECOLOR_FORMAT format, s32 w, s32 h, SColor colour)
{
	CImage* image = new CImage(format, dimension2d<s32>(w, h));
	image->fill(colour);
	return ImageRef(image);
}

// Blends the whole top row of `source` onto the top left of `target`.
bool blendRow(IImage* source, IImage* target, SColor colour)
{
	// The return value tells whether the pair of formats could be blended, which some tests expect
	// to fail.
	return source->copyToWithAlpha(target, position2d<s32>(0, 0),
	                               rect<s32>(0, 0, source->getDimension().Width, 1), colour);
}

void setRaw(IImage* image, u32 x, u32 y, u32 v)
{
	// The counterpart of raw: stores the low bytes of v as they are, also without a range check.
	u8* p = static_cast<u8*>(image->lock()) + y * image->getPitch() + x * image->getBytesPerPixel();
	std::memcpy(p, &v, image->getBytesPerPixel());
}
} // namespace

TEST(Image, FormatsGiveTheirSizesAndMasks)
{
	struct Case
	{
		ECOLOR_FORMAT format;
		u32 bits, bytes, red, green, blue, alpha;
	};
	// Rows have no padding, so five R8G8B8 pixels give a pitch of 15. The value 7 stands for an
	// unknown format: its sizes and masks are zero, yet its pixel count is still 15.
	const Case cases[] = {
	    {ECF_A1R5G5B5, 16, 2, 0x7C00, 0x03E0, 0x001F, 0x8000},
	    {ECF_R5G6B5, 16, 2, 0xF800, 0x07E0, 0x001F, 0},
	    {ECF_R8G8B8, 24, 3, 0xFF0000, 0xFF00, 0xFF, 0},
	    {ECF_A8R8G8B8, 32, 4, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
	    {ECF_R8G8B8A8, 32, 4, 0xFF000000, 0xFF0000, 0xFF00, 0xFF},
	    {ECF_A8, 8, 1, 0, 0, 0, 0xFF},
	    {static_cast<ECOLOR_FORMAT>(7), 0, 0, 0, 0, 0, 0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.format);
		ImageRef image = make(c.format, 5, 3);
		EXPECT_EQ(image->getBitsPerPixel(), c.bits);
		EXPECT_EQ(image->getBytesPerPixel(), c.bytes);
		EXPECT_EQ(image->getPitch(), 5 * c.bytes);
		EXPECT_EQ(image->getImageDataSizeInBytes(), 15 * c.bytes);
		EXPECT_EQ(image->getImageDataSizeInPixels(), 15u);
		EXPECT_EQ(image->getRedMask(), c.red);
		EXPECT_EQ(image->getGreenMask(), c.green);
		EXPECT_EQ(image->getBlueMask(), c.blue);
		EXPECT_EQ(image->getAlphaMask(), c.alpha);
		EXPECT_EQ(image->getColorFormat(), c.format);
	}
}

TEST(Image, SetPixelEncodesAndGetPixelDecodesEveryFormat)
{
	struct Case
	{
		ECOLOR_FORMAT format;
		SColor written;
		u32 stored;
		SColor read;
	};
	const SColor red(255, 255, 0, 0);
	// Red in R5G6B5 stores 31 and reads back as 31 x 8 = 248, while A1R5G5B5 widens it to 255.
	// Alpha 127 falls below the half and clears the single alpha bit; 0x84, 0x42 and 0x21 become
	// 16, 8 and 4, giving 0x4104. R8G8B8 keeps red in its first byte, so raw sees 0x1E140A, and
	// alpha is lost and reads as 255.
	const Case cases[] = {
	    {ECF_R5G6B5, red, 0xF800, SColor(255, 248, 0, 0)},
	    {ECF_A1R5G5B5, red, 0xFC00, SColor(255, 255, 0, 0)},
	    {ECF_A1R5G5B5, SColor(127, 0x84, 0x42, 0x21), 0x4104, SColor(0, 0x84, 0x42, 0x21)},
	    {ECF_R8G8B8, SColor(9, 10, 20, 30), 0x1E140A, SColor(255, 10, 20, 30)},
	    {ECF_A8R8G8B8, SColor(40, 10, 20, 30), 0x280A141E, SColor(40, 10, 20, 30)},
	    {ECF_R8G8B8A8, SColor(40, 10, 20, 30), 0x0A141E28, SColor(40, 10, 20, 30)},
	    {ECF_A8, SColor(40, 10, 20, 30), 40, SColor(40, 0, 0, 0)},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.format);
		ImageRef image = make(c.format, 3, 2);
		image->setPixel(2, 1, c.written);
		EXPECT_EQ(raw(image.get(), 2, 1), c.stored);
		EXPECT_EQ(image->getPixel(2, 1), c.read);
		// The neighbour must stay zero, which catches a write that is too wide or starts too
		// early.
		EXPECT_EQ(raw(image.get(), 1, 1), 0u);
	}
}

TEST(Image, GetPixelWidensFiveBitChannels)
{
	ImageRef image = make(ECF_A1R5G5B5, 2, 1);
	// Widening repeats a channel's top bits below it: 31 becomes 248 + 7 = 255, so full intensity
	// stays full. The alpha bit alone decides between 0 and 255.
	setRaw(image.get(), 0, 0, 0x7FFF);
	setRaw(image.get(), 1, 0, 0x8000);
	EXPECT_EQ(image->getPixel(0, 0), SColor(0, 255, 255, 255));
	EXPECT_EQ(image->getPixel(1, 0), SColor(255, 0, 0, 0));
}

TEST(Image, OutOfRangePixelsReadZeroAndAreNotWritten)
{
	ImageRef image = make(ECF_A8R8G8B8, 2, 2);
	image->fill(SColor(0xFF102030));
	// Both positions are the first ones outside. Unchecked, (2, 0) would land on (0, 1), since a
	// row is exactly two pixels long, and (0, 2) would lie past the buffer; that is why the whole
	// image is compared afterwards.
	image->setPixel(2, 0, SColor(0xFFFFFFFF));
	image->setPixel(0, 2, SColor(0xFFFFFFFF));
	EXPECT_EQ(image->getPixel(2, 0), SColor(0));
	EXPECT_EQ(image->getPixel(0, 2), SColor(0));
	for (u32 y = 0; y < 2; ++y)
		for (u32 x = 0; x < 2; ++x)
			EXPECT_EQ(raw(image.get(), x, y), 0xFF102030u);
}

TEST(Image, FillSetsEveryPixelOfEveryFormat)
{
	const SColor color(200, 10, 100, 250);
	const ECOLOR_FORMAT formats[] = {ECF_A1R5G5B5, ECF_R5G6B5,   ECF_R8G8B8,
	                                 ECF_A8R8G8B8, ECF_R8G8B8A8, ECF_A8};
	// 3 x 1 has an odd pixel count; 7 x 3 takes the eight-word steps.
	const dimension2d<s32> sizes[] = {{3, 1}, {7, 3}};
	for (ECOLOR_FORMAT format : formats)
	{
		for (const auto& size : sizes)
		{
			SCOPED_TRACE(testing::Message() << format << " " << size.Width << "x" << size.Height);
			ImageRef image = make(format, size.Width, size.Height);
			// A single setPixel supplies the expected encoding, so fill and setPixel have to agree
			// in every format.
			ImageRef single = make(format, 1, 1);
			single->setPixel(0, 0, color);
			image->fill(color);
			for (s32 y = 0; y < size.Height; ++y)
				for (s32 x = 0; x < size.Width; ++x)
					ASSERT_EQ(raw(image.get(), x, y), raw(single.get(), 0, 0));
		}
	}
}

TEST(Image, CopyToClipsToTheTarget)
{
	ImageRef source = make(ECF_A8R8G8B8, 4, 4);
	for (u32 y = 0; y < 4; ++y)
		for (u32 x = 0; x < 4; ++x)
			setRaw(source.get(), x, y, 0xFF000000 | (y << 4) | x);

	ImageRef target = make(ECF_A8R8G8B8, 4, 4);
	// The upper-left two rows and columns fall off the target, so source pixel (2, 2) arrives at
	// (0, 0) as 0xFF000022 and a 2 x 2 block is copied.
	EXPECT_TRUE(source->copyTo(target.get(), position2d<s32>(-2, -2)));
	for (u32 y = 0; y < 4; ++y)
		for (u32 x = 0; x < 4; ++x)
			EXPECT_EQ(raw(target.get(), x, y),
			          (x < 2 && y < 2) ? (0xFF000000 | ((y + 2) << 4) | (x + 2)) : 0u);

	ImageRef untouched = make(ECF_A8R8G8B8, 4, 4);
	// x = 4 is just beyond a target four wide. Nothing remains after clipping, which counts as
	// failure.
	EXPECT_FALSE(source->copyTo(untouched.get(), position2d<s32>(4, 0)));
	EXPECT_EQ(raw(untouched.get(), 3, 3), 0u);
}

TEST(Image, CopyToClipsSourceRectanglesAndClipRectanglesToTheImages)
{
	ImageRef source = make(ECF_A8, 4, 4);
	for (u32 y = 0; y < 4; ++y)
		for (u32 x = 0; x < 4; ++x)
			setRaw(source.get(), x, y, 1 + y * 4 + x);

	// A source rectangle reaching outside the source reads only the source's pixels;
	// what was cut from its upper-left moves the destination with it.
	ImageRef target = make(ECF_A8, 6, 6);
	// The rectangle shrinks to the source's 4 x 4 and the destination moves from (0, 0) to (1, 1),
	// so value 1 lands at (1, 1) and 16 at (4, 4).
	EXPECT_TRUE(source->copyTo(target.get(), position2d<s32>(0, 0), rect<s32>(-1, -1, 9, 9)));
	for (u32 y = 0; y < 6; ++y)
		for (u32 x = 0; x < 6; ++x)
			EXPECT_EQ(raw(target.get(), x, y),
			          (x >= 1 && x <= 4 && y >= 1 && y <= 4) ? 1 + (y - 1) * 4 + (x - 1) : 0u);

	// A clip rectangle larger than the target writes nothing outside it.
	ImageRef small = make(ECF_A8, 2, 2);
	const rect<s32> wide(-10, -10, 100, 100);
	EXPECT_TRUE(source->copyTo(small.get(), position2d<s32>(-1, -1), rect<s32>(0, 0, 4, 4), &wide));
	// Shifted by one, target (0, 0) shows source (1, 1) = 1 + 4 + 1 = 6, and (1, 1) shows source
	// (2, 2) = 11.
	EXPECT_EQ(raw(small.get(), 0, 0), 6u);
	EXPECT_EQ(raw(small.get(), 1, 1), 11u);

	// A clip rectangle inside the target limits the copy.
	ImageRef clipped = make(ECF_A8, 4, 4);
	// Right and bottom edges are exclusive: the clip leaves column 1 of rows 1 and 2, the values 6
	// and 10.
	const rect<s32> clip(1, 1, 2, 3);
	EXPECT_TRUE(source->copyTo(clipped.get(), position2d<s32>(0, 0), rect<s32>(0, 0, 4, 4), &clip));
	for (u32 y = 0; y < 4; ++y)
		for (u32 x = 0; x < 4; ++x)
			EXPECT_EQ(raw(clipped.get(), x, y), (x == 1 && (y == 1 || y == 2)) ? 1 + y * 4 + x : 0u);

	// A rectangle starting at the source's right edge is empty after clipping.
	EXPECT_FALSE(source->copyTo(target.get(), position2d<s32>(0, 0), rect<s32>(4, 0, 8, 4)));
	EXPECT_FALSE(source->copyTo(nullptr));
}

TEST(Image, CopyToConvertsBetweenTheFormatsItHasRowFunctionsFor)
{
	struct Case
	{
		ECOLOR_FORMAT from;
		u32 source;
		ECOLOR_FORMAT to;
		u32 expected;
	};
	// Values are as raw reads them. 0xFFFF8040 gives the five-bit fields 31, 16 and 8; at alpha
	// 0x80 they fall to 16, 8 and 4 with the alpha bit still set, and at 0x40 to 7, 4 and 2 with
	// it clear. The way back does not undo this multiplication: it widens the fields, 16 to 0x84
	// and 8 to 0x42. R8G8B8 reads as 0x4080FF because red is its first byte.
	const Case cases[] = {
	    {ECF_R5G6B5, 0xF81F, ECF_R5G6B5, 0xF81F},
	    // premultiplied by alpha: half alpha halves the colour
	    {ECF_A8R8G8B8, 0xFFFF8040, ECF_A1R5G5B5, 0xFE08},
	    {ECF_A8R8G8B8, 0x80FF8040, ECF_A1R5G5B5, 0xC104},
	    {ECF_A8R8G8B8, 0x40FF8040, ECF_A1R5G5B5, 0x1C82},
	    {ECF_R8G8B8, 0x4080FF, ECF_A1R5G5B5, 0xFE08},
	    {ECF_A1R5G5B5, 0xFE08, ECF_A8R8G8B8, 0xFFFF8442},
	    {ECF_A1R5G5B5, 0x7E08, ECF_A8R8G8B8, 0x00FF8442},
	    {ECF_A1R5G5B5, 0xFE08, ECF_R8G8B8A8, 0xFF8442FF},
	    {ECF_R8G8B8, 0x4080FF, ECF_A8R8G8B8, 0xFFFF8040},
	    {ECF_A8R8G8B8, 0x11223344, ECF_R8G8B8A8, 0x22334411},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
		ImageRef source = make(c.from, 1, 1);
		setRaw(source.get(), 0, 0, c.source);
		ImageRef target = make(c.to, 1, 1);
		EXPECT_TRUE(source->copyTo(target.get()));
		EXPECT_EQ(raw(target.get(), 0, 0), c.expected);

		// The converting constructor must give the same result as copyTo.
		ImageRef converted(new CImage(c.to, source.get()));
		EXPECT_EQ(raw(converted.get(), 0, 0), c.expected);
	}
}

TEST(Image, PairsWithoutRowFunctionsCopyNothingButScalingConverts)
{
	ImageRef source = make(ECF_R5G6B5, 1, 1);
	setRaw(source.get(), 0, 0, 0xF800);
	ImageRef target = make(ECF_A8R8G8B8, 1, 1);
	EXPECT_FALSE(source->copyTo(target.get()));
	EXPECT_EQ(raw(target.get(), 0, 0), 0u);

	ImageRef bigger = make(ECF_A8R8G8B8, 2, 2);
	// Scaling converts pixel by pixel and so handles a pair that copyTo refuses. The five red bits
	// come out as 0xF8, not widened to 0xFF.
	source->copyToScaling(bigger.get());
	EXPECT_EQ(raw(bigger.get(), 1, 1), 0xFFF80000u);

	// The constructor has no return value to report the refusal; the image simply stays zero. Code
	// needing this pair has to use copyToScaling.
	ImageRef converted(new CImage(ECF_A8R8G8B8, source.get()));
	EXPECT_EQ(raw(converted.get(), 0, 0), 0u);
}

TEST(Image, AlphaCopyBlendsBySourceAlphaAndColour)
{
	ImageRef source = make(ECF_A8R8G8B8, 3, 1);
	setRaw(source.get(), 0, 0, 0x00FF0000); // transparent red
	setRaw(source.get(), 1, 0, 0x80FF0000); // half red
	setRaw(source.get(), 2, 0, 0xFFFF0000); // opaque red

	ImageRef target = filled(ECF_A8R8G8B8, 3, 1, SColor(0xFF0000FF));
	EXPECT_TRUE(blendRow(source.get(), target.get(), SColor(0xFFFFFFFF)));
	EXPECT_EQ(raw(target.get(), 0, 0), 0xFF0000FFu);
	// blended half way, and an opaque target stays opaque
	EXPECT_EQ(raw(target.get(), 1, 0), 0xFF80007Eu);
	EXPECT_EQ(raw(target.get(), 2, 0), 0xFFFF0000u);

	// With colour alpha 128 an opaque source lands half blended.
	ImageRef modulated = filled(ECF_A8R8G8B8, 3, 1, SColor(0xFF0000FF));
	EXPECT_TRUE(blendRow(source.get(), modulated.get(), SColor(128, 255, 255, 255)));
	// An alpha of 255 scaled by 128 weighs slightly less than a stored 0x80: red comes out as 0x7E
	// here, against 0x80 above.
	EXPECT_EQ(raw(modulated.get(), 2, 0), 0xFF7E0080u);

	// Blending onto a transparent target leaves the source's coverage.
	ImageRef clear = make(ECF_A8R8G8B8, 3, 1);
	EXPECT_TRUE(blendRow(source.get(), clear.get(), SColor(0xFFFFFFFF)));
	EXPECT_EQ(raw(clear.get(), 1, 0) >> 24, 0x80u);
}

TEST(Image, SixteenBitAlphaCopyKeepsTheTargetUnderTransparentPixels)
{
	ImageRef source = make(ECF_A1R5G5B5, 2, 1);
	setRaw(source.get(), 0, 0, 0x7C00); // transparent red
	setRaw(source.get(), 1, 0, 0xFC00); // opaque red
	ImageRef target = filled(ECF_A1R5G5B5, 2, 1, SColor(0xFF0000FF));
	EXPECT_TRUE(blendRow(source.get(), target.get(), SColor(0xFFFFFFFF)));
	// With a single alpha bit there is no partial blend: a pixel either leaves the blue target
	// (0x801F) or replaces it.
	EXPECT_EQ(raw(target.get(), 0, 0), 0x801Fu);
	EXPECT_EQ(raw(target.get(), 1, 0), 0xFC00u);

	// The colour modulates in five bits and its alpha gates the source's.
	ImageRef tinted = filled(ECF_A1R5G5B5, 2, 1, SColor(0xFF0000FF));
	EXPECT_TRUE(blendRow(source.get(), tinted.get(), SColor(255, 128, 255, 255)));
	// Red 128 is 16 in five bits, and 31 x 16 / 32 rounds down to 15. The alpha of 100 below is
	// under the half, so its bit is clear and even the opaque pixel is held back.
	EXPECT_EQ(raw(tinted.get(), 1, 0), 0x8000u | (15u << 10));
	ImageRef gated = filled(ECF_A1R5G5B5, 2, 1, SColor(0xFF0000FF));
	EXPECT_TRUE(blendRow(source.get(), gated.get(), SColor(100, 255, 255, 255)));
	EXPECT_EQ(raw(gated.get(), 1, 0), 0x801Fu);

	// 32-bit sources do not blend onto 16-bit targets.
	ImageRef wide = make(ECF_A8R8G8B8, 1, 1);
	EXPECT_FALSE(blendRow(wide.get(), target.get(), SColor(0xFFFFFFFF)));
}

TEST(Image, CopyToScalingIntoMemory)
{
	ImageRef source = make(ECF_R8G8B8, 2, 2);
	source->setPixel(0, 0, SColor(255, 1, 2, 3));
	source->setPixel(1, 0, SColor(255, 4, 5, 6));
	source->setPixel(0, 1, SColor(255, 7, 8, 9));
	source->setPixel(1, 1, SColor(255, 10, 11, 12));

	// Same size and format with a wider pitch: rows copied, the rest of each row zeroed.
	std::vector<u8> padded(2 * 8, 0xEE);
	// Each row has 6 bytes of pixels in a pitch of 8. The 0xEE filling shows that the last two are
	// really written as zero.
	source->copyToScaling(padded.data(), 2, 2, ECF_R8G8B8, 8);
	EXPECT_EQ(padded, (std::vector<u8>{1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}));

	// Nearest neighbour doubling into A8R8G8B8.
	std::vector<u32> doubled(16, 0);
	// A pitch of 0 means rows without padding. Each source pixel covers a 2 x 2 block: index 3 * 4
	// + 3 falls in that of source (1, 1), and 2 * 4 + 1 in that of (0, 1).
	source->copyToScaling(doubled.data(), 4, 4, ECF_A8R8G8B8, 0);
	EXPECT_EQ(doubled[0], 0xFF010203u);
	EXPECT_EQ(doubled[1], 0xFF010203u);
	EXPECT_EQ(doubled[2], 0xFF040506u);
	EXPECT_EQ(doubled[3 * 4 + 3], 0xFF0A0B0Cu);
	EXPECT_EQ(doubled[2 * 4 + 1], 0xFF070809u);

	// Enlarging by a factor whose steps do not add up exactly stays inside the source.
	ImageRef one = make(ECF_A8, 3, 1);
	std::vector<u8> wide(1000, 0);
	// A written row would take 3000 bytes and the buffer has 1000, so this call depends on the
	// pair having no converter.
	one->copyToScaling(wide.data(), 1000, 1, ECF_R8G8B8, 0); // no converter: nothing written
	EXPECT_EQ(wide[0], 0);
	ImageRef rgb = make(ECF_R8G8B8, 3, 1);
	rgb->fill(SColor(255, 9, 9, 9));
	std::vector<u8> stretched(999 * 3, 0);
	rgb->copyToScaling(stretched.data(), 999, 1, ECF_R8G8B8, 0);
	// The last column maps to 998 x 3 / 999, just under 3, and must still read source column 2.
	// Rounding up would step outside the row.
	EXPECT_EQ(stretched[998 * 3], 9);

	// A null target and a zero width must simply return; there is no result to compare.
	source->copyToScaling(nullptr, 2, 2);
	source->copyToScaling(padded.data(), 0, 2);
}

TEST(Image, BoxFilterAveragesBlocks)
{
	ImageRef source = make(ECF_A8R8G8B8, 4, 4);
	for (u32 y = 0; y < 4; ++y)
		for (u32 x = 0; x < 4; ++x)
			source->setPixel(x, y, SColor(255, x * 40, y * 40, (x + y) * 10));
	ImageRef half = make(ECF_A8R8G8B8, 2, 2);
	source->copyToScalingBoxFilter(half.get());
	// The first block averages red 0 and 40 to 20, and blue 0, 10, 10 and 20 to 10.
	EXPECT_EQ(half->getPixel(0, 0), SColor(255, 20, 20, 10));
	EXPECT_EQ(half->getPixel(1, 1), SColor(255, 100, 100, 50));
	// The bias is added to each averaged channel: (100, 20, 30) becomes (105, 25, 35), and alpha
	// stays clamped at 255.
	source->copyToScalingBoxFilter(half.get(), 5);
	EXPECT_EQ(half->getPixel(1, 0), SColor(255, 105, 25, 35));

	// Three pixels into one: the sum is halved (the largest power of two not above 3) and clamped.
	ImageRef row = make(ECF_A8R8G8B8, 3, 1);
	row->setPixel(0, 0, SColor(100, 10, 200, 0));
	row->setPixel(1, 0, SColor(100, 20, 200, 0));
	row->setPixel(2, 0, SColor(100, 30, 200, 0));
	ImageRef one = make(ECF_A8R8G8B8, 1, 1);
	// Alpha is 300 / 2 = 150, red 60 / 2 = 30, and green 600 / 2 = 300 is clamped to 255.
	row->copyToScalingBoxFilter(one.get());
	EXPECT_EQ(one->getPixel(0, 0), SColor(150, 30, 255, 0));
	row->copyToScalingBoxFilter(one.get(), -200);
	// The bias applies before clamping: green is 300 - 200 = 100, where clamping first would leave
	// 55.
	EXPECT_EQ(one->getPixel(0, 0), SColor(0, 0, 100, 0));
}

TEST(Image, ConstructorsCopyConvertAndCut)
{
	std::vector<u8> pixels = {1, 2, 3, 4, 5, 6};
	{
		ImageRef copied(new CImage(ECF_R8G8B8, dimension2d<s32>(2, 1), pixels.data(), false, true));
		// Changing the caller's buffer shows that the image made its own copy. The 99 stays and is
		// what the next block expects to see.
		pixels[0] = 99;
		EXPECT_EQ(copied->getPixel(0, 0), SColor(255, 1, 2, 3));
	}
	{
		// Foreign memory without the delete flag is used in place and never freed.
		ImageRef foreign(new CImage(ECF_R8G8B8, dimension2d<s32>(2, 1), pixels.data(), true, false));
		// The same address proves that nothing was copied, so the buffer has to outlive the image,
		// as it does here.
		EXPECT_EQ(foreign->lock(), pixels.data());
		EXPECT_EQ(foreign->getPixel(0, 0), SColor(255, 99, 2, 3));
	}

	ImageRef source = make(ECF_A8R8G8B8, 4, 4);
	for (u32 y = 0; y < 4; ++y)
		for (u32 x = 0; x < 4; ++x)
			source->setPixel(x, y, SColor(255, x, y, 0));
	ImageRef part(new CImage(source.get(), position2d<s32>(1, 2), dimension2d<s32>(2, 2)));
	EXPECT_EQ(part->getColorFormat(), ECF_A8R8G8B8);
	// Each pixel holds its own position as red and green, so a part taken at (1, 2) starts with
	// (1, 2) and ends with (2, 3).
	EXPECT_EQ(part->getPixel(0, 0), SColor(255, 1, 2, 0));
	EXPECT_EQ(part->getPixel(1, 1), SColor(255, 2, 3, 0));
	// A part reaching past the source keeps the rest zero.
	ImageRef edge(new CImage(source.get(), position2d<s32>(3, 3), dimension2d<s32>(2, 2)));
	EXPECT_EQ(edge->getPixel(0, 0), SColor(255, 3, 3, 0));
	EXPECT_EQ(edge->getPixel(1, 1), SColor(0));

	ImageRef empty(new CImage(ECF_A8R8G8B8, static_cast<IImage*>(nullptr)));
	// A null source gives an image with no size and no memory. Every coordinate is then out of
	// range and reads zero, and fill has to cope with the null data pointer.
	EXPECT_EQ(empty->getDimension(), dimension2d<s32>(0, 0));
	EXPECT_EQ(empty->lock(), nullptr);
	EXPECT_EQ(empty->getPixel(0, 0), SColor(0));
	empty->fill(SColor(0xFFFFFFFF));
}
