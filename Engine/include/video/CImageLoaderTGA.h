#pragma once

// Reader of Truevision TGA files: uncompressed and run-length true colour.
#include "video/IImageLoader.h"

namespace zov::video
{
class CImageLoaderTGA : public IImageLoader
{
public:
	bool isALoadableFileExtension(const char* fileName) const override;
	bool isALoadableFileFormat(io::IReadFile* file) const override;
	IImage* loadImage(io::IReadFile* file) const override;
};

// A new reader with one reference.
IImageLoader* createImageLoaderTGA();
} // namespace zov::video
