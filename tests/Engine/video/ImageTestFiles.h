/*
 * Keeps file contents in byte vectors so that image loaders and writers can run without touching
 * the disk. A test lets a writer fill the write file, then copies the collected bytes into a read
 * file for a loader. Both cut a request short when bytes or room run out and return the count they
 * managed.
 */
#pragma once

// Memory-backed readable and writable files for the image tests.
#include "zov.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace zov::test
{
class MemoryReadFile : public io::IReadFile
{
public:
	MemoryReadFile(std::string name, std::vector<u8> bytes) : Name(std::move(name)), Bytes(std::move(bytes))
	{
	}

	int read(void* buffer, unsigned int sizeToRead) override
	{
		// The inner min keeps the subtraction from wrapping below zero. With 10 bytes and Pos 8, a
		// request for 4 yields 2.
		const size_t n = std::min<size_t>(sizeToRead, Bytes.size() - std::min<size_t>(Pos, Bytes.size()));
		if (n)
			std::memcpy(buffer, Bytes.data() + Pos, n);
		Pos += n;
		return static_cast<int>(n);
	}
	bool seek(long finalPos, bool relativeMovement = false) override
	{
		const long target = relativeMovement ? static_cast<long>(Pos) + finalPos : finalPos;
		// The end itself is a valid target; a refused seek leaves Pos alone.
		if (target < 0 || target > static_cast<long>(Bytes.size()))
			return false;
		Pos = static_cast<size_t>(target);
		return true;
	}
	long getSize() const override { return static_cast<long>(Bytes.size()); }
	long getPos() const override { return static_cast<long>(Pos); }
	const char* getFileName() const override { return Name.c_str(); }

private:
	std::string Name;
	std::vector<u8> Bytes;
	size_t Pos = 0;
};

// Collects written bytes; writes past `limit` bytes come up short.
class MemoryWriteFile : public io::IWriteFile
{
public:
	explicit MemoryWriteFile(size_t limit = static_cast<size_t>(-1)) : Limit(limit) {}

	int write(const void* buffer, unsigned int sizeToWrite) override
	{
		const size_t n = std::min<size_t>(sizeToWrite, Limit - std::min(Limit, Bytes.size()));
		const u8* p = static_cast<const u8*>(buffer);
		Bytes.insert(Bytes.end(), p, p + n);
		return static_cast<int>(n);
	}
	// write only appends, so a writer cannot go back and patch its header.
	bool seek(long, bool = false) override { return false; }
	long getPos() const override { return static_cast<long>(Bytes.size()); }
	const char* getFileName() const override { return "memory.bmp"; }

	std::vector<u8> Bytes;

private:
	size_t Limit;
};
} // namespace zov::test
