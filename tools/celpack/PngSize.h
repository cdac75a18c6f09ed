#pragma once

// Reads the pixel size of a PNG file from its header.
#include <string>

namespace celpack
{

class PngSize
{
public:
	// False when the file is missing or not a readable PNG.
	static bool Read(const std::string& path, int& width, int& height);
};

} // namespace celpack
