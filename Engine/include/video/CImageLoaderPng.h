#pragma once

// Reader of PNG files through libpng.
#include "video/IImageLoader.h"

namespace zov::video
{
class CImageLoaderPng : public IImageLoader
{
public:
	bool isALoadableFileExtension(const char* fileName) const override;
	bool isALoadableFileFormat(io::IReadFile* file) const override;
	IImage* loadImage(io::IReadFile* file) const override;
};

// A new reader with one reference.
IImageLoader* createImageLoaderPNG();
} // namespace zov::video
