#pragma once

// Reader of Windows bitmap files: 1 to 32 bits a pixel, RLE8 and RLE4.
#include "video/IImageLoader.h"

namespace zov::video
{
class CImageLoaderBMP : public IImageLoader
{
public:
	bool isALoadableFileExtension(const char* fileName) const override;
	bool isALoadableFileFormat(io::IReadFile* file) const override;
	IImage* loadImage(io::IReadFile* file) const override;
};

// A new reader with one reference.
IImageLoader* createImageLoaderBMP();
} // namespace zov::video
