#pragma once

// Picture files for the tests: small opaque PNGs of one colour written with libpng.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace pngfixture
{
// Writes an opaque RGBA picture of w x h pixels in one colour (0xRRGGBB,
// white unless given), making its folders.
inline void WritePng(const std::filesystem::path& path, int w, int h, unsigned rgb = 0xFFFFFF)
{
	if (path.has_parent_path())
		std::filesystem::create_directories(path.parent_path());
	FILE* f = std::fopen(path.string().c_str(), "wb");
	ASSERT_TRUE(f);
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	png_init_io(png, f);
	png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
	             PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	std::vector<png_byte> row(4 * w, 0xFF);
	for (int x = 0; x < w; ++x)
	{
		row[4 * x] = png_byte(rgb >> 16);
		row[4 * x + 1] = png_byte(rgb >> 8);
		row[4 * x + 2] = png_byte(rgb);
	}
	for (int y = 0; y < h; ++y)
		png_write_row(png, row.data());
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	std::fclose(f);
}
} // namespace pngfixture
