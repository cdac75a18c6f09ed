/*
 * Reads a file through a binary C stream that the constructor opens and the destructor closes. The
 * size is measured once at opening, so getSize() does not follow later growth. Without an open
 * stream, reads return 0 and seeks return false; createReadFile() turns that state into a null
 * pointer.
 */
#include "io/CReadFile.h"

#include "io/CFileSystem.h"

#include <sys/stat.h>

namespace zov::io
{
CReadFile::CReadFile(const char* fileName) : Filename(fileName)
{
	openFile();
}

CReadFile::~CReadFile()
{
	if (File)
		fclose(File);
}

void CReadFile::openFile()
{
	if (Filename.empty())
		return;
	File = CFileSystem::open(Filename.c_str(), "rb");
	if (!File)
		return;

	// A folder opens as a stream on this platform but is no file: refuse it.
	struct stat info;
	if (fstat(fileno(File), &info) != 0 || S_ISDIR(info.st_mode))
	{
		fclose(File);
		File = nullptr;
		return;
	}

	fseek(File, 0, SEEK_END);
	FileSize = getPos();
	// ftell() reports failure as -1; the size then counts as 0.
	if (FileSize < 0)
		FileSize = 0;
	fseek(File, 0, SEEK_SET);
}

int CReadFile::read(void* buffer, unsigned int sizeToRead)
{
	if (!isOpen())
		return 0;
	return static_cast<int>(fread(buffer, 1, sizeToRead, File));
}

int CReadFile::read(void* buffer, unsigned int sizeToRead, long position)
{
	if (!isOpen())
		return 0;
	// The sequential position is put back afterwards, so a positioned read does not disturb plain
	// read() calls.
	const long previous = getPos();
	if (!seek(position, false))
		return 0;
	const int count = read(buffer, sizeToRead);
	seek(previous, false);
	return count;
}

bool CReadFile::seek(long finalPos, bool relativeMovement)
{
	if (!isOpen())
		return false;
	return fseek(File, finalPos, relativeMovement ? SEEK_CUR : SEEK_SET) == 0;
}

long CReadFile::getSize() const
{
	return FileSize;
}

long CReadFile::getPos() const
{
	return File ? ftell(File) : 0;
}

const char* CReadFile::getFileName() const
{
	return Filename.c_str();
}

IReadFile* createReadFile(const char* fileName)
{
	CReadFile* file = new CReadFile(fileName);
	if (file->isOpen())
		return file;
	// The object is reference counted: drop() gives up the creator's reference.
	file->drop();
	return nullptr;
}
} // namespace zov::io
