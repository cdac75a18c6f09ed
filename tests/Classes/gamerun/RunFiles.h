#pragma once
// What a run of the executable leaves behind, read back by the game-run
// tests: its text files (log, list of opened files, saves) and screenshots.
#include <png.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gamerun
{
// The whole file; empty when it cannot be read.
inline std::string ReadRunFile(const std::filesystem::path& path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

// A screenshot as RGB bytes, row by row.
struct RunImage
{
	int width = 0;
	int height = 0;
	std::vector<png_byte> pixels;

	const png_byte* at(int x, int y) const
	{
		return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
		                static_cast<std::size_t>(x)) *
		               3];
	}
};

// False, with no pixels, when the file is not a readable PNG.
inline bool ReadRunImage(const std::filesystem::path& path, RunImage& out)
{
	out = RunImage{};
	png_image image{};
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&image, path.c_str()))
		return false;
	image.format = PNG_FORMAT_RGB;
	std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
	if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
	{
		png_image_free(&image);
		return false;
	}
	out.width = static_cast<int>(image.width);
	out.height = static_cast<int>(image.height);
	out.pixels = std::move(pixels);
	return true;
}
} // namespace gamerun
