#pragma once

// Turns a PNG into an uncompressed 32-bit TGA (BGRA, top row first) for the
// few textures the game loads by a ".tga" name.
#include <string>

namespace png2tga
{
// The TGA bytes of the PNG's pixels; false (error set) when the PNG cannot be
// read or is larger than a TGA can hold.
bool Convert(const std::string& pngBytes, std::string& tga, std::string& error);
} // namespace png2tga
