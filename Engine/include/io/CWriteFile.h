#pragma once

// Writable file on disk, emptied on opening or appended to.
#include "core/zovString.h"
#include "io/IWriteFile.h"

#include <cstdio>

namespace zov::io
{
class CWriteFile : public IWriteFile
{
public:
	CWriteFile(const char* fileName, bool append);
	~CWriteFile() override;

	int write(const void* buffer, unsigned int sizeToWrite) override;
	bool seek(long finalPos, bool relativeMovement = false) override;
	long getPos() const override;
	const char* getFileName() const override;

	bool isOpen() const { return File != nullptr; }

private:
	core::stringc Filename;
	FILE* File = nullptr;
};

// A disk file for writing, or null when it cannot be opened.
IWriteFile* createWriteFile(const char* fileName, bool append);
} // namespace zov::io
