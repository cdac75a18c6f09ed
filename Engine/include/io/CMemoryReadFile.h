#pragma once

// Readable file over a block of memory; reads straight out of the block.
#include "core/zovString.h"
#include "io/IReadFile.h"

namespace zov::io
{
class CMemoryReadFile : public IReadFile
{
public:
	// With deleteMemoryWhenDropped the block (from new[]) is freed with the file.
	CMemoryReadFile(void* memory, long len, const char* fileName, bool deleteMemoryWhenDropped);
	~CMemoryReadFile() override;

	int read(void* buffer, unsigned int sizeToRead, long position) override;
	int read(void* buffer, unsigned int sizeToRead) override;
	bool seek(long finalPos, bool relativeMovement = false) override;
	long getSize() const override;
	long getPos() const override;
	const char* getFileName() const override;
	void* getBuffer(long* position) override;
	bool isAllInMemory() const override { return true; }

private:
	void* Buffer;
	long Len;
	long Pos = 0;
	core::stringc Filename;
	bool deleteMemoryWhenDropped;
};

// Never null; the block is not copied.
IReadFile* createMemoryReadFile(void* memory, long size, const char* fileName, bool deleteMemoryWhenDropped);
} // namespace zov::io
