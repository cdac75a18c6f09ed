/*
 * Runs the file system against real temporary files: mounting archives and searching them in
 * order, cutting paths, changing the working folder, and making readers and writers. Where
 * ScopedWorkingDir is used, it is declared after the temporary folder, so the previous working
 * folder is restored before the temporary one is destroyed. Objects the file system hands out are
 * released with drop, either by Dropper or by hand.
 */
#include "ArchiveBuilder.h"
#include "IoTestHelpers.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zov;
using zov::test::Dropper;
using zov::test::openAndRead;
using zov::test::ScopedWorkingDir;

namespace
{
std::string zipWith(const char* name, const char* content)
{
	test::ZipBuilder zip;
	zip.stored(name, content);
	return zip.build();
}
} // namespace

TEST(FileSystem, LookupGoesZipThenPakThenFolderThenDisk)
{
	test::ScopedTempDir dir;
	ScopedWorkingDir cwd(dir.path());
	dir.write("first.zip", zipWith("all.txt", "zip"));
	dir.write("second.zip", zipWith("all.txt", "zip2"));
	test::PakBuilder pak;
	pak.add("all.txt", "pak");
	pak.add("pfd.txt", "pak");
	dir.write("p.pak", pak.build());
	for (const char* name : {"all.txt", "pfd.txt", "fd.txt"})
		dir.write(std::string("folder/") + name, "folder");
	for (const char* name : {"all.txt", "pfd.txt", "fd.txt", "d.txt"})
		dir.write(name, "disk");

	io::CFileSystem fs;
	// Mounted in an order unlike the search order: the kind decides first.
	ASSERT_TRUE(fs.addFolderFileArchive("folder", true, true));
	ASSERT_TRUE(fs.addPakFileArchive("p.pak", true, true));
	ASSERT_TRUE(fs.addZipFileArchive("first.zip", true, true));
	// Both zips hold all.txt with different contents; among archives of one kind the one mounted
	// first answers, so "zip2" must not appear below.
	ASSERT_TRUE(fs.addZipFileArchive("second.zip", false, false));
	// Mounting a zip a second time, even with other flags, also reports success.
	ASSERT_TRUE(fs.addZipFileArchive("first.zip", false, false));

	EXPECT_EQ(openAndRead(fs, "all.txt"), "zip");
	EXPECT_EQ(openAndRead(fs, "pfd.txt"), "pak");
	EXPECT_EQ(openAndRead(fs, "fd.txt"), "folder");
	EXPECT_EQ(openAndRead(fs, "d.txt"), "disk");
	EXPECT_EQ(openAndRead(fs, "none.txt"), "<null>");

	for (const char* name : {"all.txt", "pfd.txt", "fd.txt", "d.txt"})
		EXPECT_TRUE(fs.existFile(name)) << name;
	// The archives that hold all.txt were first mounted ignoring case, so a name in capitals finds
	// the lower-case entry.
	EXPECT_TRUE(fs.existFile(core::stringc("ALL.TXT")));
	EXPECT_FALSE(fs.existFile("none.txt"));
	// The name exists on the disk, but as a folder, and a folder does not count as a file.
	EXPECT_FALSE(fs.existFile("folder"));
}

TEST(FileSystem, MountingAMissingOrForeignFileFails)
{
	test::ScopedTempDir dir;
	dir.write("text.txt", "plain text, long enough to hold a header");
	io::CFileSystem fs;
	EXPECT_FALSE(fs.addZipFileArchive((dir.path() / "missing.zip").c_str(), true, true));
	EXPECT_FALSE(fs.addPakFileArchive((dir.path() / "missing.pak").c_str(), true, true));
	EXPECT_FALSE(fs.addZipFileArchive((dir.path() / "text.txt").c_str(), true, true));
	EXPECT_FALSE(fs.addPakFileArchive((dir.path() / "text.txt").c_str(), true, true));
	// Unlike the other two kinds, a folder is accepted without having to exist; lookups in it then
	// find nothing.
	EXPECT_TRUE(fs.addFolderFileArchive((dir.path() / "no-such-folder").c_str(), true, true));
	EXPECT_FALSE(fs.existFile("text.txt"));
}

TEST(FileSystem, FolderArchiveAddsOneSeparatorAndAnswersWithTheAskedName)
{
	test::ScopedTempDir dir;
	ScopedWorkingDir cwd(dir.path());
	dir.write("data/x.txt", "x");
	for (const char* folder : {"data", "data/"})
	{
		io::CFileSystem fs;
		fs.addFolderFileArchive(folder, true, true);
		Dropper<io::IReadFile> file(fs.createAndOpenFile("x.txt"));
		ASSERT_NE(file.get(), nullptr) << folder;
		// The file reports the name it was asked for, not the joined path data/x.txt that was
		// opened.
		EXPECT_STREQ(file->getFileName(), "x.txt");
	}
	// Given no file but a folder path, the reader looks names up on the disk. Here 1 means found
	// and -1 means not found.
	io::CUnZipReader reader(nullptr, "data", true, true);
	EXPECT_EQ(reader.findFile("x.txt"), 1);
	EXPECT_EQ(reader.findFile("y.txt"), -1);
}

TEST(FileSystem, FolderPartAndBaseName)
{
	io::CFileSystem fs;
	// The name is cut at its last slash or backslash. Without one the answer is ".", while
	// "/c.txt" has nothing before its slash and so gives an empty text, not "/".
	const std::pair<const char*, const char*> dirs[] = {
	    {"a/b/c.txt", "a/b"}, {"a\\b", "a"}, {"c.txt", "."}, {"/c.txt", ""}};
	for (const auto& [name, expected] : dirs)
		EXPECT_STREQ(fs.getFileDir(name).c_str(), expected) << name;

	struct Case
	{
		const char* name;
		bool keep;
		const char* expected;
	};
	// Without the extension, the base name ends before its last dot: c.tar.gz keeps its .tar, and
	// .hidden becomes empty. A backslash separates folders here too.
	const Case bases[] = {{"a/b/c.txt", true, "c.txt"}, {"dir/", true, ""},      {"a/b/c.txt", false, "c"},
	                      {"c.tar.gz", false, "c.tar"}, {".hidden", false, ""},  {"a.b/c", false, ""},
	                      {"noext", false, "noext"},    {"x\\y.png", false, "y"}};
	for (const Case& c : bases)
		EXPECT_STREQ(fs.getFileBasename(c.name, c.keep).c_str(), c.expected) << c.name;
}

TEST(FileSystem, WorkingFolderAndAbsolutePaths)
{
	test::ScopedTempDir dir;
	dir.write("sub/f.txt", "f");
	const auto canonical = std::filesystem::canonical(dir.path());
	// The test changes the folder through the file system itself, so it has to put the old one
	// back by hand in its last line.
	const std::filesystem::path before = std::filesystem::current_path();

	io::CFileSystem fs;
	const char* first = fs.getWorkingDirectory();
	EXPECT_EQ(std::filesystem::path(first), before);
	ASSERT_TRUE(fs.changeWorkingDirectoryTo(canonical.c_str()));
	// This compares addresses, not text: both calls return the same buffer. The earlier pointer
	// therefore shows the new folder now, and a caller who needs the old name must copy it before
	// the next call.
	EXPECT_EQ(fs.getWorkingDirectory(), first);
	EXPECT_STREQ(first, canonical.c_str());

	EXPECT_FALSE(fs.changeWorkingDirectoryTo("no-such-folder"));
	EXPECT_STREQ(fs.getWorkingDirectory(), canonical.c_str());

	EXPECT_STREQ(fs.getAbsolutePath("sub/../sub/f.txt").c_str(), (canonical / "sub/f.txt").c_str());
	// A path that does not exist comes back unchanged instead of being made absolute.
	EXPECT_STREQ(fs.getAbsolutePath("missing/x").c_str(), "missing/x");
	ASSERT_TRUE(fs.changeWorkingDirectoryTo(before.c_str()));
}

TEST(FileSystem, MemoryAndWriteFiles)
{
	test::ScopedTempDir dir;
	io::CFileSystem fs;
	EXPECT_EQ(fs.createMemoryReadFile(nullptr, 4, "m", false), nullptr);
	char block[] = "abcd";
	// The size is 4 although the array has 5 bytes, so the closing zero is not part of the file.
	Dropper<io::IReadFile> mem(fs.createMemoryReadFile(block, 4, "m", false));
	EXPECT_EQ(test::readAll(mem.get()), "abcd");

	const auto path = dir.path() / "out.txt";
	{
		// The inner block drops the writer before the file is opened for reading.
		Dropper<io::IWriteFile> out(fs.createAndWriteFile(path.c_str(), false));
		ASSERT_NE(out.get(), nullptr);
		out->write("written", 7);
	}
	EXPECT_EQ(openAndRead(fs, path.c_str()), "written");
}

TEST(FileSystem, XmlWriterAndReaderByName)
{
	test::ScopedTempDir dir;
	ScopedWorkingDir cwd(dir.path());
	io::CFileSystem fs;

	io::IXMLWriter* writer = fs.createXMLWriter("doc.xml");
	ASSERT_NE(writer, nullptr);
	writer->writeXMLHeader();
	writer->writeElement(L"node", true, L"name", L"value");
	writer->drop();

	io::IXMLReader* reader = fs.createXMLReader("doc.xml");
	ASSERT_NE(reader, nullptr);
	bool found = false;
	// Nodes such as the header come by as well, so the loop runs to the end and picks the element
	// by name. Wrapping one side in stringw compares text, not pointers.
	while (reader->read())
		if (reader->getNodeType() == io::EXN_ELEMENT && core::stringw(L"node") == reader->getNodeName())
			found = core::stringw(L"value") == reader->getAttributeValue(L"name");
	reader->drop();
	EXPECT_TRUE(found);

	io::IXMLReaderUTF8* narrow = fs.createXMLReaderUTF8("doc.xml");
	ASSERT_NE(narrow, nullptr);
	narrow->drop();

	EXPECT_EQ(fs.createXMLReader("missing.xml"), nullptr);
	// The cast chooses the overload that takes an open file; a bare nullptr would fit the file
	// name as well.
	EXPECT_EQ(fs.createXMLReader(static_cast<io::IReadFile*>(nullptr)), nullptr);

	// A file that cannot be created still gives a writer that writes nothing.
	io::IXMLWriter* nowhere = fs.createXMLWriter("no/such/folder/doc.xml");
	ASSERT_NE(nowhere, nullptr);
	nowhere->writeXMLHeader();
	nowhere->drop();
	// The failed open did not create the missing folders either.
	EXPECT_FALSE(std::filesystem::exists(dir.path() / "no"));
}
