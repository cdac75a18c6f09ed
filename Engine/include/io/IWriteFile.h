#pragma once

// Writable file.
#include "IReferenceCounted.h"

namespace zov::io
{
class IWriteFile : public virtual IReferenceCounted
{
public:
	// Returns the bytes written.
	virtual int write(const void* buffer, unsigned int sizeToWrite) = 0;
	virtual bool seek(long finalPos, bool relativeMovement = false) = 0;
	virtual long getPos() const = 0;
	virtual const char* getFileName() const = 0;
};
} // namespace zov::io
