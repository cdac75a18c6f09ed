#pragma once

// Writes the GL view's last frame as an upright landscape PNG: the driver's
// screenshot of the portrait buffer, turned for the screen orientation.
#include "video/EOrthoOrientation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace shell
{
// RGB8 rows top first.
struct RgbImage
{
	int width = 0;
	int height = 0;
	std::vector<std::uint8_t> pixels;
};

// The portrait view picture (320 x 480, top row first) as the upright landscape picture.
RgbImage TurnUpright(const RgbImage& portrait, zov::video::E_ORTHO_ORIENTATION orientation);
bool WritePng(const RgbImage& image, const std::string& path);
// Screenshot through the driver, turned upright and written; false on any failure.
bool WriteScreenshot(zov::video::IVideoDriver* driver, const std::string& path);
} // namespace shell
