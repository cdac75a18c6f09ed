/*
 * Checks the TGA reader on files described by makeTga and serialised by buildTga. Good files are
 * compared pixel by pixel through expectImage, which also drops the image; bad ones go through
 * expectRefused with the message they must log. Pixel bytes are small counting numbers, so an
 * expected value such as 0xFF030201 shows which file bytes it came from.
 */
#include "ImageLoaderChecks.h"
#include "zov.h"

#include <gtest/gtest.h>

using namespace zov;
using namespace zov::video;
using namespace zov::test;

namespace
{
IImage* loadTga(const Bytes& bytes)
{
	return loadWith<CImageLoaderTGA>(bytes, "image.tga");
}

TgaImage makeTga(u8 type, u8 depth, u16 w, u16 h, Bytes data, u8 descriptor = 0)
{
	// The id, colour map and footer keep their defaults, and callers that need them set them
	// afterwards. A descriptor of 0 means that rows are stored bottom first.
	TgaImage s;
	s.imageType = type;
	s.pixelDepth = depth;
	s.width = w;
	s.height = h;
	s.data = std::move(data);
	s.descriptor = descriptor;
	return s;
}

// Two rows of 24-bit pixels, stored blue, green, red: row A then row B.
const Bytes TwoRows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
} // namespace

TEST(ImageLoaderTga, NamesAndFooter)
{
	CImageLoaderTGA loader;
	EXPECT_TRUE(loader.isALoadableFileExtension("sky.tga"));
	EXPECT_TRUE(loader.isALoadableFileExtension("SKY.TGA"));
	EXPECT_FALSE(loader.isALoadableFileExtension("sky.Tga"));

	TgaImage withFooter = makeTga(2, 24, 2, 2, TwoRows);
	withFooter.footer = true;
	MemoryReadFile footer("x", buildTga(withFooter));
	EXPECT_TRUE(loader.isALoadableFileFormat(&footer));
	// Without a footer the content check says no, although files built this way load below; they
	// have to be recognised by name.
	MemoryReadFile plain("x", buildTga(makeTga(2, 24, 2, 2, TwoRows)));
	EXPECT_FALSE(loader.isALoadableFileFormat(&plain));
	// One byte less than the 26-byte footer.
	MemoryReadFile tiny("x", Bytes(25, 0));
	EXPECT_FALSE(loader.isALoadableFileFormat(&tiny));
	EXPECT_FALSE(loader.isALoadableFileFormat(nullptr));

	// The footer does not disturb loading.
	MemoryReadFile again("x", buildTga(withFooter));
	IImage* image = loader.loadImage(&again);
	ASSERT_NE(image, nullptr);
	image->drop();
}

TEST(ImageLoaderTga, LoadsEveryDepthBothOriginsAndRunLengths)
{
	// Puts 3 id bytes and a colour map of 4 x 3 = 12 bytes before the pixels. A reader that did
	// not step over all 15 would take them for colours.
	TgaImage skipped = makeTga(2, 24, 2, 2, TwoRows);
	skipped.id = {'h', 'i', '!'};
	skipped.colorMapType = 1;
	skipped.colorMapLength = 4;
	skipped.colorMapEntrySize = 24;

	// By default the first stored row is the bottom one, so row B (7 to 12) is expected first;
	// descriptor bit 0x20 reverses that. In the 16-bit case the bytes 1F 80 form 0x801F, opaque
	// blue, and 00 7C form 0x7C00, red with its alpha bit clear.
	struct Case
	{
		const char* what;
		TgaImage fixture;
		ECOLOR_FORMAT format;
		std::vector<u32> pixels; // image rows top first, as getPixel's ARGB
	};
	// In run-length data the top bit of a packet header marks a run and the low seven bits hold
	// the count less one: 0x83 repeats a pixel four times, 0x02 is followed by three raw pixels. A
	// packet claiming more than the image has left is cut, not refused. In the mixed case one
	// pixel, a run of two and a raw pixel fill four places, so the run begins at the end of the
	// bottom row and finishes on the top one.
	const Case cases[] = {
	    {"bottom-up",
	     makeTga(2, 24, 2, 2, TwoRows),
	     ECF_R8G8B8,
	     {0xFF090807, 0xFF0C0B0A, 0xFF030201, 0xFF060504}},
	    {"top-down",
	     makeTga(2, 24, 2, 2, TwoRows, 0x20),
	     ECF_R8G8B8,
	     {0xFF030201, 0xFF060504, 0xFF090807, 0xFF0C0B0A}},
	    {"id and colour map skipped", skipped, ECF_R8G8B8, {0xFF090807, 0xFF0C0B0A, 0xFF030201, 0xFF060504}},
	    {"32-bit",
	     makeTga(2, 32, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 0x20),
	     ECF_A8R8G8B8,
	     {0x04030201, 0x08070605}},
	    {"16-bit", makeTga(2, 16, 2, 1, {0x1F, 0x80, 0x00, 0x7C}), ECF_A1R5G5B5, {0xFF0000FF, 0x00FF0000}},
	    {"run",
	     makeTga(10, 24, 4, 1, {0x83, 1, 2, 3}),
	     ECF_R8G8B8,
	     {0xFF030201, 0xFF030201, 0xFF030201, 0xFF030201}},
	    {"raw packet",
	     makeTga(10, 24, 3, 1, {0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
	     ECF_R8G8B8,
	     {0xFF030201, 0xFF060504, 0xFF090807}},
	    {"run cut at the end", makeTga(10, 24, 2, 1, {0x83, 1, 2, 3}), ECF_R8G8B8, {0xFF030201, 0xFF030201}},
	    {"raw packet cut at the end", makeTga(10, 24, 1, 1, {0x02, 1, 2, 3}), ECF_R8G8B8, {0xFF030201}},
	    {"mixed packets over rows",
	     makeTga(10, 32, 2, 2, {0x80, 1, 2, 3, 4, 0x81, 5, 6, 7, 8, 0x00, 9, 10, 11, 12}),
	     ECF_A8R8G8B8,
	     {0x08070605, 0x0C0B0A09, 0x04030201, 0x08070605}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		expectImage(loadTga(buildTga(c.fixture)), c.format, {c.fixture.width, c.fixture.height}, c.pixels);
	}
}

TEST(ImageLoaderTga, BadFilesGiveNullAndAnError)
{
	TgaImage hugeMap = makeTga(2, 24, 1, 1, {1, 2, 3});
	hugeMap.colorMapType = 1;
	hugeMap.colorMapLength = 60000;
	hugeMap.colorMapEntrySize = 32;
	Bytes mapCut = buildTga(hugeMap);
	// The map claims 60000 x 4 = 240000 bytes; after the 18-byte header just 82 are left of it.
	mapCut.resize(100);

	// The image type is judged before the depth, so 8-bit grey reports its type and 8-bit true
	// colour its format. The 65535 x 65535 header asks for more bytes than 32 bits can count, and
	// any message with "TGA" in it will do there. The run-length cases stop in different places:
	// after a run filling two of four pixels, inside a run's pixel, and inside the second pixel of
	// a raw packet of four.
	expectRefused<CImageLoaderTGA>(
	    {
	        {"empty", {}, "TGA file is truncated"},
	        {"cut header", Bytes(10, 0), "TGA file is truncated"},
	        {"colour-mapped", buildTga(makeTga(1, 8, 1, 1, {0})), "Unsupported TGA file type"},
	        {"grey", buildTga(makeTga(3, 8, 1, 1, {0})), "Unsupported TGA file type"},
	        {"run-length grey", buildTga(makeTga(11, 8, 1, 1, {0})), "Unsupported TGA file type"},
	        {"8-bit true colour", buildTga(makeTga(2, 8, 1, 1, {0})), "Unsupported TGA format"},
	        {"15-bit", buildTga(makeTga(2, 15, 1, 1, {0, 0})), "Unsupported TGA format"},
	        {"no pixels", buildTga(makeTga(2, 24, 0, 5, {})), "TGA image size is not supported"},
	        {"pixels cut", buildTga(makeTga(2, 24, 2, 2, Bytes(TwoRows.begin(), TwoRows.end() - 1))),
	         "TGA file is truncated"},
	        {"huge header, tiny file", buildTga(makeTga(2, 24, 65535, 65535, {1, 2, 3})), "TGA"},
	        {"huge run-length header", buildTga(makeTga(10, 24, 60000, 1000, {0xFF, 1, 2, 3})),
	         "TGA file is truncated"},
	        {"run-length data ends early", buildTga(makeTga(10, 24, 4, 1, {0x81, 1, 2, 3})),
	         "TGA file is truncated"},
	        {"run pixel cut", buildTga(makeTga(10, 24, 4, 1, {0x83, 1, 2})), "TGA file is truncated"},
	        {"raw packet cut", buildTga(makeTga(10, 24, 4, 1, {0x03, 1, 2, 3, 4, 5})),
	         "TGA file is truncated"},
	        {"colour map past the end", mapCut, "TGA file is truncated"},
	    },
	    "image.tga");

	expectNullFileAndOneReference<CImageLoaderTGA>(createImageLoaderTGA);
}
