/*
 * Checks the JPEG reader against files built in memory. halves paints a two-colour picture,
 * encodeJpeg compresses it and loadJpg reads it back, while expectNear compares pixels with a
 * margin because JPEG is lossy. Bad files come from cutting a good one or from withFrameSize,
 * which patches the size at the place frameSizeOffset finds, and go through expectRefused. An
 * image that loads belongs to the test that asked for it and must be dropped there.
 */
#include "ImageLoaderChecks.h"
#include "zov.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace zov;
using namespace zov::video;
using namespace zov::test;

namespace
{
IImage* loadJpg(const Bytes& bytes, const char* name = "image.jpg")
{
	return loadWith<CImageLoaderJPG>(bytes, name);
}

// Left half one colour, right half another: flat blocks survive compression closely.
Bytes halves(u32 width, u32 height, int components)
{
	// Rows follow each other without padding, at one byte a pixel for grey and three (red, green,
	// blue) otherwise. A width of 32 puts columns 0 to 15 on the left.
	Bytes pixels;
	for (u32 y = 0; y < height; ++y)
		for (u32 x = 0; x < width; ++x)
		{
			if (components == 1)
				pixels.push_back(x < width / 2 ? 40 : 200);
			else if (x < width / 2)
				pixels.insert(pixels.end(), {200, 30, 30});
			else
				pixels.insert(pixels.end(), {30, 30, 200});
		}
	return pixels;
}

void expectNear(const SColor& actual, const SColor& expected)
{
	// Compression may shift a channel slightly, so 6 steps either way pass. Alpha must match
	// exactly, since a JPEG carries none and the pixel has to read as opaque.
	EXPECT_NEAR(static_cast<int>(actual.getRed()), static_cast<int>(expected.getRed()), 6);
	EXPECT_NEAR(static_cast<int>(actual.getGreen()), static_cast<int>(expected.getGreen()), 6);
	EXPECT_NEAR(static_cast<int>(actual.getBlue()), static_cast<int>(expected.getBlue()), 6);
	EXPECT_EQ(actual.getAlpha(), 255u);
}

// Offset of the first start-of-frame marker's height field.
size_t frameSizeOffset(const Bytes& jpeg)
{
	// Starts behind the two-byte start marker and takes the first FF C0 (baseline) or FF C2
	// (progressive). Two marker bytes, two length bytes and one precision byte put the height at i
	// + 5 and the width at i + 7; the loop bound keeps all four size bytes inside the file.
	for (size_t i = 2; i + 9 < jpeg.size(); ++i)
		if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2))
			return i + 5;
	return 0;
}

Bytes withFrameSize(Bytes jpeg, u16 width, u16 height)
{
	// The file must hold a frame marker: an offset of 0 would overwrite its first four bytes.
	// Sizes are big-endian with the height first, so 8000 (0x1F40) is written as 1F 40.
	const size_t at = frameSizeOffset(jpeg);
	jpeg[at] = static_cast<u8>(height >> 8);
	jpeg[at + 1] = static_cast<u8>(height);
	jpeg[at + 2] = static_cast<u8>(width >> 8);
	jpeg[at + 3] = static_cast<u8>(width);
	return jpeg;
}
} // namespace

TEST(ImageLoaderJpg, NamesAndContent)
{
	CImageLoaderJPG loader;
	EXPECT_TRUE(loader.isALoadableFileExtension("photo.jpg"));
	EXPECT_TRUE(loader.isALoadableFileExtension("photo.JPG"));
	// Text after the extension is accepted, but mixed case and the four-letter spelling are not.
	EXPECT_TRUE(loader.isALoadableFileExtension("photo.jpg.bak"));
	EXPECT_FALSE(loader.isALoadableFileExtension("photo.Jpg"));
	EXPECT_FALSE(loader.isALoadableFileExtension("photo.jpeg"));

	const Bytes jfif = encodeJpeg(16, 16, 3, halves(16, 16, 3));
	MemoryReadFile withJfif("x", jfif);
	EXPECT_TRUE(loader.isALoadableFileFormat(&withJfif));
	// The four letters sit at offset 6 and are accepted in reversed order too; the five-byte file
	// below ends before reaching them.
	MemoryReadFile fifj("x", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'F', 'I', 'F', 'J'});
	EXPECT_TRUE(loader.isALoadableFileFormat(&fifj));
	MemoryReadFile tiny("x", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0});
	EXPECT_FALSE(loader.isALoadableFileFormat(&tiny));
	EXPECT_FALSE(loader.isALoadableFileFormat(nullptr));

	// Without the JFIF letters (as in EXIF files) the file is read only through its name.
	const Bytes exif = encodeJpeg(16, 16, 3, halves(16, 16, 3), 100, false, false);
	MemoryReadFile noJfif("x", exif);
	EXPECT_FALSE(loader.isALoadableFileFormat(&noJfif));
	IImage* image = loadJpg(exif);
	ASSERT_NE(image, nullptr);
	image->drop();
}

TEST(ImageLoaderJpg, LoadsColourGreyProgressiveAndWideImages)
{
	struct Case
	{
		const char* what;
		u32 width, height;
		int components;
		bool progressive;
		SColor left, right;
	};
	// Grey files also arrive as R8G8B8, with the one value repeated in each channel. The wide case
	// has rows of 22000 x 3 = 66000 bytes, too long for a 16-bit count.
	const Case cases[] = {
	    {"colour", 32, 16, 3, false, SColor(255, 200, 30, 30), SColor(255, 30, 30, 200)},
	    {"grey", 32, 16, 1, false, SColor(255, 40, 40, 40), SColor(255, 200, 200, 200)},
	    {"progressive", 32, 16, 3, true, SColor(255, 200, 30, 30), SColor(255, 30, 30, 200)},
	    // rows of more than 65535 bytes
	    {"wide", 22000, 8, 3, false, SColor(255, 200, 30, 30), SColor(255, 30, 30, 200)},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		IImage* image = loadJpg(encodeJpeg(c.width, c.height, c.components,
		                                   halves(c.width, c.height, c.components), 100, c.progressive));
		ASSERT_NE(image, nullptr);
		EXPECT_EQ(image->getColorFormat(), ECF_R8G8B8);
		EXPECT_EQ(image->getDimension(), core::dimension2d<s32>(c.width, c.height));
		// Both points lie well away from the colour edge in the middle, where compression blurs;
		// the second is on the last row, so the whole picture must have been decoded.
		expectNear(image->getPixel(1, 1), c.left);
		expectNear(image->getPixel(c.width - 2, c.height - 1), c.right);
		image->drop();
	}
}

TEST(ImageLoaderJpg, BadFilesGiveNullAndAnError)
{
	const Bytes good = encodeJpeg(64, 64, 3, halves(64, 64, 3), 90);
	const Bytes progressive = encodeJpeg(64, 64, 3, halves(64, 64, 3), 90, true);
	Bytes garbage(400);
	for (size_t i = 0; i < garbage.size(); ++i)
		garbage[i] = static_cast<u8>(i * 37 + 11);
	// A valid start marker takes the decoder past its first check, so the bytes after it are what
	// it refuses.
	garbage[0] = 0xFF;
	garbage[1] = 0xD8;

	// The size cases patch an otherwise good 64 x 64 file. A zero size is refused by the decoder,
	// the large ones by the reader itself: 8000 x 8000 x 3 is 192 million bytes, which fits 32
	// bits but is far beyond what so small a file can hold.
	expectRefused<CImageLoaderJPG>(
	    {
	        {"empty", {}, "LOAD JPEG: can't read file"},
	        {"start marker only", Bytes(good.begin(), good.begin() + 2), "JPEG FATAL ERROR"},
	        {"cut in the header", Bytes(good.begin(), good.begin() + 100), "JPEG FATAL ERROR"},
	        {"cut in the data", Bytes(good.begin(), good.begin() + good.size() / 2), "JPEG FATAL ERROR"},
	        {"cut before the end marker", Bytes(good.begin(), good.end() - 2), "JPEG FATAL ERROR"},
	        {"progressive cut", Bytes(progressive.begin(), progressive.begin() + progressive.size() / 2),
	         "JPEG FATAL ERROR"},
	        {"garbage", garbage, "JPEG FATAL ERROR"},
	        {"not a jpeg", Bytes(64, 'x'), "JPEG FATAL ERROR"},
	        {"zero size", withFrameSize(good, 0, 0), "JPEG FATAL ERROR"},
	        {"huge", withFrameSize(good, 65000, 65000), "LOAD JPEG: image too large"},
	        {"larger than the file", withFrameSize(good, 8000, 8000), "LOAD JPEG: image too large"},
	    },
	    "image.jpg");

	expectNullFileAndOneReference<CImageLoaderJPG>(createImageLoaderJPG);
}
