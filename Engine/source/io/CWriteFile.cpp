/*
 * Writes a file through a binary C stream that the constructor opens and the destructor closes.
 * Without an open stream, writes return 0 and seeks return false, and createWriteFile() returns
 * null.
 */
#include "io/CWriteFile.h"

#include "io/CFileSystem.h"

namespace zov::io
{
CWriteFile::CWriteFile(const char* fileName, bool append) : Filename(fileName)
{
	if (Filename.empty())
		return;
	// "wb" empties an existing file. With "ab" the C library puts each write at the end, whatever
	// position seek() has set.
	File = CFileSystem::open(Filename.c_str(), append ? "ab" : "wb");
	if (File)
		fseek(File, 0, SEEK_SET);
}

CWriteFile::~CWriteFile()
{
	if (File)
		fclose(File);
}

int CWriteFile::write(const void* buffer, unsigned int sizeToWrite)
{
	if (!isOpen())
		return 0;
	return static_cast<int>(fwrite(buffer, 1, sizeToWrite, File));
}

bool CWriteFile::seek(long finalPos, bool relativeMovement)
{
	if (!isOpen())
		return false;
	return fseek(File, finalPos, relativeMovement ? SEEK_CUR : SEEK_SET) == 0;
}

long CWriteFile::getPos() const
{
	return File ? ftell(File) : 0;
}

const char* CWriteFile::getFileName() const
{
	return Filename.c_str();
}

IWriteFile* createWriteFile(const char* fileName, bool append)
{
	CWriteFile* file = new CWriteFile(fileName, append);
	if (file->isOpen())
		return file;
	file->drop();
	return nullptr;
}
} // namespace zov::io
