/*
 * Checks reading of zip archives: stored and deflated entries, name lookup, sizes kept only in the
 * central directory, nested zips and damaged input. Most tests describe entries to a ZipBuilder,
 * build the bytes, mount them in a file system and read entries back by name. One test uses the
 * reader directly, because it needs the entry indices that a mounted file system does not show.
 * The damage test changes an entry before the bytes are built and then looks at the mount result,
 * the log and the undamaged neighbour.
 */
#include "ArchiveBuilder.h"
#include "IoTestHelpers.h"
#include "MountedArchive.h"
#include "RecordingLogger.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zov;
using zov::test::Dropper;
using zov::test::openAndRead;
using zov::test::ZipBuilder;

namespace
{
// A file system with one zip made of the given bytes mounted.
struct MountedZip : test::MountedArchive
{
	// Unless a test says otherwise, lookups ignore case and keep paths.
	explicit MountedZip(const std::string& bytes, bool ignoreCase = true, bool ignorePaths = false)
	    : MountedArchive("archive.zip", &io::CFileSystem::addZipFileArchive, bytes, ignoreCase, ignorePaths)
	{
	}
};
} // namespace

TEST(ZipReader, StoredAndDeflatedEntriesReadBackByteExact)
{
	const std::string big = test::sampleText(200000);
	// 7 shares no factor with 256, so the 4096 bytes run through all 256 values, zeros included;
	// handling the data as text would show.
	std::string binary;
	for (int i = 0; i < 4096; ++i)
		binary += static_cast<char>(i * 7);
	ZipBuilder zip;
	zip.stored("dir/Stored.txt", "stored bytes");
	zip.deflated("dir/Big.txt", big);
	zip.deflated("bin.dat", binary);
	MountedZip m(zip.build());
	ASSERT_TRUE(m.mounted);

	EXPECT_EQ(openAndRead(m.fs, "dir/stored.txt"), "stored bytes");
	EXPECT_EQ(openAndRead(m.fs, "dir/big.txt"), big);
	EXPECT_EQ(openAndRead(m.fs, "bin.dat"), binary);

	// Stored entries are windows named by lookup name, deflated ones memory files named by full name.
	Dropper<io::IReadFile> stored(m.fs.createAndOpenFile("DIR/STORED.TXT"));
	Dropper<io::IReadFile> deflated(m.fs.createAndOpenFile("dir/big.txt"));
	// The entry was added as "Stored.txt" and asked for in capitals; the mount ignores case, so
	// its lookup name is the lower-case form.
	EXPECT_STREQ(stored->getFileName(), "dir/stored.txt");
	EXPECT_FALSE(stored->isAllInMemory());
	EXPECT_STREQ(deflated->getFileName(), "dir/big.txt");
	EXPECT_TRUE(deflated->isAllInMemory());
	EXPECT_EQ(deflated->getSize(), static_cast<long>(big.size()));
}

TEST(ZipReader, CaseFoldingAndPathStripping)
{
	ZipBuilder zip;
	zip.stored("Data/Texts/X.bin", "x");
	zip.stored("a/b/c.png", "c");
	zip.stored("/root.txt", "r");
	const std::string bytes = zip.build();

	// Each row gives ignoreCase, ignorePaths, the name asked for and whether it is found. With
	// paths ignored, both kinds of slash in the request end a folder. A slash that is the very
	// first character and the only one stays part of the name, so "/root.txt" needs it and
	// "/c.png" does not match "c.png".
	const std::vector<test::ArchiveLookup> rows = {
	    {true, false, "data/texts/x.bin", true},
	    {true, false, "DATA/TEXTS/X.BIN", true},
	    {true, false, "x.bin", false},
	    {false, false, "data/texts/x.bin", false},
	    {false, false, "Data/Texts/X.bin", true},
	    {true, true, "c.png", true},
	    {true, true, "any/folder\\c.png", true},
	    {true, true, "/c.png", false},
	    {true, true, "/root.txt", true},
	    {true, true, "root.txt", false},
	    {false, true, "X.bin", true},
	    {false, true, "x.bin", false},
	};
	test::expectLookups<MountedZip>(bytes, rows);
}

TEST(ZipReader, HighBytesSortFirstAndAreStillFound)
{
	ZipBuilder zip;
	zip.stored("b.txt", "b");
	zip.stored("\xC3\xA9t\xC3\xA9.txt", "e");
	zip.stored("a.txt", "a");
	test::ScopedTempDir dir;
	// File and reader are declared after the directory, so they are released before it goes.
	const auto path = dir.write("z.zip", zip.build());
	Dropper<io::IReadFile> file(io::createReadFile(path.c_str()));
	Dropper<io::CZipReader> reader(new io::CZipReader(file.get(), false, false));
	// The byte 0xC3 is -61 as a signed char, below 'a' at 97, so this name gets index 0. A lookup
	// has to compare the same way as the sort.
	EXPECT_EQ(reader->findFile("\xC3\xA9t\xC3\xA9.txt"), 0);
	EXPECT_EQ(reader->findFile("a.txt"), 1);
	EXPECT_EQ(reader->findFile("b.txt"), 2);
	EXPECT_EQ(reader->findFile("c.txt"), -1);
	// There are three entries, so index 7 is out of range and gives null.
	EXPECT_EQ(reader->openFile(7), nullptr);
}

// Streaming writers put CRC and sizes after the data; the central directory has them.
TEST(ZipReader, DataDescriptorEntriesAreSizedFromTheCentralDirectory)
{
	const std::string text = test::sampleText(5000, 3);
	ZipBuilder zip;
	zip.withDescriptor(zip.deflated("one.txt", text));
	// Stored data does not mark its own end as a deflate stream does, so this entry depends on the
	// recorded size.
	zip.withDescriptor(zip.stored("two.txt", "stored after descriptor"), false);
	// An entry without a descriptor between others that have one shows that the reader finds the
	// next header after either kind.
	zip.stored("three.txt", "plain");
	zip.withDescriptor(zip.deflated("four.txt", "last one"));
	MountedZip m(zip.build());
	ASSERT_TRUE(m.mounted);
	EXPECT_EQ(openAndRead(m.fs, "one.txt"), text);
	EXPECT_EQ(openAndRead(m.fs, "two.txt"), "stored after descriptor");
	EXPECT_EQ(openAndRead(m.fs, "three.txt"), "plain");
	EXPECT_EQ(openAndRead(m.fs, "four.txt"), "last one");
}

TEST(ZipReader, ZipsInsideAZipMountByTheirNameThere)
{
	ZipBuilder inner;
	inner.stored("inner/stored.txt", "inner stored");
	inner.deflated("inner/deflated.txt", test::sampleText(3000, 5));
	const std::string innerBytes = inner.build();

	ZipBuilder outer;
	outer.stored("packs/stored.zip", innerBytes);
	outer.deflated("packs/deflated.zip", innerBytes);
	MountedZip m(outer.build());
	ASSERT_TRUE(m.mounted);

	// These names exist only inside the outer zip, so each mount opens its archive through the one
	// already there.
	for (const char* name : {"packs/stored.zip", "packs/deflated.zip"})
	{
		io::CFileSystem& fs = m.fs;
		ASSERT_TRUE(fs.addZipFileArchive(name, false, false)) << name;
	}
	// Both mounts answer the same names; the stored one, mounted first, answers.
	EXPECT_EQ(openAndRead(m.fs, "inner/stored.txt"), "inner stored");
	EXPECT_EQ(openAndRead(m.fs, "inner/deflated.txt"), test::sampleText(3000, 5));

	// The zip from the deflated entry is a memory file: its stored entries read through windows.
	io::CFileSystem only;
	// This file system never mounts the stored inner zip, so the answer below can only come from
	// the deflated one.
	const auto path = m.dir.write("outer.zip", outer.build());
	ASSERT_TRUE(only.addZipFileArchive(path.c_str(), false, false));
	ASSERT_TRUE(only.addZipFileArchive("packs/deflated.zip", false, false));
	EXPECT_EQ(openAndRead(only, "inner/stored.txt"), "inner stored");
}

TEST(ZipReader, EmptyDeflatedEntryOpensAsAnEmptyFile)
{
	ZipBuilder zip;
	zip.deflated("empty.txt", "");
	// Even empty text deflates to a few bytes that end the stream. This entry loses those too and
	// records a compressed size of 0, so there is nothing to inflate.
	ZipBuilder::Entry& noData = zip.deflated("no-data.txt", "");
	noData.payload.clear();
	noData.compressedSize = 0;
	zip.stored("also-empty.txt", "");
	MountedZip m(zip.build());
	for (const char* name : {"empty.txt", "no-data.txt"})
	{
		Dropper<io::IReadFile> file(m.fs.createAndOpenFile(name));
		ASSERT_NE(file.get(), nullptr) << name;
		EXPECT_EQ(file->getSize(), 0);
	}
	EXPECT_EQ(openAndRead(m.fs, "also-empty.txt"), "");
}

TEST(ZipReader, NamesLongerThanTheNameBufferAreKeptWhole)
{
	// The name is 3000 + 9 = 3009 characters long. The entry after it shows that the reader
	// continues at the right place.
	const std::string longName = std::string(3000, 'n') + "/file.txt";
	ZipBuilder zip;
	zip.stored(longName, "long");
	zip.stored("after.txt", "after");
	MountedZip m(zip.build());
	EXPECT_EQ(openAndRead(m.fs, longName.c_str()), "long");
	EXPECT_EQ(openAndRead(m.fs, "after.txt"), "after");
}

TEST(ZipReader, EmptyArchiveMountsWithNothingInIt)
{
	MountedZip m(ZipBuilder().build());
	EXPECT_TRUE(m.mounted);
	EXPECT_FALSE(m.fs.existFile("anything"));
}

// Damage never yields wrong bytes: the hurt entry is an error, the rest stays readable.
TEST(ZipReader, BadInputIsLoggedAndLosesNothingElse)
{
	struct Case
	{
		const char* what;
		// A function, so that each archive is built only when its case runs.
		std::function<std::string()> bytes;
		// Whether the archive is still accepted, in which case good.txt must be readable.
		bool mounts;
		// A part of the text that must be logged as an error.
		const char* message;
	};
	const std::string text = test::sampleText(4000, 9);
	// Entry 0 stays intact and entry 1 is changed before build(), so the damage is part of the
	// bytes written.
	auto base = [&](auto&& change)
	{
		ZipBuilder zip;
		zip.stored("good.txt", "good");
		zip.deflated("bad.txt", text);
		change(zip.entries[1]);
		return zip.build();
	};
	// The first three cases hold no complete entry and do not mount; a local header takes 30 bytes
	// and the third case has 5. The others keep good.txt ahead of the damage. For the stated size
	// of 0xFFFFFFF0, deflate expands by about 1032 to 1 at most, so some 4000 bytes of data could
	// give about 4 million bytes, far below the 4294967280 claimed.
	const Case cases[] = {
	    {"not a zip", [] { return std::string("just some text, not an archive at all"); }, false,
	     "Not a zip archive"},
	    {"empty file", [] { return std::string(); }, false, "Not a zip archive"},
	    {"cut inside the first header", [] { return std::string("PK\x03\x04\x14", 5); }, false,
	     "Truncated zip archive"},
	    {"cut inside the second entry",
	     [&]
	     {
		     ZipBuilder zip;
		     zip.stored("good.txt", "good");
		     zip.deflated("bad.txt", text);
		     const std::string all = zip.build(false);
		     // build(false) leaves out the central directory, so the 100 bytes are cut from the
		     // entry for bad.txt.
		     return all.substr(0, all.size() - 100);
	     },
	     true, "Truncated zip archive"},
	    {"compressed size past the end", [&] { return base([](auto& e) { e.compressedSize = 0x7FFFFFF0; }); },
	     true, "Truncated zip archive"},
	    {"corrupt deflate stream",
	     [&] { return base([](auto& e) { e.payload.replace(0, 16, std::string(16, '\xFF')); }); }, true,
	     "Error decompressing"},
	    {"deflate stream ends early",
	     [&]
	     {
		     return base(
		         [](auto& e)
		         {
			         e.payload.resize(e.payload.size() / 2);
			         // The recorded size follows the halved payload, so the archive itself stays
			         // consistent and only the deflate stream is short.
			         e.compressedSize = static_cast<std::uint32_t>(e.payload.size());
		         });
	     },
	     true, "Error decompressing"},
	    {"size stated too small", [&] { return base([](auto& e) { e.uncompressedSize -= 1; }); }, true,
	     "Error decompressing"},
	    {"size stated too large", [&] { return base([](auto& e) { e.uncompressedSize += 1; }); }, true,
	     "Error decompressing"},
	    {"size beyond what deflate can hold",
	     [&] { return base([](auto& e) { e.uncompressedSize = 0xFFFFFFF0; }); }, true,
	     "size larger than its data allows"},
	    {"unsupported method", [&] { return base([](auto& e) { e.method = 12; }); }, true,
	     "file has unsupported compression method."},
	    {"encrypted", [&] { return base([](auto& e) { e.flags |= 1; }); }, true, "file is encrypted."},
	    {"stored sizes differ",
	     [&]
	     {
		     return base(
		         [](auto& e)
		         {
			         e.method = 0;
			         // Method 0 stores data as it is, so its two sizes have to be equal; here they
			         // are 10 apart.
			         e.uncompressedSize = e.compressedSize + 10;
		         });
	     },
	     true, "stored sizes differ"},
	    {"data descriptor without central directory",
	     [&]
	     {
		     ZipBuilder zip;
		     zip.stored("good.txt", "good");
		     // The sizes come after the data here, and no directory is written that could supply
		     // them.
		     zip.withDescriptor(zip.deflated("bad.txt", text));
		     return zip.build(false);
	     },
	     true, "sizes not found in the central directory"},
	    {"garbage after the first entry",
	     [&]
	     {
		     ZipBuilder zip;
		     zip.stored("good.txt", "good");
		     return zip.build(false) + "garbage bytes follow here, not a header";
	     },
	     true, "bad local header"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		test::RecordingLogger logger;
		MountedZip m(c.bytes());
		EXPECT_EQ(m.mounted, c.mounts);
		EXPECT_EQ(m.fs.createAndOpenFile("bad.txt"), nullptr);
		// Some errors appear at mounting and others only when bad.txt is opened, so the log is
		// checked after both.
		EXPECT_TRUE(logger.contains(c.message, ELL_ERROR));
		if (c.mounts)
		{
			EXPECT_EQ(openAndRead(m.fs, "good.txt"), "good");
		}
	}
}
