#pragma once

// Writer of uncompressed 24-bit bottom-up Windows bitmaps from 16-, 24- and 32-bit images.
#include "video/IImageWriter.h"

namespace zov::video
{
class CImageWriterBMP : public IImageWriter
{
public:
	bool isAWriteableFileExtension(const char* fileName) const override;
	bool writeImage(io::IWriteFile* file, IImage* image, u32 param = 0) const override;
};

// A new writer with one reference.
IImageWriter* createImageWriterBMP();
} // namespace zov::video
