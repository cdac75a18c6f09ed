/*
 * Moves whole files between memory and the engine's file system. A read replaces the one buffer
 * the stream owns; a write uses the caller's data and leaves that buffer alone.
 */
#include "Common/CFileStream.h"

#include "Game/Root.h"
#include "ZovDevice.h"
#include "core/zovAssert.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "io/IWriteFile.h"

#include <new>

namespace
{
zov::io::IFileSystem* fileSystem()
{
	zov::ZovDevice* device = Root::GetSingletonPtr()->GetDevice();
	return device ? device->getFileSystem() : nullptr;
}
} // namespace

bool CFileStream::RequestRead(const char* path)
{
	zov::io::IFileSystem* fs = fileSystem();
	if (!fs || !path)
		return false;
	zov::io::IReadFile* file = fs->createAndOpenFile(path);
	if (!file)
		return false;
	Clean();
	const long size = file->getSize();
	bool ok = false;
	// The upper bound leaves room for the rounding below.
	if (size > 0 && static_cast<unsigned long>(size) < 0x7FFFFFFCUL)
	{
		// Rounds up to a multiple of 4: 5 bytes take 8, and 8 stay 8. The spare bytes are zeroed,
		// and mLength keeps the file's true size.
		const unsigned long rounded = (static_cast<unsigned long>(size) + 3) & ~3UL;
		mpBuffer = new (std::nothrow) unsigned char[rounded]();
		if (mpBuffer)
		{
			mLength = static_cast<unsigned long>(size);
			// A short read returns false but leaves buffer and length set until the next Clean.
			ok = file->read(mpBuffer, static_cast<unsigned int>(size)) == size;
		}
	}
	file->drop();
	return ok;
}

bool CFileStream::RequestWrite(const char* path, void* data, unsigned long len)
{
	ZOV_ASSERT(data != nullptr);
	zov::io::IFileSystem* fs = fileSystem();
	if (!fs || !path)
		return false;
	zov::io::IWriteFile* file = fs->createAndWriteFile(path, false);
	if (!file)
		return false;
	// With no bytes to write, creating the file is already success.
	const bool ok = len == 0 || file->write(data, static_cast<unsigned int>(len)) == static_cast<int>(len);
	file->drop();
	return ok;
}

void CFileStream::Clean()
{
	delete[] mpBuffer;
	mpBuffer = nullptr;
	mLength = 0;
}

unsigned char* CFileStream::Release()
{
	unsigned char* buffer = mpBuffer;
	mpBuffer = nullptr;
	mLength = 0;
	return buffer;
}
