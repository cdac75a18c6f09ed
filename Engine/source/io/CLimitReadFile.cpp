/*
 * Presents a stretch of an already open file as a file of its own, with positions counted from the
 * start of the stretch. The stretch begins wherever the underlying file stands at construction, so
 * the caller must seek there first.
 */
#include "io/CLimitReadFile.h"

namespace zov::io
{
CLimitReadFile::CLimitReadFile(IReadFile* alreadyOpenedFile, long areaSize, const char* name)
    : Filename(name), AreaSize(areaSize < 0 ? 0 : areaSize), File(alreadyOpenedFile)
{
	if (File)
	{
		// The extra reference keeps the underlying file open after the caller drops its own.
		File->grab();
		AreaStart = File->getPos();
	}
	AreaEnd = AreaStart + AreaSize;
}

CLimitReadFile::~CLimitReadFile()
{
	if (File)
		File->drop();
}

int CLimitReadFile::read(void* buffer, unsigned int sizeToRead)
{
	const int count = read(buffer, sizeToRead, Pos);
	Pos += count;
	return count;
}

int CLimitReadFile::read(void* buffer, unsigned int sizeToRead, long position)
{
	if (!File || position < 0 || position >= AreaSize)
		return 0;
	long amount = static_cast<long>(sizeToRead);
	// With an area of 100 and position 90, a request for 20 is cut to 10.
	if (amount > AreaSize - position)
		amount = AreaSize - position;
	const int count = File->read(buffer, static_cast<unsigned int>(amount), AreaStart + position);
	// A failed read counts as 0 bytes, so Pos never moves backwards.
	return count > 0 ? count : 0;
}

bool CLimitReadFile::seek(long finalPos, bool relativeMovement)
{
	// Targets are clamped, not refused: in an area of 100, seeking to 150 lands on 100 and still
	// returns true.
	long target = relativeMovement ? Pos + finalPos : finalPos;
	if (target < 0)
		target = 0;
	if (target > AreaSize)
		target = AreaSize;
	Pos = target;
	return true;
}

long CLimitReadFile::getSize() const
{
	return AreaSize;
}

long CLimitReadFile::getPos() const
{
	return Pos;
}

const char* CLimitReadFile::getFileName() const
{
	return Filename.c_str();
}

IReadFile* createLimitReadFile(const char* fileName, IReadFile* alreadyOpenedFile, long areaSize)
{
	return new CLimitReadFile(alreadyOpenedFile, areaSize, fileName);
}
} // namespace zov::io
