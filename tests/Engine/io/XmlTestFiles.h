/*
 * Two file objects that keep their bytes in a std::string, so code written against the engine's
 * file interfaces can run without a disk. Reading moves a cursor through fixed data, while writing
 * only ever appends and leaves the collected bytes and the number of calls open to the test.
 */
#pragma once

// Minimal in-memory read and write files for the XML tests.
#include "zov.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace zov::test
{
class XmlTestReadFile : public io::IReadFile
{
public:
	// `reportedSize` < 0 reports the real size; otherwise getSize() lies with it.
	explicit XmlTestReadFile(std::string bytes, long reportedSize = -1)
	    : Bytes(std::move(bytes)), ReportedSize(reportedSize)
	{
	}

	int read(void* buffer, unsigned int sizeToRead) override
	{
		// seek() keeps Pos within Bytes, so the subtraction cannot wrap. With 10 bytes and Pos 8,
		// a request for 5 copies 2; at the end it copies 0.
		const std::size_t count = std::min<std::size_t>(sizeToRead, Bytes.size() - Pos);
		std::memcpy(buffer, Bytes.data() + Pos, count);
		Pos += count;
		return static_cast<int>(count);
	}
	bool seek(long finalPos, bool relativeMovement = false) override
	{
		const long target = relativeMovement ? static_cast<long>(Pos) + finalPos : finalPos;
		// A target equal to the size is allowed: it is the end position.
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
	const char* getFileName() const override { return "test.xml"; }

private:
	std::string Bytes;
	long ReportedSize;
	std::size_t Pos = 0;
};

class XmlTestWriteFile : public io::IWriteFile
{
public:
	int write(const void* buffer, unsigned int sizeToWrite) override
	{
		Bytes.append(static_cast<const char*>(buffer), sizeToWrite);
		++Writes;
		return static_cast<int>(sizeToWrite);
	}
	bool seek(long, bool) override { return false; }
	long getPos() const override { return static_cast<long>(Bytes.size()); }
	const char* getFileName() const override { return "test.xml"; }

	std::string Bytes;
	int Writes = 0;
};
} // namespace zov::test
