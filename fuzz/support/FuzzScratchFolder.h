#pragma once

// A folder of the fuzz target's own under the temporary folder, mounted in a
// file system, for readers that open files by relative name: the working
// folder stays where libFuzzer writes its corpus.
#include "io/CFileSystem.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace zov::fuzz
{
struct ScratchFolder
{
	std::filesystem::path dir;
	io::CFileSystem* fs;

	// Writes the input as the file at `relative` (below the folder).
	void write(const char* relative, const uint8_t* data, size_t size) const
	{
		if (FILE* out = std::fopen((dir / relative).string().c_str(), "wb"))
		{
			std::fwrite(data, 1, size, out);
			std::fclose(out);
		}
	}
};

// The folder named `name` with a "scripts" sub-folder, made and mounted once.
inline ScratchFolder makeScratchFolder(const char* name)
{
	ScratchFolder folder;
	folder.dir = std::filesystem::temp_directory_path() / name;
	std::filesystem::create_directories(folder.dir / "scripts");
	folder.fs = new io::CFileSystem();
	folder.fs->addFolderFileArchive(folder.dir.string().c_str(), false, false);
	return folder;
}
} // namespace zov::fuzz
