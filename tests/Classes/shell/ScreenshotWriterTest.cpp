/*
 * Tests turning a portrait RGB picture the way the player sees it and writing a picture as a PNG.
 * The turning test marks one pixel, turns the picture and searches for the mark, so a wrong axis
 * or a shift by one shows up as a wrong position. The writing test reads its file back with libpng
 * and compares the bytes.
 */
#include "ScreenshotWriter.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <png.h>

using namespace shell;

namespace
{
// A portrait view picture with a marked pixel at view point (x, y).
RgbImage Marked(int x, int y)
{
	RgbImage image;
	image.width = 320;
	image.height = 480;
	image.pixels.assign(320 * 480 * 3, 0);
	image.pixels[(static_cast<std::size_t>(y) * 320 + x) * 3] = 255;
	return image;
}

std::pair<int, int> FindMark(const RgbImage& image)
{
	for (int y = 0; y < image.height; ++y)
		for (int x = 0; x < image.width; ++x)
			if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3] == 255)
				return {x, y};
	return {-1, -1};
}
} // namespace

TEST(ScreenshotWriter, TurnsThePortraitPictureUprightLikeTouchesAre)
{
	// A view point shows up where ConvertCoordP says the player touches it.
	const struct
	{
		zov::video::E_ORTHO_ORIENTATION orientation;
		// For a 320 x 480 view, EOO_270 maps (vx, vy) to (vy, 319 - vx), so (10, 300) gives (300,
		// 309); EOO_90 maps it to (479 - vy, vx), giving (179, 10).
		int vx, vy, lx, ly;
	} cases[] = {
	    {zov::video::EOO_270, 10, 300, 300, 309},
	    {zov::video::EOO_90, 10, 300, 179, 10},
	    {zov::video::EOO_270, 319, 0, 0, 0},
	    {zov::video::EOO_90, 0, 479, 0, 0},
	};
	for (const auto& c : cases)
	{
		const RgbImage upright = TurnUpright(Marked(c.vx, c.vy), c.orientation);
		ASSERT_EQ(upright.width, 480);
		ASSERT_EQ(upright.height, 320);
		EXPECT_EQ(FindMark(upright), std::make_pair(c.lx, c.ly))
		    << c.orientation << " " << c.vx << "," << c.vy;
	}
	// The catalog's page stands upright: the view as it is.
	const RgbImage page = TurnUpright(Marked(10, 300), zov::video::EOO_0);
	ASSERT_EQ(page.width, 320);
	ASSERT_EQ(page.height, 480);
	EXPECT_EQ(FindMark(page), std::make_pair(10, 300));
	EXPECT_EQ(TurnUpright(RgbImage{}, zov::video::EOO_270).width, 0);
	RgbImage truncated = Marked(0, 0);
	// Far fewer bytes than 320 * 480 * 3: a buffer too short for its stated size must give an
	// empty picture, not a read past its end.
	truncated.pixels.resize(100);
	EXPECT_EQ(TurnUpright(truncated, zov::video::EOO_270).width, 0);
}

TEST(ScreenshotWriter, WritesAReadablePng)
{
	zov::test::ScopedTempDir dir;
	RgbImage image;
	image.width = 3;
	image.height = 2;
	// Rows of 9 bytes, no multiple of four, would show any padding added between rows.
	image.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
	const std::string path = (dir.path() / "shot.png").string();
	ASSERT_TRUE(WritePng(image, path));

	png_image read{};
	read.version = PNG_IMAGE_VERSION;
	ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str()));
	read.format = PNG_FORMAT_RGB;
	std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(read));
	ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
	EXPECT_EQ(read.width, 3u);
	EXPECT_EQ(read.height, 2u);
	EXPECT_EQ(pixels, image.pixels);

	EXPECT_FALSE(WritePng(image, (dir.path() / "missing" / "shot.png").string()));
	EXPECT_FALSE(WritePng(RgbImage{}, path));
}
