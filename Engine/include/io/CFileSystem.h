/*
 * Opens files by name from mounted archives or the disk and hands out readers, writers, XML and
 * attribute objects. The add methods fill one list per archive format; because those lists are
 * searched before the disk, a mounted entry hides a disk file of the same name. The working folder
 * is held in a static buffer, so all instances share it.
 */
#pragma once

// The file system: three lists of mounted archives searched in a fixed order
// (zip, pak, folder, each in mount order) before the disk.
#include "core/zovArray.h"
#include "io/IFileSystem.h"

#include <cstdio>

namespace zov::io
{
class CZipReader;
class CPakReader;
class CUnZipReader;

class CFileSystem : public IFileSystem
{
public:
	CFileSystem();
	~CFileSystem() override;

	IReadFile* createAndOpenFile(const char* filename) override;
	IReadFile* createMemoryReadFile(void* memory, int len, const char* fileName,
	                                bool deleteMemoryWhenDropped = false) override;
	IWriteFile* createAndWriteFile(const char* filename, bool append = false) override;

	bool addZipFileArchive(const char* filename, bool ignoreCase, bool ignorePaths) override;
	// Folder archives ignore both flags, so they do not change lookups here.
	bool addFolderFileArchive(const char* filename, bool ignoreCase, bool ignorePaths) override;
	bool addPakFileArchive(const char* filename, bool ignoreCase, bool ignorePaths) override;

	const char* getWorkingDirectory() override;
	bool changeWorkingDirectoryTo(const char* newDirectory) override;
	core::stringc getAbsolutePath(const core::stringc& filename) const override;
	core::stringc getFileDir(const core::stringc& filename) const override;
	core::stringc getFileBasename(const core::stringc& filename, bool keepExtension = true) const override;
	IFileList* createFileList() const override;
	bool existFile(const char* filename) const override;
	bool existFile(const core::stringc& filename) const override;

	IXMLReader* createXMLReader(const char* filename) override;
	IXMLReader* createXMLReader(IReadFile* file) override;
	IXMLReaderUTF8* createXMLReaderUTF8(const char* filename) override;
	IXMLReaderUTF8* createXMLReaderUTF8(IReadFile* file) override;
	IXMLWriter* createXMLWriter(const char* filename) override;
	IXMLWriter* createXMLWriter(IWriteFile* file) override;
	IAttributes* createEmptyAttributes(video::IVideoDriver* driver = nullptr) override;

	// Opens a C library stream; every disk file of the engine opens through here.
	static FILE* open(const char* filename, const char* mode);

	// One buffer for the whole process; it fits a path of at most 1023 characters plus the
	// terminator.
	static char WorkingDirectory[1024];

private:
	core::array<CZipReader*> ZipFileSystems;
	core::array<CPakReader*> PakFileSystems;
	// Needs its own element type: findFile is not virtual, so through a CZipReader pointer the zip
	// version would run instead of the folder one.
	core::array<CUnZipReader*> UnZipFileSystems;
};
} // namespace zov::io
