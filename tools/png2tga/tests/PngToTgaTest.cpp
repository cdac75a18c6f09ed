// The converter's TGA read back through the engine's own image loader: every
// pixel keeps its colour and alpha and the top row stays on top; a file that
// is not a PNG gives an error and no output.
#include "PngToTga.h"
#include "zov.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// A 3 x 2 RGBA picture: row 0 red, green, blue; row 1 half-transparent white, black, clear.
const unsigned char kPixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                 255, 255, 255, 128, 0, 0, 0, 255, 0, 0, 0, 0};

std::string MakePng()
{
	png_image image;
	std::memset(&image, 0, sizeof image);
	image.version = PNG_IMAGE_VERSION;
	image.width = 3;
	image.height = 2;
	image.format = PNG_FORMAT_RGBA;
	png_alloc_size_t size = 0;
	EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, kPixels, 0, nullptr));
	std::string bytes(size, '\0');
	EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, kPixels, 0, nullptr));
	bytes.resize(size);
	return bytes;
}
} // namespace

TEST(PngToTga, TheEngineReadsBackEveryPixelTopRowFirst)
{
	std::string tga, error;
	ASSERT_TRUE(png2tga::Convert(MakePng(), tga, error)) << error;

	zov::SZovCreationParameters p;
	p.DriverKind = zov::video::EDK_NULL;
	zov::ZovDevice* device = zov::createDeviceEx(p);
	ASSERT_NE(device, nullptr);
	zov::io::IReadFile* file =
	    device->getFileSystem()->createMemoryReadFile(tga.data(), static_cast<int>(tga.size()), "water.tga", false);
	zov::video::IImage* image = device->getVideoDriver()->createImageFromFile(file);
	file->drop();
	ASSERT_NE(image, nullptr);
	EXPECT_EQ(image->getDimension().Width, 3);
	EXPECT_EQ(image->getDimension().Height, 2);
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 3; ++x)
		{
			const unsigned char* want = kPixels + 4 * (3 * y + x);
			const zov::video::SColor got = image->getPixel(x, y);
			EXPECT_EQ(got.getRed(), want[0]) << x << "," << y;
			EXPECT_EQ(got.getGreen(), want[1]) << x << "," << y;
			EXPECT_EQ(got.getBlue(), want[2]) << x << "," << y;
			EXPECT_EQ(got.getAlpha(), want[3]) << x << "," << y;
		}
	image->drop();
	device->drop();
}

TEST(PngToTga, BrokenInputIsAnErrorAndWritesNothing)
{
	std::string png = MakePng();
	for (const std::string& bad : {std::string("not a png"), png.substr(0, png.size() / 2), std::string()})
	{
		std::string tga = "kept", error;
		EXPECT_FALSE(png2tga::Convert(bad, tga, error));
		EXPECT_FALSE(error.empty());
		EXPECT_EQ(tga, "kept");
	}
}
