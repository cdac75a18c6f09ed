/*
 * Checks how the directory of a pak archive is parsed and how its entries read back. The tests
 * build archive bytes in memory, in some cases patch single bytes, mount the result through
 * MountedPak and open entries by name through the file system. The patched offsets rely on a
 * layout with the directory at the end, in records of 64 bytes whose length field starts at byte
 * 60.
 */
#include "ArchiveBuilder.h"
#include "IoTestHelpers.h"
#include "MountedArchive.h"
#include "RecordingLogger.h"
#include "zov.h"

#include <gtest/gtest.h>

using namespace zov;
using zov::test::Dropper;
using zov::test::openAndRead;
using zov::test::PakBuilder;

namespace
{
// A file system with one pak made of the given bytes mounted.
struct MountedPak : test::MountedArchive
{
	explicit MountedPak(const std::string& bytes, bool ignoreCase = true, bool ignorePaths = true)
	    : MountedArchive("data.pak", &io::CFileSystem::addPakFileArchive, bytes, ignoreCase, ignorePaths)
	{
	}
};
} // namespace

TEST(PakReader, EntriesReadBackAndATrailingPartialRecordIsIgnored)
{
	// 56 characters fill the name field completely and leave no room for a terminating zero, so
	// the reader must stop at the width of the field.
	const std::string name56(56, 'q');
	PakBuilder pak;
	pak.add("textures/wall/brick.tga", "brick bytes");
	pak.add(name56, "long name");
	// Two records take 2 * 64 = 128 bytes; the two bytes added here start a third record that must
	// not become an entry.
	MountedPak m(pak.build(2)); // directory length 130
	ASSERT_TRUE(m.mounted);
	EXPECT_EQ(openAndRead(m.fs, "brick.tga"), "brick bytes");
	EXPECT_EQ(openAndRead(m.fs, name56.c_str()), "long name");

	Dropper<io::IReadFile> file(m.fs.createAndOpenFile("other\\BRICK.TGA"));
	ASSERT_NE(file.get(), nullptr);
	EXPECT_STREQ(file->getFileName(), "brick.tga");
}

TEST(PakReader, CaseFoldingAndPathStripping)
{
	PakBuilder pak;
	pak.add("Textures/Wall/Brick.tga", "b");
	const std::string bytes = pak.build();
	const std::vector<test::ArchiveLookup> rows = {
	    {true, true, "brick.tga", true},
	    {true, true, "other\\BRICK.TGA", true},
	    {false, true, "Brick.tga", true},
	    {false, true, "brick.tga", false},
	    {true, false, "textures/wall/brick.tga", true},
	    {true, false, "brick.tga", false},
	};
	test::expectLookups<MountedPak>(bytes, rows);
}

TEST(PakReader, WindowsOnTwoEntriesReadAlternately)
{
	PakBuilder pak;
	pak.add("a", "AAAA");
	pak.add("b", "BBBB");
	MountedPak m(pak.build());
	Dropper<io::IReadFile> a(m.fs.createAndOpenFile("a"));
	Dropper<io::IReadFile> b(m.fs.createAndOpenFile("b"));
	std::string ra, rb;
	char c;
	// Both windows lie over the same pak file. Taking turns byte by byte would mix the results if
	// a read relied on where the previous one left that file.
	for (int i = 0; i < 4; ++i)
	{
		ASSERT_EQ(a->read(&c, 1), 1);
		ra += c;
		ASSERT_EQ(b->read(&c, 1), 1);
		rb += c;
	}
	EXPECT_EQ(ra, "AAAA");
	EXPECT_EQ(rb, "BBBB");
}

TEST(PakReader, OnlyTheFirstTwoTagBytesAreTested)
{
	PakBuilder pak;
	pak.add("x", "x");
	std::string bytes = pak.build();
	bytes[2] = '?';
	bytes[3] = '!';
	EXPECT_TRUE(MountedPak(bytes).mounted);

	test::RecordingLogger logger;
	bytes[1] = 'K';
	EXPECT_FALSE(MountedPak(bytes).mounted);
	EXPECT_TRUE(logger.contains("Not a pak archive", ELL_ERROR));
}

TEST(PakReader, BadInputIsLoggedAndLosesNothingElse)
{
	PakBuilder pak;
	pak.add("good", "good");
	pak.add("bad", "bad data");
	const std::string whole = pak.build();
	// Two records of 64 bytes end the file, so the directory starts 128 bytes before its end.
	const std::size_t directory = whole.size() - 128;

	struct Case
	{
		const char* what;
		std::string bytes;
		bool mounts;
		bool goodSurvives;
		const char* badReads; // what "bad" reads as
		const char* message;
	};
	std::string entryPastEnd = whole;
	entryPastEnd[directory + 64 + 62] = '\x01'; // length of "bad" grows by 64 KB
	std::string directoryPastEnd = whole;
	directoryPastEnd[8] = '\x40'; // directory length 0x140: five records, two present
	directoryPastEnd[9] = '\x01';
	// Cutting at 64 + 10 bytes keeps the first record whole, so "good" is still found while "bad"
	// is lost. With a claimed length of 320 bytes both whole records stay usable, yet the error is
	// logged all the same.
	const Case cases[] = {
	    {"short header", "PA", false, false, "<null>", "Not a pak archive"},
	    {"directory cut off", whole.substr(0, directory + 64 + 10), true, true, "<null>",
	     "directory runs past the end"},
	    {"directory longer than the file", directoryPastEnd, true, true, "bad data",
	     "directory runs past the end"},
	    {"entry past the end", entryPastEnd, true, true, "<null>", "entry runs past the end"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		test::RecordingLogger logger;
		MountedPak m(c.bytes);
		EXPECT_EQ(m.mounted, c.mounts);
		EXPECT_TRUE(logger.contains(c.message, ELL_ERROR));
		EXPECT_EQ(openAndRead(m.fs, "bad"), c.badReads);
		if (c.goodSurvives)
		{
			EXPECT_EQ(openAndRead(m.fs, "good"), "good");
		}
	}
}
