/*
 * Checks the PNG reader on files that encodePng builds from a PngImage description, covering
 * recognition, conversion to the engine's formats and refusal. loadPng reads the bytes through a
 * new loader and passes the image to the caller, who drops it. Bad files are made by patching a
 * good one at fixed offsets, which rely on the layout every PNG starts with: an 8-byte signature,
 * then the 25-byte IHDR chunk.
 */
#include "ImageLoaderChecks.h"
#include "zov.h"

#include <gtest/gtest.h>
#include <string>
#include <zlib.h>

using namespace zov;
using namespace zov::video;
using namespace zov::test;

namespace
{
IImage* loadPng(const Bytes& bytes, const char* name = "image.png")
{
	return loadWith<CImageLoaderPng>(bytes, name);
}

// Rewrites the IHDR chunk's size fields and fixes its checksum.
Bytes withHeaderSize(Bytes png, u32 width, u32 height)
{
	// Writes big-endian, as PNG stores its numbers: 70000 (0x11170) becomes 00 01 11 70.
	auto be32 = [&png](size_t at, u32 v)
	{
		png[at] = static_cast<u8>(v >> 24);
		png[at + 1] = static_cast<u8>(v >> 16);
		png[at + 2] = static_cast<u8>(v >> 8);
		png[at + 3] = static_cast<u8>(v);
	};
	be32(16, width);
	be32(20, height);
	// Must come after both sizes. The checksum covers the 4 type bytes and 13 data bytes from
	// offset 12 and is stored behind them at 29. With a stale one the file would be refused for
	// its checksum, not for its size.
	be32(29, static_cast<u32>(crc32(0, png.data() + 12, 17)));
	return png;
}

// The signature and header of `png` followed by a tEXt chunk header claiming `length` bytes.
Bytes textChunkClaiming(const Bytes& png, u32 length)
{
	// 33 bytes are the signature (8) plus IHDR's length, type, data and checksum (4 + 4 + 13 + 4).
	Bytes out(png.begin(), png.begin() + 33);
	// The shift is signed so that the loop can end below zero.
	for (int shift = 24; shift >= 0; shift -= 8)
		out.push_back(static_cast<u8>(length >> shift));
	for (char c : std::string("tEXt"))
		out.push_back(static_cast<u8>(c));
	return out;
}

PngImage rgb2x2()
{
	// Red and green above, blue and (10, 20, 30) below. The remaining fields keep their defaults,
	// which have to mean 8-bit RGB for these 12 bytes to fit.
	PngImage fixture;
	fixture.width = 2;
	fixture.height = 2;
	fixture.rows = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
	return fixture;
}
} // namespace

TEST(ImageLoaderPng, NamesAndSignature)
{
	CImageLoaderPng loader;
	EXPECT_TRUE(loader.isALoadableFileExtension("picture.png"));
	EXPECT_TRUE(loader.isALoadableFileExtension("dir.x/picture.PNG"));
	// Either all lower or all upper case is accepted, at the end of the name and with its dot.
	EXPECT_FALSE(loader.isALoadableFileExtension("picture.Png"));
	EXPECT_FALSE(loader.isALoadableFileExtension("picture.png.bak"));
	EXPECT_FALSE(loader.isALoadableFileExtension("png"));

	MemoryReadFile good("x", encodePng(rgb2x2()));
	EXPECT_TRUE(loader.isALoadableFileFormat(&good));
	// Four correct bytes are still too few for the 8-byte signature.
	MemoryReadFile shortFile("x", Bytes{0x89, 'P', 'N', 'G'});
	EXPECT_FALSE(loader.isALoadableFileFormat(&shortFile));
	MemoryReadFile other("x", Bytes(16, 'B'));
	EXPECT_FALSE(loader.isALoadableFileFormat(&other));

	// picture.Png is found by content.
	IImage* image = loadPng(encodePng(rgb2x2()), "picture.Png");
	ASSERT_NE(image, nullptr);
	image->drop();
}

TEST(ImageLoaderPng, LoadsEveryColourTypeToTheEngineFormats)
{
	struct Case
	{
		const char* what;
		// Braced fixtures list width, height, PNG colour type, bit depth, interlacing, packed
		// rows, palette and transparency.
		PngImage fixture;
		ECOLOR_FORMAT format;
		SColor first;
		SColor last;
	};
	// Pixel i is (i, 2i, 7), so the last, i = 80, must read (80, 160, 7). Nine pixels a side reach
	// beyond one 8 x 8 interlacing tile.
	PngImage interlaced;
	interlaced.width = 9;
	interlaced.height = 9;
	interlaced.interlaced = true;
	for (u32 i = 0; i < 81; ++i)
		interlaced.rows.insert(interlaced.rows.end(), {static_cast<u8>(i), static_cast<u8>(2 * i), 7});

	// 16-bit samples keep their high byte: 0x1234 becomes 0x12. The 2-bit row 0x1B holds the
	// indices 0, 1, 2 and an unused 3, so the last pixel is the third palette entry. Palette
	// entries without a transparency value are opaque, as entry 1 is where just entry 0 has one.
	// For grey, the transparency {0, 5} is one 16-bit number naming the grey level 5 that becomes
	// transparent. Files with any transparency give A8R8G8B8, the others R8G8B8.
	const Case cases[] = {
	    {"rgb", rgb2x2(), ECF_R8G8B8, SColor(255, 255, 0, 0), SColor(255, 10, 20, 30)},
	    {"rgba",
	     {1, 1, 6, 8, false, {10, 20, 30, 40}, {}, {}},
	     ECF_A8R8G8B8,
	     SColor(40, 10, 20, 30),
	     SColor(40, 10, 20, 30)},
	    {"rgb 16-bit",
	     {1, 1, 2, 16, false, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}, {}, {}},
	     ECF_R8G8B8,
	     SColor(255, 0x12, 0x56, 0x9A),
	     SColor(255, 0x12, 0x56, 0x9A)},
	    {"palette",
	     {2, 1, 3, 8, false, {0, 1}, {1, 2, 3, 4, 5, 6}, {}},
	     ECF_R8G8B8,
	     SColor(255, 1, 2, 3),
	     SColor(255, 4, 5, 6)},
	    {"palette with transparency",
	     {2, 1, 3, 8, false, {0, 1}, {1, 2, 3, 4, 5, 6}, {0}},
	     ECF_A8R8G8B8,
	     SColor(0, 1, 2, 3),
	     SColor(255, 4, 5, 6)},
	    {"palette 2-bit",
	     {3, 1, 3, 2, false, {0x1B}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
	     ECF_R8G8B8,
	     SColor(255, 1, 2, 3),
	     SColor(255, 7, 8, 9)},
	    {"grey 16-bit",
	     {2, 1, 0, 16, false, {0xAB, 0xCD, 0x01, 0x02}, {}, {}},
	     ECF_R8G8B8,
	     SColor(255, 0xAB, 0xAB, 0xAB),
	     SColor(255, 1, 1, 1)},
	    {"grey 1-bit",
	     {2, 1, 0, 1, false, {0x80}, {}, {}},
	     ECF_R8G8B8,
	     SColor(255, 255, 255, 255),
	     SColor(255, 0, 0, 0)},
	    {"grey with transparency",
	     {2, 1, 0, 8, false, {5, 9}, {}, {0, 5}},
	     ECF_A8R8G8B8,
	     SColor(0, 5, 5, 5),
	     SColor(255, 9, 9, 9)},
	    {"grey with alpha",
	     {1, 1, 4, 8, false, {50, 60}, {}, {}},
	     ECF_A8R8G8B8,
	     SColor(60, 50, 50, 50),
	     SColor(60, 50, 50, 50)},
	    {"interlaced", interlaced, ECF_R8G8B8, SColor(255, 0, 0, 7), SColor(255, 80, 160, 7)},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		IImage* image = loadPng(encodePng(c.fixture));
		ASSERT_NE(image, nullptr);
		EXPECT_EQ(image->getColorFormat(), c.format);
		EXPECT_EQ(image->getDimension(), core::dimension2d<s32>(c.fixture.width, c.fixture.height));
		EXPECT_EQ(image->getPixel(0, 0), c.first);
		EXPECT_EQ(image->getPixel(c.fixture.width - 1, c.fixture.height - 1), c.last);
		image->drop();
	}

	// RGBA rows arrive as the A8R8G8B8 word's bytes: blue, green, red, alpha.
	IImage* rgba = loadPng(encodePng({1, 1, 6, 8, false, {10, 20, 30, 40}, {}, {}}));
	ASSERT_NE(rgba, nullptr);
	const u8* p = static_cast<const u8*>(rgba->lock());
	// The word is 0x280A141E, whose lowest byte comes first in memory. Copying into a vector lets
	// the comparison print both sides.
	EXPECT_EQ(std::vector<u8>(p, p + 4), (std::vector<u8>{30, 20, 10, 40}));
	rgba->drop();
}

TEST(ImageLoaderPng, BadFilesGiveNullAndAnError)
{
	const Bytes good = encodePng(rgb2x2());
	const Bytes greyBits = encodePng({8, 1, 0, 1, false, {0x55}, {}, {}});
	Bytes badChecksum = good;
	// Offset 29 is the first byte of the header's checksum.
	badChecksum[29] ^= 0xFF;
	Bytes corruptData = good;
	// Spares the 8 bytes of length and type after the header, and at the end the 4-byte data
	// checksum and 12-byte IEND chunk. The chunk structure stays intact and just the compressed
	// data is wrong.
	for (size_t i = 41; i < good.size() - 16; ++i)
		corruptData[i] ^= 0x5A;

	// The two size cases carry correct checksums and fail on size alone. 60000 x 60000 RGB would
	// need 10.8 billion bytes, whereas the 70000-pixel row of one-bit grey takes just 8750, so
	// there it is the width limit that refuses.
	expectRefused<CImageLoaderPng>(
	    {
	        {"empty", {}, "LOAD PNG: can't read file"},
	        {"not a png", Bytes(32, 'x'), "LOAD PNG: not really a png"},
	        {"signature only", Bytes(good.begin(), good.begin() + 8), "PNG FATAL ERROR"},
	        {"cut in the header", Bytes(good.begin(), good.begin() + 20), "PNG FATAL ERROR"},
	        {"cut in the data", Bytes(good.begin(), good.end() - 20), "PNG FATAL ERROR"},
	        {"header checksum", badChecksum, "PNG FATAL ERROR"},
	        {"corrupt data", corruptData, "PNG FATAL ERROR"},
	        {"larger than the file", withHeaderSize(good, 60000, 60000),
	         "LOAD PNG: image larger than its file"},
	        {"wider than any image", withHeaderSize(greyBits, 70000, 1), "Invalid IHDR data"},
	        {"chunk longer than the file", textChunkClaiming(good, 0x7FFFFFFE), "PNG FATAL ERROR"},
	    },
	    "image.png");

	CImageLoaderPng loader;
	EXPECT_EQ(loader.loadImage(nullptr), nullptr);

	// A text chunk claiming 2 GB is refused by its length, never allocated for.
	RecordingLogger logger;
	// The claimed length is one below the largest PNG permits, so it is not malformed in itself;
	// the warning shows that a size limit stopped it.
	EXPECT_EQ(loadPng(textChunkClaiming(good, 0x7FFFFFFE)), nullptr);
	EXPECT_TRUE(logger.contains("chunk data is too large", ELL_WARNING));
}

TEST(ImageLoaderPng, CreateFunctionGivesOneReference)
{
	IImageLoader* loader = createImageLoaderPNG();
	EXPECT_EQ(loader->getReferenceCount(), 1);
	loader->drop();
}
