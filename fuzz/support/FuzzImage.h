#pragma once

// The body of the image reader targets: sniff and load the input with one
// reader, then touch the image's corner pixels and its whole buffer.
#include "FuzzInput.h"

#include <cstring>

namespace zov::fuzz
{
inline int loadImage(video::IImageLoader* loader, const uint8_t* data, size_t size, const char* name)
{
	io::IReadFile* file = openInput(data, size, name);
	long sink = loader->isALoadableFileFormat(file);
	file->seek(0);
	if (video::IImage* image = loader->loadImage(file))
	{
		const core::dimension2d<s32> dim = image->getDimension();
		if (dim.Width > 0 && dim.Height > 0)
		{
			const u32 w = static_cast<u32>(dim.Width) - 1;
			const u32 h = static_cast<u32>(dim.Height) - 1;
			sink += image->getPixel(0, 0).color() + image->getPixel(w, h).color();
			const u8* pixels = static_cast<const u8*>(image->lock());
			// Touch the last byte: the buffer must be as large as the image says.
			if (pixels && image->getImageDataSizeInBytes())
				sink += pixels[image->getImageDataSizeInBytes() - 1];
			image->unlock();
		}
		image->drop();
	}
	file->drop();
	volatile long keep = sink;
	(void)keep;
	return 0;
}
} // namespace zov::fuzz
