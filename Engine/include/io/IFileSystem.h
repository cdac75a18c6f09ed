#pragma once

// The engine's one entry point for opening files by name: mounted zip, pak
// and folder archives are searched before the disk. Also answers path
// questions, lists the working folder and wraps files into XML readers,
// writers and attribute lists.
#include "IReferenceCounted.h"
#include "core/zovString.h"

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::io
{
class IReadFile;
class IWriteFile;
class IFileList;
class IXMLWriter;
class IAttributes;
template <class char_type, class super_class>
class IZovXMLReader;
using IXMLReader = IZovXMLReader<wchar_t, IReferenceCounted>;
using IXMLReaderUTF8 = IZovXMLReader<char, IReferenceCounted>;

class IFileSystem : public virtual IReferenceCounted
{
public:
	// Every returned object is new, holds one reference and belongs to the caller.
	virtual IReadFile* createAndOpenFile(const char* filename) = 0;
	// Null when memory is null; the block is not copied.
	virtual IReadFile* createMemoryReadFile(void* memory, int len, const char* fileName,
	                                        bool deleteMemoryWhenDropped = false) = 0;
	// Writing never goes to an archive.
	virtual IWriteFile* createAndWriteFile(const char* filename, bool append = false) = 0;

	virtual bool addZipFileArchive(const char* filename, bool ignoreCase, bool ignorePaths) = 0;
	virtual bool addFolderFileArchive(const char* filename, bool ignoreCase, bool ignorePaths) = 0;
	virtual bool addPakFileArchive(const char* filename, bool ignoreCase, bool ignorePaths) = 0;

	// A buffer shared by every file system, overwritten by the next call.
	virtual const char* getWorkingDirectory() = 0;
	virtual bool changeWorkingDirectoryTo(const char* newDirectory) = 0;
	virtual core::stringc getAbsolutePath(const core::stringc& filename) const = 0;
	virtual core::stringc getFileDir(const core::stringc& filename) const = 0;
	virtual core::stringc getFileBasename(const core::stringc& filename, bool keepExtension = true) const = 0;
	virtual IFileList* createFileList() const = 0;
	virtual bool existFile(const char* filename) const = 0;
	virtual bool existFile(const core::stringc& filename) const = 0;

	virtual IXMLReader* createXMLReader(const char* filename) = 0;
	virtual IXMLReader* createXMLReader(IReadFile* file) = 0;
	virtual IXMLReaderUTF8* createXMLReaderUTF8(const char* filename) = 0;
	virtual IXMLReaderUTF8* createXMLReaderUTF8(IReadFile* file) = 0;
	virtual IXMLWriter* createXMLWriter(const char* filename) = 0;
	virtual IXMLWriter* createXMLWriter(IWriteFile* file) = 0;
	virtual IAttributes* createEmptyAttributes(video::IVideoDriver* driver = nullptr) = 0;

	virtual ~IFileSystem() = default;
};
} // namespace zov::io
