/*
 * Runs the BMP loader over files assembled in memory by buildBmp. makeBmp fills in the common
 * fields, and a test changes single header values afterwards when it needs a file that contradicts
 * itself. Good files are compared pixel by pixel, damaged run-length streams must still give an
 * image of the right size, and unusable files must give null with a particular message. The tables
 * name their cases, so a failure can be traced to the file that caused it.
 */
#include "ImageLoaderChecks.h"
#include "zov.h"

#include <gtest/gtest.h>

using namespace zov;
using namespace zov::video;
using namespace zov::test;

namespace
{
IImage* load(const Bytes& bytes)
{
	return loadWith<CImageLoaderBMP>(bytes, "image.bmp");
}

// Leaves the header size and the data size and offset at their defaults, which makes buildBmp
// compute consistent values.
BmpImage makeBmp(s32 w, s32 h, u16 bpp, Bytes data, std::vector<u32> palette = {}, u32 compression = 0)
{
	BmpImage s;
	s.width = w;
	s.height = h;
	s.bpp = bpp;
	s.data = std::move(data);
	s.palette = std::move(palette);
	s.compression = compression;
	return s;
}

// Entries are 0x00RRGGBB. The last one has three different channels, which exposes a wrong channel
// order.
const std::vector<u32> Palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xFFFFFF, 0, 0x102030};
} // namespace

TEST(ImageLoaderBmp, NamesAndId)
{
	CImageLoaderBMP loader;
	EXPECT_TRUE(loader.isALoadableFileExtension("a.bmp"));
	// The extension is accepted in all lower or all upper case and need not end the name; mixed
	// case is refused.
	EXPECT_TRUE(loader.isALoadableFileExtension("a.BMP.old"));
	EXPECT_FALSE(loader.isALoadableFileExtension("a.Bmp"));
	// The signature is enough for this check, so three bytes pass although they are no complete
	// bitmap.
	MemoryReadFile bm("x", Bytes{'B', 'M', 0});
	EXPECT_TRUE(loader.isALoadableFileFormat(&bm));
	MemoryReadFile mb("x", Bytes{'M', 'B', 0});
	EXPECT_FALSE(loader.isALoadableFileFormat(&mb));
	EXPECT_FALSE(loader.isALoadableFileFormat(nullptr));
}

TEST(ImageLoaderBmp, LoadsEveryDepthWithPaddedBottomUpRows)
{
	BmpImage noDataSize = makeBmp(4, 2, 8, {0x03, 0x07, 0x00, 0x00, 0x00, 0x01}, Palette, 1);
	// Writes a data size of zero in place of the computed one; the loader has to decode the same
	// pixels as in the plain rle8 case.
	noDataSize.keepDataSize = true;
	noDataSize.dataSize = 0;
	BmpImage v5Header = makeBmp(2, 1, 8, {1, 7, 0, 0}, Palette);
	// buildBmp then puts the palette at 14 + 124 = 138. A loader assuming a 40-byte header would
	// look for it in the zeroed part of the header.
	v5Header.headerSize = 124;
	// A row is 3 pixel bytes and 1 padding byte; the data ends after 7 bytes, without the padding
	// of the second row.
	BmpImage lastRowUnpadded = makeBmp(1, 2, 24, {1, 2, 3, 0, 4, 5, 6});

	// Packed pixels start at the high bits. In the 1-bit case 0xA0 is 101, giving white, black,
	// white for the bottom row, and 0x40 is 010 for the top one. In the 4-bit case 0x45, 0x70
	// selects entries 4, 5 and 7.
	struct Case
	{
		const char* what;
		BmpImage fixture;
		// Paletted images load as A1R5G5B5, so their colours come back rounded to 5 bits: 0x102030
		// reads as 0xFF102131 and grey 0x80 as 0x84.
		ECOLOR_FORMAT format;
		// One nonzero alpha in a 16- or 32-bit file makes the loader keep alpha for the whole
		// image, so the other pixel of that case turns transparent.
		std::vector<u32> pixels; // image rows top first, as getPixel's ARGB
	};
	// In the run-length cases a count and a value form a run: 03 07 is three pixels of entry 7.
	// After a zero, 00 ends the row, 01 ends the image, 02 moves right and up by the next two
	// bytes, and 3 or more copies that many pixels literally, padded to an even byte count (the
	// 0xEE). The delta case moves by 1 and 1, so its pixel lands in the top right corner. In rle4
	// the two halves of the value alternate: 05 12 gives 1, 2, 1, 2, 1. Pixels that are not
	// written keep entry 0.
	const Case cases[] = {
	    // rows of 6 pixel bytes and 2 padding bytes; the first stored row is the bottom one
	    {"24-bit",
	     makeBmp(2, 2, 24, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}),
	     ECF_R8G8B8,
	     {0xFF090807, 0xFF0C0B0A, 0xFF030201, 0xFF060504}},
	    {"top-down 24-bit",
	     makeBmp(1, -2, 24, {1, 2, 3, 0, 4, 5, 6, 0}),
	     ECF_R8G8B8,
	     {0xFF030201, 0xFF060504}},
	    {"last row without padding", lastRowUnpadded, ECF_R8G8B8, {0xFF060504, 0xFF030201}},
	    {"1-bit",
	     makeBmp(3, 2, 1, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}),
	     ECF_A1R5G5B5,
	     {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
	    // rows of 2 pixel bytes and 2 padding bytes
	    {"4-bit",
	     makeBmp(3, 2, 4, {0x12, 0x30, 0, 0, 0x45, 0x70, 0, 0}, Palette),
	     ECF_A1R5G5B5,
	     {0xFF848484, 0xFFFFFFFF, 0xFF102131, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
	    {"8-bit", makeBmp(2, 1, 8, {1, 7, 0, 0}, Palette), ECF_A1R5G5B5, {0xFFFF0000, 0xFF102131}},
	    // indices past the file's palette read the zeroed rest of it
	    {"index past the palette",
	     makeBmp(2, 1, 8, {200, 1, 0, 0}, {0xFFFFFF, 0xFF0000}),
	     ECF_A1R5G5B5,
	     {0xFF000000, 0xFFFF0000}},
	    {"palette after a longer header", v5Header, ECF_A1R5G5B5, {0xFFFF0000, 0xFF102131}},
	    // ordinary 16- and 32-bit files leave alpha zero and load opaque
	    {"16-bit", makeBmp(2, 1, 16, {0x1F, 0x00, 0x00, 0x7C}), ECF_A1R5G5B5, {0xFF0000FF, 0xFFFF0000}},
	    {"16-bit with alpha",
	     makeBmp(2, 1, 16, {0x1F, 0x80, 0x00, 0x7C}),
	     ECF_A1R5G5B5,
	     {0xFF0000FF, 0x00FF0000}},
	    {"32-bit", makeBmp(2, 1, 32, {1, 2, 3, 0, 4, 5, 6, 0}), ECF_A8R8G8B8, {0xFF030201, 0xFF060504}},
	    {"32-bit with alpha",
	     makeBmp(2, 1, 32, {1, 2, 3, 0, 4, 5, 6, 9}),
	     ECF_A8R8G8B8,
	     {0x00030201, 0x09060504}},
	    {"rle8",
	     makeBmp(4, 2, 8, {0x03, 0x07, 0x00, 0x00, 0x00, 0x01}, Palette, 1),
	     ECF_A1R5G5B5,
	     {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF102131, 0xFF102131, 0xFF102131, 0xFF000000}},
	    {"rle8 without a data size",
	     noDataSize,
	     ECF_A1R5G5B5,
	     {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF102131, 0xFF102131, 0xFF102131, 0xFF000000}},
	    {"rle8 absolute run",
	     makeBmp(4, 1, 8, {0x00, 0x03, 1, 2, 3, 0xEE, 0x01, 0x05, 0x00, 0x01}, Palette, 1),
	     ECF_A1R5G5B5,
	     {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}},
	    {"rle8 delta",
	     makeBmp(2, 2, 8, {0x00, 0x02, 0x01, 0x01, 0x01, 0x03, 0x00, 0x01}, Palette, 1),
	     ECF_A1R5G5B5,
	     {0xFF000000, 0xFF0000FF, 0xFF000000, 0xFF000000}},
	    {"rle4",
	     makeBmp(5, 1, 4, {0x05, 0x12, 0x00, 0x01}, Palette, 2),
	     ECF_A1R5G5B5,
	     {0xFFFF0000, 0xFF00FF00, 0xFFFF0000, 0xFF00FF00, 0xFFFF0000}},
	    {"rle4 absolute run",
	     makeBmp(4, 1, 4, {0x00, 0x03, 0x12, 0x30, 0x01, 0x50, 0x00, 0x01}, Palette, 2),
	     ECF_A1R5G5B5,
	     {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		// A top-down file has a negative height, but the loaded image must report a positive one:
		// -2 becomes 2.
		const s32 h = c.fixture.height < 0 ? -c.fixture.height : c.fixture.height;
		expectImage(load(buildBmp(c.fixture)), c.format, {c.fixture.width, h}, c.pixels);
	}
}

TEST(ImageLoaderBmp, RunLengthDataReachingOutsideItsBuffersIsCut)
{
	// Runs, deltas and absolute runs past the end of the image, and an absolute run
	// past the end of the data: the image loads with what fits.
	const Bytes streams[] = {
	    {0xFF, 0x01, 0xFF, 0x02, 0xFF, 0x03},
	    {0x00, 0x02, 0xFF, 0xFF, 0x05, 0x01},
	    {0x01, 0x01, 0x00, 0xFF, 1, 2, 3},
	    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01},
	    {0x00, 0x02, 0x03},
	};
	// The same bytes are read as rle8 and as rle4, whose counts cover different numbers of data
	// bytes: a literal run of 255 needs 255 bytes in one and 128 in the other.
	for (u32 compression : {1u, 2u})
	{
		for (const Bytes& stream : streams)
		{
			IImage* image =
			    load(buildBmp(makeBmp(3, 2, compression == 1 ? 8 : 4, stream, Palette, compression)));
			ASSERT_NE(image, nullptr);
			// The first stream asks for 255 pixels where the image has 6. The size is what must
			// hold here; the pixel values are not compared.
			EXPECT_EQ(image->getDimension(), core::dimension2d<s32>(3, 2));
			image->drop();
		}
	}
}

TEST(ImageLoaderBmp, BadFilesGiveNullAndAnError)
{
	// This file has 54 header bytes and 16 pixel bytes. Cutting it to 30 bytes ends it inside the
	// header, and removing 5 from the end takes real pixel bytes besides the 2 of padding.
	const Bytes good = buildBmp(makeBmp(2, 2, 24, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}));
	BmpImage offsetPastEnd = makeBmp(1, 1, 24, {1, 2, 3, 0});
	offsetPastEnd.keepDataOffset = true;
	// The whole file is 58 bytes long, so the pixels would start beyond its end.
	offsetPastEnd.dataOffset = 1000;
	BmpImage offsetInHeader = makeBmp(1, 1, 24, {1, 2, 3, 0});
	offsetInHeader.keepDataOffset = true;
	// 20 lies inside the 54 bytes of headers, where no pixel data can begin.
	offsetInHeader.dataOffset = 20;
	BmpImage rleSizePastEnd = makeBmp(4, 2, 8, {0x03, 0x07, 0x00, 0x01}, Palette, 1);
	rleSizePastEnd.keepDataSize = true;
	// The stream holds 4 bytes, so the declared size reaches far past the end of the file.
	rleSizePastEnd.dataSize = 5000;

	// Each entry gives a name, the file and a part of the expected message, so a file refused for
	// another reason fails the test. The 256x1 case marks the limit of the length check: its two
	// bytes can describe at most 255 pixels, one fewer than the image needs.
	expectRefused<CImageLoaderBMP>(
	    {
	        {"cut header", Bytes(good.begin(), good.begin() + 30), "BMP file is truncated"},
	        {"cut pixels", Bytes(good.begin(), good.end() - 5), "BMP file is truncated"},
	        {"bit fields", buildBmp(makeBmp(1, 1, 32, {1, 2, 3, 4}, {}, 3)),
	         "Compression mode not supported."},
	        {"rle8 of 24-bit pixels", buildBmp(makeBmp(1, 1, 24, {1, 1, 0, 1}, {}, 1)),
	         "Compression mode not supported."},
	        {"rle4 of 8-bit pixels", buildBmp(makeBmp(1, 1, 8, {1, 1, 0, 1}, {}, 2)),
	         "Compression mode not supported."},
	        {"2-bit", buildBmp(makeBmp(1, 1, 2, {0, 0, 0, 0})), "Unsupported BMP bit depth"},
	        {"zero width", buildBmp(makeBmp(0, 1, 24, {})), "BMP image size is not supported"},
	        {"negative width", buildBmp(makeBmp(-4, 1, 24, {1, 2, 3, 0})), "BMP image size is not supported"},
	        {"zero height", buildBmp(makeBmp(1, 0, 24, {})), "BMP image size is not supported"},
	        {"huge", buildBmp(makeBmp(60000, 60000, 32, {1, 2, 3, 4})), "BMP image size is not supported"},
	        {"large header, tiny file", buildBmp(makeBmp(4000, 4000, 24, {1, 2, 3, 4})),
	         "BMP file is truncated"},
	        {"top-down rle", buildBmp(makeBmp(4, -2, 8, {0, 1}, Palette, 1)),
	         "BMP image size is not supported"},
	        {"data offset past the end", buildBmp(offsetPastEnd), "BMP file is truncated"},
	        {"data offset inside the header", buildBmp(offsetInHeader), "BMP file is truncated"},
	        {"rle data size past the end", buildBmp(rleSizePastEnd), "BMP file is truncated"},
	        // Two bytes of runs fill at most 255 pixels; nothing is allocated for the rest.
	        {"rle8 bomb", buildBmp(makeBmp(8192, 8192, 8, {0x00, 0x01}, {}, 1)),
	         "too short for the image size"},
	        {"rle4 bomb", buildBmp(makeBmp(4096, 4096, 4, {0xFF, 0x12, 0x00, 0x01}, Palette, 2)),
	         "too short for the image size"},
	        {"rle8 one pixel past the runs", buildBmp(makeBmp(256, 1, 8, {0xFF, 0x01}, Palette, 1)),
	         "too short for the image size"},
	    },
	    "image.bmp");

	// Not a bitmap at all: null without a message.
	RecordingLogger logger;
	// Just the first signature byte differs from a file that is otherwise valid, so the signature
	// alone decides the outcome.
	Bytes notBmp = good;
	notBmp[0] = 'X';
	EXPECT_EQ(load(notBmp), nullptr);
	EXPECT_EQ(logger.count(ELL_ERROR), 0u);

	expectNullFileAndOneReference<CImageLoaderBMP>(createImageLoaderBMP);
}
