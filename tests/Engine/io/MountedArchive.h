#pragma once

// A file system with one archive, written from the given bytes to a temp
// folder, mounted through one of the file system's archive kinds; and the
// lookup table both archive readers check their name folding with.
#include "ScopedTempDir.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zov::test
{
struct MountedArchive
{
	using Mount = bool (io::CFileSystem::*)(const char*, bool, bool);

	ScopedTempDir dir;
	io::CFileSystem fs;
	bool mounted;

	MountedArchive(const char* fileName, Mount mount, const std::string& bytes, bool ignoreCase,
	               bool ignorePaths)
	{
		const auto path = dir.write(fileName, bytes);
		mounted = (fs.*mount)(path.c_str(), ignoreCase, ignorePaths);
	}
};

// Whether `asked` is found with the archive mounted with these flags.
struct ArchiveLookup
{
	bool ignoreCase;
	bool ignorePaths;
	const char* asked;
	bool found;
};

// Mounts the bytes once per row (as `Mounted(bytes, ignoreCase, ignorePaths)`) and checks the lookup.
template <class Mounted>
void expectLookups(const std::string& bytes, const std::vector<ArchiveLookup>& rows)
{
	for (const ArchiveLookup& row : rows)
	{
		Mounted m(bytes, row.ignoreCase, row.ignorePaths);
		ASSERT_TRUE(m.mounted);
		EXPECT_EQ(m.fs.existFile(row.asked), row.found)
		    << row.asked << " case " << row.ignoreCase << " paths " << row.ignorePaths;
	}
}
} // namespace zov::test
