#pragma once

// Readable file on disk, opened once by name and read through the C library.
#include "core/zovString.h"
#include "io/IReadFile.h"

#include <cstdio>

namespace zov::io
{
class CReadFile : public IReadFile
{
public:
	explicit CReadFile(const char* fileName);
	~CReadFile() override;

	int read(void* buffer, unsigned int sizeToRead, long position) override;
	int read(void* buffer, unsigned int sizeToRead) override;
	bool seek(long finalPos, bool relativeMovement = false) override;
	long getSize() const override;
	long getPos() const override;
	const char* getFileName() const override;

	virtual bool isOpen() const { return File != nullptr; }

private:
	void openFile();

	FILE* File = nullptr;
	long FileSize = 0;
	core::stringc Filename;
};

// A disk file for reading, or null when the name is empty or cannot be opened.
IReadFile* createReadFile(const char* fileName);
} // namespace zov::io
