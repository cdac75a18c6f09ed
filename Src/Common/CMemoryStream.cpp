/*
 * Moves one cursor, mPosition, through a block of memory that is either the caller's or, after
 * Attach, the stream's own. Read and Write both advance that cursor, and mOwnsData alone decides
 * whether FreeData deletes the block.
 */
#include "Common/CMemoryStream.h"

#include "Common/CFileStream.h"
#include "core/zovAssert.h"

#include <cstring>

CMemoryStream::CMemoryStream(void* data, unsigned long length)
    : mpData(static_cast<unsigned char*>(data)), mLength(length)
{
}

CMemoryStream::~CMemoryStream()
{
	FreeData();
}

void CMemoryStream::FreeData()
{
	if (mOwnsData)
		delete[] mpData;
	// Cleared for a borrowed buffer too, so a second call finds nothing to delete.
	mpData = nullptr;
	mOwnsData = false;
	mPosition = 0;
	mLength = 0;
}

unsigned long CMemoryStream::Read(void* dst, unsigned long len)
{
	ZOV_ASSERT(dst);
	ZOV_ASSERT(mpData);
	if (mPosition >= mLength)
		return 0;
	// Comparing with the bytes left cannot wrap, as mPosition + len could. With 10 bytes and
	// position 8, a request for 5 is cut to 2.
	if (len > mLength - mPosition)
		len = mLength - mPosition;
	std::memcpy(dst, mpData + mPosition, len);
	mPosition += len;
	return len;
}

unsigned long CMemoryStream::Write(void* src, unsigned long len)
{
	ZOV_ASSERT(src);
	ZOV_ASSERT(mpData);
	// Writing past the buffer would corrupt memory: the caller sizes the buffer.
	ZOV_ASSERT(mPosition <= mLength && len <= mLength - mPosition);
	std::memcpy(mpData + mPosition, src, len);
	mPosition += len;
	return len;
}

long CMemoryStream::SetPosition(unsigned long p)
{
	// The end itself is no valid target: with 10 bytes, 9 is the last p accepted.
	if (p >= mLength)
		return 0;
	// Negative when moving back: from 8 to 3 answers -5.
	const long moved = static_cast<long>(p) - static_cast<long>(mPosition);
	mPosition = p;
	return moved;
}

long CMemoryStream::Seek(long offset, int origin)
{
	ZOV_ASSERT(mpData);
	switch (origin)
	{
	case 0:
		// Rewinding first makes the answer count from the start; a refused offset leaves the
		// position at 0.
		SetPosition(0);
		return offset < 0 ? 0 : SetPosition(static_cast<unsigned long>(offset));
	case 1:
	{
		const long target = static_cast<long>(mPosition) + offset;
		return target < 0 ? 0 : SetPosition(static_cast<unsigned long>(target));
	}
	case 2:
	{
		const long target = static_cast<long>(mLength) + offset;
		return target < 0 ? 0 : SetPosition(static_cast<unsigned long>(target));
	}
	default:
		return 0;
	}
}

void CMemoryStream::Attach(CFileStream& file)
{
	FreeData();
	// The length must be read before Release empties the file stream.
	mLength = file.GetLength();
	mpData = file.Release();
	// From here on FreeData uses delete[] on the block, so it must come from new[].
	mOwnsData = true;
}
