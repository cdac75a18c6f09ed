/*
 * Decodes a PNG in memory with libpng's simplified API and puts an 18-byte TGA header in front of
 * the raw pixels. On failure only the error text is set and tga keeps its old content.
 */
#include "PngToTga.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace png2tga
{
bool Convert(const std::string& pngBytes, std::string& tga, std::string& error)
{
	png_image image;
	// libpng expects the structure zeroed and the version set before the first read call.
	std::memset(&image, 0, sizeof image);
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_memory(&image, pngBytes.data(), pngBytes.size()))
	{
		error = image.message;
		return false;
	}
	// TGA stores each dimension in 16 bits.
	if (image.width > 0xFFFF || image.height > 0xFFFF)
	{
		png_image_free(&image);
		error = "image larger than 65535 pixels";
		return false;
	}
	// Set between the two read calls, this makes libpng convert any PNG to 8-bit BGRA, the byte
	// order TGA uses.
	image.format = PNG_FORMAT_BGRA;
	std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
	if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
	{
		error = image.message;
		png_image_free(&image);
		return false;
	}
	// Sizes go low byte first: width 300 is stored as 44, 1.
	const uint8_t header[18] = {0,
	                            0,
	                            2, // uncompressed true colour
	                            0,
	                            0,
	                            0,
	                            0,
	                            0,
	                            0,
	                            0,
	                            0,
	                            0,
	                            uint8_t(image.width & 0xFF),
	                            uint8_t(image.width >> 8),
	                            uint8_t(image.height & 0xFF),
	                            uint8_t(image.height >> 8),
	                            32,
	                            0x28}; // 8 alpha bits, top row first
	tga.assign(reinterpret_cast<const char*>(header), sizeof header);
	tga.append(reinterpret_cast<const char*>(pixels.data()), pixels.size());
	return true;
}
} // namespace png2tga
