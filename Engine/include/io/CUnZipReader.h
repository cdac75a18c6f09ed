#pragma once

// Folder archive: maps names onto files under a folder on disk.
#include "io/CZipReader.h"

namespace zov::io
{
class IFileSystem;

class CUnZipReader : public CZipReader
{
public:
	// The flags are kept but folder archives ignore them.
	CUnZipReader(IFileSystem* parent, const char* basename, bool ignoreCase, bool ignorePaths);

	IReadFile* openFile(const char* filename) override;
	// 1 when the file can be opened, -1 when not; never an index.
	s32 findFile(const char* filename);

private:
	core::stringc Base;
};
} // namespace zov::io
