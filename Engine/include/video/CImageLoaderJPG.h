#pragma once

// Reader of JPEG files through libjpeg.
#include "video/IImageLoader.h"

namespace zov::video
{
class CImageLoaderJPG : public IImageLoader
{
public:
	bool isALoadableFileExtension(const char* fileName) const override;
	bool isALoadableFileFormat(io::IReadFile* file) const override;
	IImage* loadImage(io::IReadFile* file) const override;
};

// A new reader with one reference.
IImageLoader* createImageLoaderJPG();
} // namespace zov::video
