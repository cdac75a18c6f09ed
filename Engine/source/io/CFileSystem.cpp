/*
 * Opens files by name, looking in mounted archives first and on disk last, and creates the
 * readers, writers, lists and attributes used with them. Mounting adds a reader to one of three
 * lists, and both opening and existence tests walk them in the same order: zip, pak, then folder.
 * Objects are reference counted: a create method hands its reference to the caller, and files
 * opened here only to feed a reader or writer are dropped once that object exists.
 */
#include "io/CFileSystem.h"

#include "core/zovMemory.h"
#include "io/CAttributes.h"
#include "io/CFileList.h"
#include "io/CMemoryReadFile.h"
#include "io/CPakReader.h"
#include "io/CReadFile.h"
#include "io/CUnZipReader.h"
#include "io/CWriteFile.h"
#include "io/CZipReader.h"
#include "io/FileReadLog.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace zov::io
{
// One static buffer serves all instances, so each getWorkingDirectory call overwrites the text
// returned by the one before.
char CFileSystem::WorkingDirectory[1024] = {};

CFileSystem::CFileSystem() = default;

// Each list owns the reference its reader was created with, so one drop per reader balances it.
CFileSystem::~CFileSystem()
{
	for (u32 i = 0; i < ZipFileSystems.size(); ++i)
		ZipFileSystems[i]->drop();
	for (u32 i = 0; i < PakFileSystems.size(); ++i)
		PakFileSystems[i]->drop();
	for (u32 i = 0; i < UnZipFileSystems.size(); ++i)
		UnZipFileSystems[i]->drop();
}

FILE* CFileSystem::open(const char* filename, const char* mode)
{
	FILE* file = fopen(filename, mode);
	// Only a successful open in a mode starting with 'r' is noted, which includes "r+"; "w" and
	// "a" are not.
	if (file && mode && mode[0] == 'r')
		noteFileRead(filename);
	return file;
}

IReadFile* CFileSystem::createAndOpenFile(const char* filename)
{
	// Within a list the archive mounted first wins. A reader that returns null just passes the
	// name on to the next one, and the disk is tried only after all three lists.
	for (u32 i = 0; i < ZipFileSystems.size(); ++i)
		if (IReadFile* file = ZipFileSystems[i]->openFile(filename))
			return file;
	for (u32 i = 0; i < PakFileSystems.size(); ++i)
		if (IReadFile* file = PakFileSystems[i]->openFile(filename))
			return file;
	for (u32 i = 0; i < UnZipFileSystems.size(); ++i)
		if (IReadFile* file = UnZipFileSystems[i]->openFile(filename))
			return file;
	return createReadFile(filename);
}

IReadFile* CFileSystem::createMemoryReadFile(void* memory, int len, const char* fileName,
                                             bool deleteMemoryWhenDropped)
{
	// With deleteMemoryWhenDropped set, the file frees the block with delete[] on u8, so it must
	// come from new u8[]. On this null return no file is made.
	if (!memory)
		return nullptr;
	return io::createMemoryReadFile(memory, len, fileName, deleteMemoryWhenDropped);
}

IWriteFile* CFileSystem::createAndWriteFile(const char* filename, bool append)
{
	return createWriteFile(filename, append);
}

bool CFileSystem::addZipFileArchive(const char* filename, bool ignoreCase, bool ignorePaths)
{
	// Opening through the mounted archives first lets an archive lie inside another one that is
	// already mounted.
	IReadFile* file = createAndOpenFile(filename);
	if (!file)
		return false;
	CZipReader* reader = new CZipReader(file, ignoreCase, ignorePaths);
	// This gives up only the local reference. It must come after the reader is built, since the
	// reader needs the file while it is constructed.
	file->drop();
	if (!reader->isValid())
	{
		// The reader was never put in the list, so this drop is what releases it.
		reader->drop();
		return false;
	}
	ZipFileSystems.push_back(reader);
	return true;
}

bool CFileSystem::addFolderFileArchive(const char* filename, bool ignoreCase, bool ignorePaths)
{
	// The folder is not checked here, so the answer is true even for a name that does not exist.
	// The reader gets this file system to work with.
	UnZipFileSystems.push_back(new CUnZipReader(this, filename, ignoreCase, ignorePaths));
	return true;
}

bool CFileSystem::addPakFileArchive(const char* filename, bool ignoreCase, bool ignorePaths)
{
	IReadFile* file = createAndOpenFile(filename);
	if (!file)
		return false;
	CPakReader* reader = new CPakReader(file, ignoreCase, ignorePaths);
	file->drop();
	if (!reader->isValid())
	{
		reader->drop();
		return false;
	}
	PakFileSystems.push_back(reader);
	return true;
}

const char* CFileSystem::getWorkingDirectory()
{
	// A folder whose path does not fit answers empty rather than a stale path.
	if (!getcwd(WorkingDirectory, sizeof(WorkingDirectory)))
		WorkingDirectory[0] = 0;
	return WorkingDirectory;
}

bool CFileSystem::changeWorkingDirectoryTo(const char* newDirectory)
{
	// chdir acts on the whole process: relative names and file lists created later follow the new
	// folder.
	return newDirectory && chdir(newDirectory) == 0;
}

core::stringc CFileSystem::getAbsolutePath(const core::stringc& filename) const
{
	char resolved[PATH_MAX];
	// realpath needs the path to exist and also resolves links and ".." parts; when it fails the
	// name comes back unchanged.
	if (realpath(filename.c_str(), resolved))
		return core::stringc(resolved);
	return filename;
}

namespace
{
s32 lastSeparator(const core::stringc& name)
{
	// Both kinds of separator count, and the later one wins: "a/b\c" gives 3. A negative result
	// means there is none.
	const s32 slash = name.findLast('/');
	const s32 backslash = name.findLast('\\');
	return slash > backslash ? slash : backslash;
}
} // namespace

core::stringc CFileSystem::getFileDir(const core::stringc& filename) const
{
	// "maps/a.txt" gives "maps", without the separator; a bare "a.txt" gives ".".
	const s32 last = lastSeparator(filename);
	if (last < 0)
		return core::stringc(".");
	return filename.subString(0, last);
}

core::stringc CFileSystem::getFileBasename(const core::stringc& filename, bool keepExtension) const
{
	const s32 last = lastSeparator(filename);
	s32 extension = 0;
	if (!keepExtension)
	{
		const s32 dot = filename.findLast('.');
		// The count includes the dot. For "dir/map.pk3" the size is 11, the dot is at 7 and the
		// separator at 3, so extension is 4 and the part kept is 11 - 3 - 1 - 4 = 3 letters,
		// "map".
		if (dot >= 0)
			extension = static_cast<s32>(filename.size()) - dot;
	}
	const s32 length = static_cast<s32>(filename.size());
	if (last >= 0)
		return filename.subString(static_cast<u32>(last + 1), length - last - 1 - extension);
	if (extension == 0)
		return filename;
	return filename.subString(0, length - extension);
}

IFileList* CFileSystem::createFileList() const
{
	return new CFileList();
}

bool CFileSystem::existFile(const char* filename) const
{
	// Archives are only searched here, not opened; -1 is their answer for a missing name.
	for (u32 i = 0; i < ZipFileSystems.size(); ++i)
		if (ZipFileSystems[i]->findFile(filename) != -1)
			return true;
	for (u32 i = 0; i < PakFileSystems.size(); ++i)
		if (PakFileSystems[i]->findFile(filename) != -1)
			return true;
	for (u32 i = 0; i < UnZipFileSystems.size(); ++i)
		if (UnZipFileSystems[i]->findFile(filename) != -1)
			return true;
	// Same test as opening from disk, so a folder does not count as a file.
	CReadFile file(filename);
	return file.isOpen();
}

bool CFileSystem::existFile(const core::stringc& filename) const
{
	return existFile(filename.c_str());
}

IXMLReader* CFileSystem::createXMLReader(const char* filename)
{
	IReadFile* file = createAndOpenFile(filename);
	if (!file)
		return nullptr;
	// The file is dropped right after this call, so the reader cannot rely on the reference held
	// here. The same holds for the UTF-8 variant.
	IXMLReader* reader = createXMLReader(file);
	file->drop();
	return reader;
}

IXMLReader* CFileSystem::createXMLReader(IReadFile* file)
{
	return file ? createIXMLReader(file) : nullptr;
}

IXMLReaderUTF8* CFileSystem::createXMLReaderUTF8(const char* filename)
{
	IReadFile* file = createAndOpenFile(filename);
	if (!file)
		return nullptr;
	IXMLReaderUTF8* reader = createXMLReaderUTF8(file);
	file->drop();
	return reader;
}

IXMLReaderUTF8* CFileSystem::createXMLReaderUTF8(IReadFile* file)
{
	return file ? createIXMLReaderUTF8(file) : nullptr;
}

// A name that cannot be created still gives a writer; it writes nothing.
IXMLWriter* CFileSystem::createXMLWriter(const char* filename)
{
	IWriteFile* file = createAndWriteFile(filename, false);
	IXMLWriter* writer = createXMLWriter(file);
	if (file)
		file->drop();
	return writer;
}

IXMLWriter* CFileSystem::createXMLWriter(IWriteFile* file)
{
	return createIXMLWriter(file);
}

// The list keeps the driver for its texture attributes.
IAttributes* CFileSystem::createEmptyAttributes(video::IVideoDriver* driver)
{
	return new (EMH_DEFAULT) CAttributes(driver);
}
} // namespace zov::io
