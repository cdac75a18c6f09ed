#pragma once
// A stream over a block of memory: decodes files read whole into memory and
// encodes data into a buffer that is then written in one piece.
#include "Common/CStream.h"

class CFileStream;

class CMemoryStream : public CStream
{
public:
	CMemoryStream() = default;
	// Over the caller's buffer, not owned.
	CMemoryStream(void* data, unsigned long length);
	~CMemoryStream() override;
	CMemoryStream(const CMemoryStream&) = delete;
	CMemoryStream& operator=(const CMemoryStream&) = delete;

	// Reads at most the bytes left.
	unsigned long Read(void* dst, unsigned long len) override;
	// The bytes must fit in the buffer (a contract).
	unsigned long Write(void* src, unsigned long len) override;

	// Moves to p when p lies inside the data; answers the distance moved, 0 otherwise.
	long SetPosition(unsigned long p);
	long Seek(unsigned long p) { return SetPosition(p); }
	// origin 0: from the start, 1: from the current position, 2: from the end
	// (offset -1 names the last byte). Targets outside the data answer 0.
	long Seek(long offset, int origin);

	// Takes over the file stream's whole-file buffer; the file stream is left empty.
	void Attach(CFileStream& file);

	unsigned char* GetData() const { return mpData; }
	unsigned long GetPosition() const { return mPosition; }
	unsigned long GetLength() const { return mLength; }

private:
	void FreeData();

	unsigned char* mpData = nullptr;
	unsigned long mPosition = 0;
	unsigned long mLength = 0;
	bool mOwnsData = false;
};
