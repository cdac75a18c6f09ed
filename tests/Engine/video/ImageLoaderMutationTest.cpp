/*
 * Damages small BMP, JPEG, PNG and TGA files at random and hands each result to all four readers.
 * seeds builds the starting files; the test copies one, applies one to four edits and loads the
 * outcome. Either null or an image passes, but an image must have a positive size and a readable
 * last pixel.
 */
#include "ImageFixtures.h"
#include "MemoryFiles.h"
#include "RecordingLogger.h"
#include "zov.h"

#include <gtest/gtest.h>
#include <random>

using namespace zov;
using namespace zov::video;
using namespace zov::test;

namespace
{
// Good files of every reader, each of them small.
std::vector<Bytes> seeds()
{
	// The products wrap at 256, which gives the PNG and JPEG encoders varied bytes instead of flat
	// colour.
	Bytes rgb;
	for (u32 i = 0; i < 12 * 9; ++i)
		rgb.insert(rgb.end(), {static_cast<u8>(i * 3), static_cast<u8>(i * 5), static_cast<u8>(i * 7)});
	std::vector<Bytes> files;
	files.push_back(encodePng({12, 9, 2, 8, false, rgb, {}, {}}));
	files.push_back(encodePng({12, 9, 3, 8, true, Bytes(12 * 9, 1), {1, 2, 3, 4, 5, 6}, {0}}));
	files.push_back(encodeJpeg(12, 9, 3, rgb, 80));
	files.push_back(encodeJpeg(12, 9, 3, rgb, 80, true));
	TgaImage tga;
	tga.imageType = 10;
	tga.width = 12;
	tga.height = 9;
	for (int i = 0; i < 20; ++i)
		tga.data.insert(tga.data.end(), {static_cast<u8>(i & 1 ? 0x85 : 0x00), 1, 2, 3});
	files.push_back(buildTga(tga));
	BmpImage rle;
	rle.width = 12;
	rle.height = 9;
	rle.bpp = 8;
	rle.compression = 1;
	rle.palette = {0x102030, 0x405060};
	rle.data = {0x05, 0x01, 0x00, 0x03, 1, 0, 1, 0x00, 0x00, 0x00, 0x02, 0x02, 0x01, 0x04, 0x01, 0x00, 0x01};
	files.push_back(buildBmp(rle));
	BmpImage plain;
	plain.width = 5;
	plain.height = 3;
	plain.bpp = 4;
	plain.palette = {0x102030, 0x405060};
	// Five 4-bit pixels take 3 bytes, padded to 4 per row, so three rows need 12 bytes. Each 0x10
	// holds the indices 1 and 0.
	plain.data = Bytes(12, 0x10);
	files.push_back(buildBmp(plain));
	return files;
}
} // namespace

// Flipped bytes, cut files and overwritten header fields never crash a reader or make it
// read or write outside its buffers; whatever they return is a whole image or null.
TEST(ImageLoaderMutation, DamagedFilesNeverCrash)
{
	RecordingLogger logger;
	IImageLoader* loaders[] = {createImageLoaderBMP(), createImageLoaderJPG(), createImageLoaderTGA(),
	                           createImageLoaderPNG()};
	// The fixed seed repeats the same damage on every run. An added or removed draw changes all
	// the cases after it.
	std::mt19937 random(1234);
	for (const Bytes& seed : seeds())
	{
		for (int round = 0; round < 150; ++round)
		{
			Bytes bytes = seed;
			const int edits = 1 + static_cast<int>(random() % 4);
			for (int e = 0; e < edits; ++e)
			{
				// Taken from the current size, because an earlier edit may have cut the file. A
				// cut leaves at least one byte, which keeps this modulo from dividing by zero.
				const size_t at = random() % bytes.size();
				switch (random() % 4)
				{
				case 0:
					bytes[at] ^= static_cast<u8>(1u << (random() % 8));
					break;
				case 1:
					bytes[at] = static_cast<u8>(random());
					break;
				case 2:
					bytes[at] = (random() & 1) ? 0xFF : 0x00;
					break;
				default:
					bytes.resize(std::max<size_t>(at, 1));
					break;
				}
			}
			for (IImageLoader* loader : loaders)
			{
				// A new file for each reader, so none depends on where the one before stopped
				// reading.
				MemoryReadFile file("damaged", bytes);
				IImage* image = loader->loadImage(&file);
				if (image)
				{
					const core::dimension2d<s32> size = image->getDimension();
					ASSERT_GT(size.Width, 0);
					ASSERT_GT(size.Height, 0);
					// Touches the far corner, which a pixel buffer shorter than the stated size
					// would not contain.
					image->getPixel(size.Width - 1, size.Height - 1);
					image->drop();
				}
			}
		}
	}
	for (IImageLoader* loader : loaders)
		loader->drop();
}
