/*
 * Checks the BMP writer from three sides: the exact bytes of a small file, a round trip through
 * the BMP loader, and the inputs it must turn down. Images sit in a small owner that drops its
 * reference when the scope ends. For the round trip, a pattern image goes through the writer into
 * a memory file, whose bytes the loader turns into a second image to compare with the first.
 */
#include "ImageFixtures.h"
#include "MemoryFiles.h"
#include "zov.h"

#include <gtest/gtest.h>

using namespace zov;
using namespace zov::video;
using namespace zov::test;

namespace
{
struct WrittenImage
{
	explicit WrittenImage(IImage* image) : p(image) {}
	~WrittenImage()
	{
		// A failed load leaves a null pointer here, so the tests check p before they use the
		// arrow.
		if (p)
			p->drop();
	}
	IImage* operator->() const { return p; }
	IImage* p;
};

// A small image whose pixels differ in every channel.
WrittenImage pattern(ECOLOR_FORMAT format, s32 w, s32 h)
{
	WrittenImage image(new CImage(format, core::dimension2d<s32>(w, h)));
	for (s32 y = 0; y < h; ++y)
		for (s32 x = 0; x < w; ++x)
			image->setPixel(x, y, SColor(255, 40 * x + 8, 50 * y + 16, 8 * (x + y) + 24));
	return image;
}

WrittenImage writeAndLoad(IImage* image)
{
	CImageWriterBMP writer;
	MemoryWriteFile out;
	EXPECT_TRUE(writer.writeImage(&out, image));
	CImageLoaderBMP loader;
	MemoryReadFile in("back.bmp", out.Bytes);
	return WrittenImage(loader.loadImage(&in));
}
} // namespace

TEST(ImageWriterBmp, WritesAPaddedTwentyFourBitBitmap)
{
	// Three pixels take 9 bytes and the row is padded to a multiple of four, so the file is 54 +
	// 12 = 66 bytes. The differing alpha values must not show up in it.
	WrittenImage image(new CImage(ECF_A8R8G8B8, core::dimension2d<s32>(3, 1)));
	image->setPixel(0, 0, SColor(0x80102030));
	image->setPixel(1, 0, SColor(0xFF405060));
	image->setPixel(2, 0, SColor(0x00708090));

	CImageWriterBMP writer;
	MemoryWriteFile out;
	ASSERT_TRUE(writer.writeImage(&out, image.p));
	ASSERT_EQ(out.Bytes.size(), 66u);
	EXPECT_EQ(out.Bytes[0], 'B');
	EXPECT_EQ(out.Bytes[1], 'M');
	EXPECT_EQ(readLE32(out.Bytes, 2), 66u);
	EXPECT_EQ(readLE32(out.Bytes, 10), 54u);
	EXPECT_EQ(readLE32(out.Bytes, 14), 40u);
	EXPECT_EQ(readLE32(out.Bytes, 18), 3u);
	EXPECT_EQ(readLE32(out.Bytes, 22), 1u);
	EXPECT_EQ(readLE32(out.Bytes, 26), 1u | (24u << 16));
	EXPECT_EQ(readLE32(out.Bytes, 30), 0u);
	EXPECT_EQ(readLE32(out.Bytes, 34), 12u);
	EXPECT_EQ(Bytes(out.Bytes.begin() + 54, out.Bytes.end()),
	          (Bytes{0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0x90, 0x80, 0x70, 0, 0, 0}));
}

TEST(ImageWriterBmp, WrittenFilesLoadBack)
{
	// 24-bit images come back byte for byte, bottom-up rows and padding included.
	WrittenImage rgb = pattern(ECF_R8G8B8, 5, 3);
	WrittenImage back = writeAndLoad(rgb.p);
	ASSERT_NE(back.p, nullptr);
	EXPECT_EQ(back->getColorFormat(), ECF_R8G8B8);
	ASSERT_EQ(back->getDimension(), rgb->getDimension());
	// 45 is 5 * 3 pixels of 3 bytes: rows in memory are tight, while each row in the file grows
	// from 15 to 16 bytes.
	EXPECT_EQ(Bytes(static_cast<u8*>(back->lock()), static_cast<u8*>(back->lock()) + 45),
	          Bytes(static_cast<u8*>(rgb->lock()), static_cast<u8*>(rgb->lock()) + 45));

	// The other formats lose alpha; the channels come back as the writer stored them.
	for (ECOLOR_FORMAT format : {ECF_A8R8G8B8, ECF_A1R5G5B5, ECF_R5G6B5})
	{
		SCOPED_TRACE(format);
		WrittenImage source = pattern(format, 3, 2);
		WrittenImage loaded = writeAndLoad(source.p);
		ASSERT_NE(loaded.p, nullptr);
		for (u32 y = 0; y < 2; ++y)
			for (u32 x = 0; x < 3; ++x)
			{
				const SColor c = source->getPixel(x, y);
				const SColor l = loaded->getPixel(x, y);
				// five-bit channels are written shifted, without their low bits repeated
				const u32 cut = format == ECF_A8R8G8B8 ? 0xFF : 0xF8;
				EXPECT_EQ(l.getRed(), c.getRed() & cut);
				// Green has six bits in 5-6-5, so only its low two bits are cut there instead of
				// three.
				EXPECT_EQ(l.getGreen(), c.getGreen() & (format == ECF_R5G6B5 ? 0xFC : cut));
				EXPECT_EQ(l.getBlue(), c.getBlue() & cut);
				EXPECT_EQ(l.getAlpha(), 255u);
			}
	}
}

TEST(ImageWriterBmp, RefusesWhatItCannotWrite)
{
	CImageWriterBMP writer;
	EXPECT_TRUE(writer.isAWriteableFileExtension("shot.bmp"));
	EXPECT_TRUE(writer.isAWriteableFileExtension("SHOT.BMP"));
	EXPECT_FALSE(writer.isAWriteableFileExtension("shot.png"));

	for (ECOLOR_FORMAT format : {ECF_A8, ECF_R8G8B8A8})
	{
		WrittenImage image(new CImage(format, core::dimension2d<s32>(2, 2)));
		MemoryWriteFile out;
		// An unsupported format must be refused before the header goes out.
		EXPECT_FALSE(writer.writeImage(&out, image.p));
		EXPECT_TRUE(out.Bytes.empty());
	}

	WrittenImage image = pattern(ECF_R8G8B8, 4, 4);
	// These 91 bytes hold the header, three rows of 12 and one byte of the fourth, so the
	// shortfall appears only in the last row.
	MemoryWriteFile full(54 + 16 * 2 + 5);
	EXPECT_FALSE(writer.writeImage(&full, image.p));
	MemoryWriteFile noRoomForHeader(10);
	EXPECT_FALSE(writer.writeImage(&noRoomForHeader, image.p));
	EXPECT_FALSE(writer.writeImage(nullptr, image.p));
	MemoryWriteFile out;
	EXPECT_FALSE(writer.writeImage(&out, nullptr));

	IImageWriter* created = createImageWriterBMP();
	EXPECT_EQ(created->getReferenceCount(), 1);
	created->drop();
}
