/*
 * Takes a snapshot of the process's current folder at construction: a ".." entry plus the folder's
 * items, sorted with folders first and then by name without regard to ASCII case. Lookups go by
 * index into that sorted array, and full paths are joined from the saved Path when first asked
 * for.
 */
#include "io/CFileList.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zov::io
{
namespace
{
char foldLetter(char c)
{
	return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}
} // namespace

bool CFileList::FileEntry::operator<(const FileEntry& other) const
{
	if (isDirectory != other.isDirectory)
		return isDirectory;
	const char* a = Name.c_str();
	const char* b = other.Name.c_str();
	for (; *a && *b; ++a, ++b)
	{
		// The signed comparison puts bytes from 0x80 up before ASCII ones, whatever sign plain
		// char has.
		const signed char x = static_cast<signed char>(foldLetter(*a));
		const signed char y = static_cast<signed char>(foldLetter(*b));
		if (x != y)
			return x < y;
	}
	// When one name is the start of the other, the shorter sorts first; equal names give false
	// both ways, as sorting needs.
	return *a == 0 && *b != 0;
}

CFileList::CFileList()
{
	FileEntry parent;
	parent.Name = "..";
	parent.isDirectory = true;
	Files.push_back(parent);

	// getcwd needs a buffer big enough for the path: double it up to 32 KB.
	u32 size = 256;
	for (int attempt = 0; attempt < 8; ++attempt, size *= 2)
	{
		char* buffer = new char[size];
		const bool ok = getcwd(buffer, size) != nullptr;
		if (ok)
			Path = buffer;
		delete[] buffer;
		if (ok)
			break;
	}

	if (DIR* folder = Path.empty() ? nullptr : opendir(Path.c_str()))
	{
		while (const dirent* item = readdir(folder))
		{
			if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
				continue;
			FileEntry entry;
			entry.Name = item->d_name;
			struct stat info;
			// The bare name resolves because the folder listed is the working directory. stat
			// follows links, so a link to a folder counts as a folder; d_type serves when stat
			// fails, as for a dangling link.
			if (stat(item->d_name, &info) == 0)
				entry.isDirectory = S_ISDIR(info.st_mode);
			else
				entry.isDirectory = item->d_type == DT_DIR;
			Files.push_back(entry);
		}
		closedir(folder);
	}

	if (Files.size() > 1)
		Files.sort();
}

u32 CFileList::getFileCount() const
{
	return Files.size();
}

const char* CFileList::getFileName(u32 index) const
{
	return index < Files.size() ? Files[index].Name.c_str() : nullptr;
}

const char* CFileList::getFullFileName(u32 index)
{
	if (index >= Files.size())
		return nullptr;
	FileEntry& entry = Files[index];
	// A joined path is never shorter than its name, so a shorter one has not been built yet.
	if (entry.FullName.size() < entry.Name.size())
	{
		// Every path gets its separator once; the root folder already ends in one.
		entry.FullName = Path;
		if (!Path.empty() && Path[Path.size() - 1] != '/')
			entry.FullName.append("/");
		entry.FullName.append(entry.Name);
	}
	return entry.FullName.c_str();
}

bool CFileList::isDirectory(u32 index) const
{
	return index < Files.size() && Files[index].isDirectory;
}
} // namespace zov::io
