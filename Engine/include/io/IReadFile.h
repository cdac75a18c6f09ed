#pragma once

// Readable file: disk, memory or a window into another readable file; callers
// see one interface whatever the source.
#include "IReferenceCounted.h"

namespace zov::io
{
class IReadFile : public virtual IReferenceCounted
{
public:
	// Reads at an absolute position without moving the current one.
	virtual int read(void*, unsigned int, long) { return 0; }
	// Reads at the current position and advances it; returns the bytes read.
	virtual int read(void* buffer, unsigned int sizeToRead) = 0;
	virtual bool seek(long finalPos, bool relativeMovement = false) = 0;
	virtual long getSize() const = 0;
	virtual long getPos() const = 0;
	virtual const char* getFileName() const = 0;
	// The file's bytes when they lie in memory, else null.
	virtual void* getBuffer(long*) { return nullptr; }
	virtual void* getExternalBuffer(const char*, long*) { return nullptr; }
	virtual bool isAllInMemory() const { return false; }
};
} // namespace zov::io
