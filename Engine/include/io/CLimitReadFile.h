#pragma once

// Window of a fixed size into another readable file, starting at that file's
// position when the window is made. Reads go by absolute position, so any
// number of windows over one file can be read alternately.
#include "core/zovString.h"
#include "io/IReadFile.h"

namespace zov::io
{
class CLimitReadFile : public IReadFile
{
public:
	CLimitReadFile(IReadFile* alreadyOpenedFile, long areaSize, const char* name);
	~CLimitReadFile() override;

	int read(void* buffer, unsigned int sizeToRead, long position) override;
	int read(void* buffer, unsigned int sizeToRead) override;
	bool seek(long finalPos, bool relativeMovement = false) override;
	long getSize() const override;
	long getPos() const override;
	const char* getFileName() const override;

private:
	core::stringc Filename;
	long AreaSize;
	long AreaStart = 0;
	long AreaEnd = 0;
	long Pos = 0;
	IReadFile* File;
};

// Never null; seek the file to the window's first byte before calling.
IReadFile* createLimitReadFile(const char* fileName, IReadFile* alreadyOpenedFile, long areaSize);
} // namespace zov::io
