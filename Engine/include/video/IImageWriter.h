#pragma once

// Writer of one image file format; writers hold no state.
#include "IReferenceCounted.h"
#include "io/IWriteFile.h"
#include "video/IImage.h"

namespace zov::video
{
class IImageWriter : public IReferenceCounted
{
public:
	~IImageWriter() override = default;

	// True when the file name carries this writer's extension.
	virtual bool isAWriteableFileExtension(const char* fileName) const = 0;
	// True when the whole image was written; `param` is format-specific.
	virtual bool writeImage(io::IWriteFile* file, IImage* image, u32 param = 0) const = 0;
};
} // namespace zov::video
