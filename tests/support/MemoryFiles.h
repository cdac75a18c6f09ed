#pragma once

// Memory-backed readable and writable files for tests that feed the engine
// bytes they build themselves or collect what it writes.
#include "zov.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace zov::test
{
class MemoryReadFile : public io::IReadFile
{
public:
	// `reportedSize` < 0 reports the real size; otherwise getSize() answers it, to
	// stand in for files that misreport their size.
	MemoryReadFile(std::string name, std::string bytes, long reportedSize = -1)
	    : Name(std::move(name)), Bytes(std::move(bytes)), ReportedSize(reportedSize)
	{
	}
	MemoryReadFile(std::string name, const std::vector<u8>& bytes)
	    : MemoryReadFile(std::move(name), std::string(bytes.begin(), bytes.end()))
	{
	}

	int read(void* buffer, unsigned int sizeToRead) override
	{
		const std::size_t count =
		    std::min<std::size_t>(sizeToRead, Bytes.size() - std::min(Pos, Bytes.size()));
		if (count)
			std::memcpy(buffer, Bytes.data() + Pos, count);
		Pos += count;
		return static_cast<int>(count);
	}
	bool seek(long finalPos, bool relativeMovement = false) override
	{
		const long target = relativeMovement ? static_cast<long>(Pos) + finalPos : finalPos;
		if (target < 0 || target > static_cast<long>(Bytes.size()))
			return false;
		Pos = static_cast<std::size_t>(target);
		return true;
	}
	long getSize() const override
	{
		return ReportedSize >= 0 ? ReportedSize : static_cast<long>(Bytes.size());
	}
	long getPos() const override { return static_cast<long>(Pos); }
	const char* getFileName() const override { return Name.c_str(); }

private:
	std::string Name;
	std::string Bytes;
	long ReportedSize;
	std::size_t Pos = 0;
};

// Collects written bytes; writes past `limit` bytes come up short.
class MemoryWriteFile : public io::IWriteFile
{
public:
	explicit MemoryWriteFile(std::size_t limit = std::numeric_limits<std::size_t>::max(),
	                         std::string name = "memory")
	    : Name(std::move(name)), Limit(limit)
	{
	}

	int write(const void* buffer, unsigned int sizeToWrite) override
	{
		++Writes;
		const std::size_t count = std::min<std::size_t>(sizeToWrite, Limit - std::min(Limit, Bytes.size()));
		const u8* p = static_cast<const u8*>(buffer);
		Bytes.insert(Bytes.end(), p, p + count);
		return static_cast<int>(count);
	}
	bool seek(long, bool = false) override { return false; }
	long getPos() const override { return static_cast<long>(Bytes.size()); }
	const char* getFileName() const override { return Name.c_str(); }

	std::string text() const { return std::string(Bytes.begin(), Bytes.end()); }

	std::vector<u8> Bytes;
	int Writes = 0;

private:
	std::string Name;
	std::size_t Limit;
};
} // namespace zov::test
