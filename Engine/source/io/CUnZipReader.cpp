/*
 * Serves a plain folder through the archive reader interface, joining each requested name to the
 * base path.
 */
#include "io/CUnZipReader.h"

#include "io/CUnzipReadFile.h"

namespace zov::io
{
CUnZipReader::CUnZipReader(IFileSystem*, const char* basename, bool ignoreCase, bool ignorePaths)
    : CZipReader(nullptr, ignoreCase, ignorePaths), Base(basename)
{
	// The empty test must come first, since size() - 1 would wrap around on an empty base.
	if (Base.empty() || (Base[Base.size() - 1] != '/' && Base[Base.size() - 1] != '\\'))
		Base.append("/");
}

IReadFile* CUnZipReader::openFile(const char* filename)
{
	const core::stringc fullPath = Base + (filename ? filename : "");
	CUnzipReadFile* file = new CUnzipReadFile(fullPath.c_str(), filename);
	if (file->isOpen())
		return file;
	file->drop();
	return nullptr;
}

// Tests by opening the file; 1 means found and is no index.
s32 CUnZipReader::findFile(const char* filename)
{
	IReadFile* file = openFile(filename);
	if (!file)
		return -1;
	file->drop();
	return 1;
}
} // namespace zov::io
