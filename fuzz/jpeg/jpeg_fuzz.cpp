// Loads the input with the JPG image reader.
#include "FuzzImage.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static zov::video::IImageLoader* loader = zov::video::createImageLoaderJPG();
	return zov::fuzz::loadImage(loader, data, size, "fuzz.jpeg");
}
