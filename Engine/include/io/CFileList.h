#pragma once

// Snapshot of the process's working folder, taken when made: names, folder
// flags and full paths built on demand; folders first, letter case ignored.
#include "core/zovArray.h"
#include "core/zovString.h"
#include "io/IFileList.h"

namespace zov::io
{
class CFileList : public IFileList
{
public:
	CFileList();

	u32 getFileCount() const override;
	const char* getFileName(u32 index) const override;
	const char* getFullFileName(u32 index) override;
	bool isDirectory(u32 index) const override;

private:
	struct FileEntry
	{
		core::stringc Name;
		core::stringc FullName;
		bool isDirectory = false;

		// Folders before files, then names with A to Z taken as a to z.
		bool operator<(const FileEntry& other) const;
	};

	core::stringc Path;
	core::array<FileEntry> Files;
};
} // namespace zov::io
