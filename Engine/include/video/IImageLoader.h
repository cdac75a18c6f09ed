#pragma once

// Reader of one image file format; readers hold no state.
#include "IReferenceCounted.h"
#include "io/IReadFile.h"
#include "video/IImage.h"

namespace zov::video
{
class IImageLoader : public virtual IReferenceCounted
{
public:
	// True when the file name carries this reader's extension.
	virtual bool isALoadableFileExtension(const char* fileName) const = 0;
	// True when the file's content looks like this reader's format.
	virtual bool isALoadableFileFormat(io::IReadFile* file) const = 0;
	// A new image owned by the caller, or null (the reason is logged).
	virtual IImage* loadImage(io::IReadFile* file) const = 0;

	~IImageLoader() override = default;
};
} // namespace zov::video
