/*
 * Serves a block of memory as a file, cutting each read at the end of the block. The plain read
 * advances Pos while the positional one leaves it alone, so the two can be mixed. The block is
 * used in place, so it must stay valid for as long as the object reads from it.
 */
#include "io/CMemoryReadFile.h"

#include <cstring>

namespace zov::io
{
CMemoryReadFile::CMemoryReadFile(void* memory, long len, const char* fileName, bool deleteMemoryWhenDropped)
    : Buffer(memory), Len(len < 0 ? 0 : len), Filename(fileName),
      deleteMemoryWhenDropped(deleteMemoryWhenDropped)
{
}

CMemoryReadFile::~CMemoryReadFile()
{
	// This matches only a block from new u8[]; without the flag the block stays the caller's to
	// free.
	if (deleteMemoryWhenDropped)
		delete[] static_cast<u8*>(Buffer);
}

int CMemoryReadFile::read(void* buffer, unsigned int sizeToRead)
{
	long amount = static_cast<long>(sizeToRead);
	// With Len 10 and Pos 8, a request for 5 copies 2; at the end the amount is 0 and nothing is
	// copied.
	if (Pos + amount > Len)
		amount = Len - Pos;
	if (amount <= 0)
		return 0;
	std::memcpy(buffer, static_cast<const u8*>(Buffer) + Pos, static_cast<std::size_t>(amount));
	Pos += amount;
	return static_cast<int>(amount);
}

// Windows over a memory file (a zip mounted from a deflated entry) read through here.
int CMemoryReadFile::read(void* buffer, unsigned int sizeToRead, long position)
{
	if (position < 0 || position >= Len)
		return 0;
	long amount = static_cast<long>(sizeToRead);
	if (amount > Len - position)
		amount = Len - position;
	if (amount <= 0)
		return 0;
	std::memcpy(buffer, static_cast<const u8*>(Buffer) + position, static_cast<std::size_t>(amount));
	return static_cast<int>(amount);
}

bool CMemoryReadFile::seek(long finalPos, bool relativeMovement)
{
	const long target = relativeMovement ? Pos + finalPos : finalPos;
	// A target outside the block is refused and Pos stays put. Len itself is allowed and means end
	// of file.
	if (target > Len || target < 0)
		return false;
	Pos = target;
	return true;
}

long CMemoryReadFile::getSize() const
{
	return Len;
}

long CMemoryReadFile::getPos() const
{
	return Pos;
}

const char* CMemoryReadFile::getFileName() const
{
	return Filename.c_str();
}

void* CMemoryReadFile::getBuffer(long* position)
{
	// The pointer returned is the start of the block, not the read position, which is given
	// through the optional parameter.
	if (position)
		*position = Pos;
	return Buffer;
}

IReadFile* createMemoryReadFile(void* memory, long size, const char* fileName, bool deleteMemoryWhenDropped)
{
	return new CMemoryReadFile(memory, size, fileName, deleteMemoryWhenDropped);
}
} // namespace zov::io
