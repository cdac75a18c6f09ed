/*
 * Checks the list a file system makes of the process's working folder: the order of entries, their
 * full names, and the answers past the end. createFileList takes no path, so each test first
 * enters the folder to be listed through ScopedWorkingDir, and that object puts the previous
 * folder back when the test ends.
 */
#include "IoTestHelpers.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zov;
using zov::test::Dropper;
using zov::test::ScopedWorkingDir;

namespace
{
std::vector<std::string> names(io::IFileList* list)
{
	std::vector<std::string> out;
	for (u32 i = 0; i < list->getFileCount(); ++i)
		out.push_back(list->getFileName(i));
	return out;
}
} // namespace

TEST(FileList, FoldersFirstThenNamesIgnoringCase)
{
	test::ScopedTempDir dir;
	dir.write("b.txt", "b");
	dir.write("A.txt", "a");
	std::filesystem::create_directory(dir.path() / "Sub");
	std::filesystem::create_directory(dir.path() / "-x");
	std::filesystem::create_directory_symlink(dir.path() / "Sub", dir.path() / "link");
	const auto canonical = std::filesystem::canonical(dir.path());
	ScopedWorkingDir cwd(canonical);

	io::CFileSystem fs;
	Dropper<io::IFileList> list(fs.createFileList());
	// '-' sorts before '.', so the parent entry comes second here, not first. Ignoring case puts
	// link before Sub, where plain byte order would put the capital S first. The symbolic link to
	// a folder counts as a folder.
	EXPECT_EQ(names(list.get()), (std::vector<std::string>{"-x", "..", "link", "Sub", "A.txt", "b.txt"}));
	const bool folders[] = {true, true, true, true, false, false};
	for (u32 i = 0; i < 6; ++i)
		EXPECT_EQ(list->isDirectory(i), folders[i]) << i;

	EXPECT_EQ(std::string(list->getFullFileName(4)), (canonical / "A.txt").string());
	// The parent's full name is joined as text and not resolved to the folder above.
	EXPECT_EQ(std::string(list->getFullFileName(1)), canonical.string() + "/..");
	// Index 6 equals the count, so it is the first one past the end: both names come back null and
	// the folder question is answered with false.
	EXPECT_EQ(list->getFileName(6), nullptr);
	EXPECT_EQ(list->getFullFileName(6), nullptr);
	EXPECT_FALSE(list->isDirectory(6));
}

TEST(FileList, EmptyFolderHoldsOnlyTheParent)
{
	test::ScopedTempDir dir;
	ScopedWorkingDir cwd(dir.path());
	io::CFileSystem fs;
	Dropper<io::IFileList> list(fs.createFileList());
	ASSERT_EQ(list->getFileCount(), 1u);
	EXPECT_STREQ(list->getFileName(0), "..");
	EXPECT_TRUE(list->isDirectory(0));
}

// The root already ends in its separator; other short paths still get one.
TEST(FileList, FullNamesInTheRootFolderHaveOneSeparator)
{
	ScopedWorkingDir cwd("/");
	io::CFileSystem fs;
	Dropper<io::IFileList> list(fs.createFileList());
	for (u32 i = 0; i < list->getFileCount(); ++i)
		EXPECT_EQ(std::string(list->getFullFileName(i)), std::string("/") + list->getFileName(i));
}

// Paths beyond the shared 1023-character buffer: the list still reads them,
// the file system answers an empty working folder rather than a stale one.
TEST(FileList, DeepFoldersBeyondTheWorkingFolderBuffer)
{
	test::ScopedTempDir dir;
	std::filesystem::path deep = std::filesystem::canonical(dir.path());
	// Six names of 200 characters, each with its separator, add 1206 characters, which exceeds the
	// buffer whatever the temporary folder is called.
	for (int i = 0; i < 6; ++i)
		deep /= std::string(200, static_cast<char>('a' + i));
	std::filesystem::create_directories(deep);
	dir.write(deep.lexically_relative(std::filesystem::canonical(dir.path())) / "f.txt", "f");
	ScopedWorkingDir cwd(deep);

	io::CFileSystem fs;
	EXPECT_STREQ(fs.getWorkingDirectory(), "");
	Dropper<io::IFileList> list(fs.createFileList());
	ASSERT_EQ(list->getFileCount(), 2u);
	EXPECT_EQ(std::string(list->getFullFileName(1)), (deep / "f.txt").string());
}
