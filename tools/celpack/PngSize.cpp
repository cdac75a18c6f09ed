/*
 * Checks a PNG's signature, then lets libpng read only as far as the header data that holds the
 * size, so no pixels are decoded; the file and the libpng structs are released on every path.
 */
#include "PngSize.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>

namespace celpack
{

bool PngSize::Read(const std::string& path, int& width, int& height)
{
	FILE* f = std::fopen(path.c_str(), "rb");
	if (!f)
		return false;
	unsigned char sig[8];
	if (std::fread(sig, 1, 8, f) != 8 || png_sig_cmp(sig, 0, 8) != 0)
	{
		std::fclose(f);
		return false;
	}
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	bool ok = false;
	if (png && info)
	{
		if (setjmp(png_jmpbuf(png)) == 0)
		{
			png_init_io(png, f);
			// The check above has consumed these 8 bytes, so libpng must not expect them again.
			png_set_sig_bytes(png, 8);
			png_read_info(png, info);
			width = static_cast<int>(png_get_image_width(png, info));
			height = static_cast<int>(png_get_image_height(png, info));
			ok = width > 0 && height > 0;
		}
	}
	png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
	std::fclose(f);
	return ok;
}

} // namespace celpack
