/*
 * Turns the driver's screenshot into a PNG that stands the right way up. WriteScreenshot copies
 * the image into plain RGB bytes, TurnUpright rearranges them for the driver's orientation, and
 * WritePng encodes the result with libpng. An empty image is how TurnUpright reports bad input,
 * and WritePng refuses it before opening a file, so the failure reaches the caller as false.
 */
#include "ScreenshotWriter.h"

#include "ShellGeometry.h"
#include "video/IImage.h"
#include "video/IVideoDriver.h"

#include <png.h>

#include <cstdio>

namespace shell
{
RgbImage TurnUpright(const RgbImage& portrait, zov::video::E_ORTHO_ORIENTATION orientation)
{
	RgbImage out;
	// The size is computed in size_t so that large dimensions do not overflow int; a buffer that
	// is too short yields the empty image.
	if (portrait.width <= 0 || portrait.height <= 0 ||
	    portrait.pixels.size() < static_cast<std::size_t>(portrait.width) * portrait.height * 3)
		return out;
	// Landscape pictures turn the portrait buffer; upright ones keep its shape.
	const bool upright = IsUpright(orientation);
	// In landscape the sides swap, so a 320 x 480 buffer becomes 480 x 320.
	out.width = upright ? portrait.width : portrait.height;
	out.height = upright ? portrait.height : portrait.width;
	out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 3);
	for (int ly = 0; ly < out.height; ++ly)
		for (int lx = 0; lx < out.width; ++lx)
		{
			// The pixel's centre through the view's own mapping.
			const PointF view =
			    LogicalToView({static_cast<float>(lx) + 0.5f, static_cast<float>(ly) + 0.5f}, orientation);
			// Sampling at centres keeps mirrored axes in range: across 320 columns a flip takes
			// 0.5 to 319.5, which truncates to 319, while a corner at 0 would land on 320, one
			// past the end.
			int ix = static_cast<int>(view.x);
			int iy = static_cast<int>(view.y);
			// Skipped pixels stay black, as resize() filled the output with zeros.
			if (ix < 0 || iy < 0 || ix >= portrait.width || iy >= portrait.height)
				continue;
			const std::uint8_t* in =
			    &portrait.pixels[(static_cast<std::size_t>(iy) * portrait.width + ix) * 3];
			std::uint8_t* px = &out.pixels[(static_cast<std::size_t>(ly) * out.width + lx) * 3];
			px[0] = in[0];
			px[1] = in[1];
			px[2] = in[2];
		}
	return out;
}

// The pixels must hold width * height * 3 bytes, since only the dimensions are checked.
bool WritePng(const RgbImage& image, const std::string& path)
{
	if (image.width <= 0 || image.height <= 0)
		return false;
	std::FILE* file = std::fopen(path.c_str(), "wb");
	if (!file)
		return false;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	bool ok = false;
	// A libpng error jumps back here with a non-zero value, which skips the block with ok still
	// false and goes on to the clean-up. Keep objects with destructors out of the block, as the
	// jump would bypass them.
	if (png && info && setjmp(png_jmpbuf(png)) == 0)
	{
		png_init_io(png, file);
		png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
		             8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
		             PNG_FILTER_TYPE_DEFAULT);
		png_write_info(png, info);
		for (int y = 0; y < image.height; ++y)
			png_write_row(png, &image.pixels[static_cast<std::size_t>(y) * image.width * 3]);
		png_write_end(png, nullptr);
		ok = true;
	}
	png_destroy_write_struct(&png, &info);
	// fclose() stands first so that the file is closed even after an encoding error; it also
	// reports data that could not be flushed.
	ok = (std::fclose(file) == 0) && ok;
	return ok;
}

bool WriteScreenshot(zov::video::IVideoDriver* driver, const std::string& path)
{
	if (!driver)
		return false;
	zov::video::IImage* shot = driver->createScreenShot();
	if (!shot)
		return false;
	RgbImage portrait;
	portrait.width = shot->getDimension().Width;
	portrait.height = shot->getDimension().Height;
	portrait.pixels.resize(static_cast<std::size_t>(portrait.width) * portrait.height * 3);
	for (int y = 0; y < portrait.height; ++y)
		for (int x = 0; x < portrait.width; ++x)
		{
			const zov::video::SColor c = shot->getPixel(static_cast<zov::u32>(x), static_cast<zov::u32>(y));
			std::uint8_t* px = &portrait.pixels[(static_cast<std::size_t>(y) * portrait.width + x) * 3];
			px[0] = static_cast<std::uint8_t>(c.getRed());
			px[1] = static_cast<std::uint8_t>(c.getGreen());
			px[2] = static_cast<std::uint8_t>(c.getBlue());
		}
	// The pixels are copied by now, so the screenshot's reference can be given up before the
	// slower encoding.
	shot->drop();
	return WritePng(TurnUpright(portrait, driver->getOrthoOrientation()), path);
}
} // namespace shell
