#pragma once

// Sorted snapshot of a folder on disk, folders first.
#include "IReferenceCounted.h"

namespace zov::io
{
class IFileList : public virtual IReferenceCounted
{
public:
	virtual u32 getFileCount() const = 0;
	// Null when the index is not below the count.
	virtual const char* getFileName(u32 index) const = 0;
	// The folder's path joined with the entry's name, built on first request.
	virtual const char* getFullFileName(u32 index) = 0;
	virtual bool isDirectory(u32 index) const = 0;
	virtual ~IFileList() = default;
};
} // namespace zov::io
