#pragma once

// Helpers shared by the fuzz targets: the input as an engine read file (no
// copy, so a read past its end is caught by AddressSanitizer right there) and
// reading a file to its end the way a caller would.
#include "zov.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace zov::fuzz
{
// A read file over the fuzzer's bytes; the caller drops it.
inline io::IReadFile* openInput(const uint8_t* data, size_t size, const char* name)
{
	return io::createMemoryReadFile(const_cast<uint8_t*>(data), static_cast<long>(size), name, false);
}

// A float's bits for a sink: converting it to an integer would be undefined
// for the infinities and huge values that malformed input yields.
inline long bitsOf(float value)
{
	return static_cast<long>(std::bit_cast<uint32_t>(value));
}

// Reads a file to its end in small pieces, then once more from the middle;
// returns the byte count so the reads are not optimised away.
inline long drain(io::IReadFile* file)
{
	if (!file)
		return 0;
	u8 buffer[4096];
	long total = 0;
	for (int got; (got = file->read(buffer, sizeof buffer)) > 0;)
		total += got;
	const long size = file->getSize();
	if (size > 0 && file->seek(size / 2))
		total += file->read(buffer, sizeof buffer);
	return total;
}
} // namespace zov::fuzz

namespace zov::fuzz
{
// Accepts and counts whatever is written, so writers can run without a disk.
class CountingWriteFile : public io::IWriteFile
{
public:
	int write(const void*, unsigned int sizeToWrite) override
	{
		Written += sizeToWrite;
		return static_cast<int>(sizeToWrite);
	}
	bool seek(long, bool = false) override { return false; }
	long getPos() const override { return Written; }
	const char* getFileName() const override { return "fuzz.out"; }

	long Written = 0;
};
} // namespace zov::fuzz
