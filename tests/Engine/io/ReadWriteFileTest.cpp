/*
 * Pins down position, length and ownership rules for disk files, memory files, limited windows
 * over another file, and write files. Most tests create a file through its factory function, hold
 * it in a Dropper and compare the returned counts and positions with worked values. Reads come in
 * two forms: one moves the position, the other takes an absolute position and leaves it alone.
 * Windows are cut from a base file, so the base must be positioned before each window is created.
 */
#include "IoTestHelpers.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

using namespace zov;
using zov::test::Dropper;
using zov::test::readAll;

namespace
{
// Reads the file in binary mode, so the bytes compare unchanged. A file that is empty or cannot be
// opened gives an empty string.
std::string slurp(const std::filesystem::path& path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}
} // namespace

TEST(ReadFile, CreationFailsForEmptyMissingAndFolderNames)
{
	test::ScopedTempDir dir;
	EXPECT_EQ(io::createReadFile(""), nullptr);
	EXPECT_EQ(io::createReadFile((dir.path() / "missing.bin").c_str()), nullptr);
	// On Linux fopen can open a folder for reading, so success in opening is not enough to accept
	// a name.
	EXPECT_EQ(io::createReadFile(dir.path().c_str()), nullptr);
	EXPECT_EQ(io::createWriteFile("", false), nullptr);
}

TEST(ReadFile, DiskFileReadsSeeksAndReadsAtAPositionWithoutMoving)
{
	test::ScopedTempDir dir;
	const auto path = dir.write("f.bin", "0123456789");
	Dropper<io::IReadFile> file(io::createReadFile(path.c_str()));
	ASSERT_NE(file.get(), nullptr);
	EXPECT_EQ(file->getSize(), 10);
	EXPECT_STREQ(file->getFileName(), path.c_str());

	char buf[8] = {};
	EXPECT_EQ(file->read(buf, 3), 3);
	EXPECT_EQ(std::string(buf, 3), "012");
	// The third argument counts from the start of the file: bytes 6 to 9 are read while the
	// position stays at 3, where the first read left it.
	EXPECT_EQ(file->read(buf, 4, 6), 4);
	EXPECT_EQ(std::string(buf, 4), "6789");
	EXPECT_EQ(file->getPos(), 3);

	// Relative to position 3 this lands on 5, which leaves five bytes for a request of eight and
	// none for the next.
	EXPECT_TRUE(file->seek(2, true));
	EXPECT_EQ(file->getPos(), 5);
	EXPECT_EQ(file->read(buf, 8), 5);
	EXPECT_EQ(file->read(buf, 8), 0);
}

TEST(MemoryReadFile, ReadsAreCutAtTheEnd)
{
	char block[10] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
	Dropper<io::IReadFile> file(io::createMemoryReadFile(block, 10, "mem", false));
	EXPECT_STREQ(file->getFileName(), "mem");
	EXPECT_TRUE(file->isAllInMemory());
	// From 8 only two of the ten bytes are left, so the position stops at 10 and not at 13.
	ASSERT_TRUE(file->seek(8));
	char buf[5] = {};
	EXPECT_EQ(file->read(buf, 5), 2);
	EXPECT_EQ(std::string(buf, 2), "ij");
	EXPECT_EQ(file->getPos(), 10);
	EXPECT_EQ(file->read(buf, 5), 0);
}

TEST(MemoryReadFile, SeekStaysWithinZeroToLength)
{
	char block[10] = {};
	Dropper<io::IReadFile> file(io::createMemoryReadFile(block, 10, nullptr, false));
	EXPECT_STREQ(file->getFileName(), "");
	// The length itself is a valid position, just behind the last byte. A refused seek returns
	// false and moves nothing: 10 - 11 = -1 leaves the position at 10, while 10 - 10 = 0 is
	// accepted.
	EXPECT_TRUE(file->seek(10));
	EXPECT_FALSE(file->seek(11));
	EXPECT_EQ(file->getPos(), 10);
	EXPECT_FALSE(file->seek(-11, true));
	EXPECT_EQ(file->getPos(), 10);
	EXPECT_TRUE(file->seek(-10, true));
	EXPECT_EQ(file->getPos(), 0);
}

TEST(MemoryReadFile, BufferIsTheBlockStartAndReportsThePosition)
{
	char block[10] = {};
	Dropper<io::IReadFile> file(io::createMemoryReadFile(block, 10, "mem", false));
	file->seek(4);
	long pos = -1;
	// Comparing addresses shows that the file uses the caller's block without copying it, and that
	// the pointer is not advanced by the position of 4.
	EXPECT_EQ(file->getBuffer(&pos), block);
	EXPECT_EQ(pos, 4);
	EXPECT_EQ(file->getBuffer(nullptr), block);
}

// Windows over a memory file depend on it.
TEST(MemoryReadFile, ReadsAtAPositionWithoutMoving)
{
	char block[] = "0123456789";
	Dropper<io::IReadFile> file(io::createMemoryReadFile(block, 10, "mem", false));
	file->seek(1);
	char buf[8] = {};
	// Three bytes follow offset 7. Offsets at the end or below zero read nothing, and none of
	// these calls moves the position away from 1.
	EXPECT_EQ(file->read(buf, 8, 7), 3);
	EXPECT_EQ(std::string(buf, 3), "789");
	EXPECT_EQ(file->read(buf, 1, 10), 0);
	EXPECT_EQ(file->read(buf, 1, -1), 0);
	EXPECT_EQ(file->getPos(), 1);
}

// Under the sanitizers a block that is not freed (or freed twice) fails the run.
TEST(MemoryReadFile, FreesItsBlockOnlyWhenAskedTo)
{
	char* owned = new char[16];
	io::createMemoryReadFile(owned, 16, "owned", true)->drop();

	char* kept = new char[16];
	std::strcpy(kept, "still here");
	io::createMemoryReadFile(kept, 16, "kept", false)->drop();
	// The block is read after its file is gone, so it must still belong to the test, which frees
	// it below.
	EXPECT_STREQ(kept, "still here");
	delete[] kept;
}

TEST(LimitReadFile, SeeksAreClampedToTheWindow)
{
	char block[200] = {};
	Dropper<io::IReadFile> base(io::createMemoryReadFile(block, 200, "base", false));
	Dropper<io::IReadFile> window(io::createLimitReadFile("w", base.get(), 100));
	// Unlike a memory file, a window accepts a seek out of range and clamps it: 150 becomes 100,
	// then 100 - 500 becomes 0.
	EXPECT_TRUE(window->seek(150));
	EXPECT_EQ(window->getPos(), 100);
	EXPECT_TRUE(window->seek(-500, true));
	EXPECT_EQ(window->getPos(), 0);
	EXPECT_EQ(window->getSize(), 100);
	EXPECT_STREQ(window->getFileName(), "w");
}

TEST(LimitReadFile, NeverReadsPastItsEndAndWindowsDoNotDisturbEachOther)
{
	test::ScopedTempDir dir;
	const auto path = dir.write("f.bin", "aaaaBBBBcccc");
	Dropper<io::IReadFile> base(io::createReadFile(path.c_str()));
	// A window starts where its base stands at creation, so this seek makes the first window cover
	// bytes 4 to 7 and the next seek makes the second cover 8 to 11. Moving a seek below its
	// creation call would shift the window.
	base->seek(4);
	Dropper<io::IReadFile> first(io::createLimitReadFile("b", base.get(), 4));
	base->seek(8);
	Dropper<io::IReadFile> second(io::createLimitReadFile("c", base.get(), 4));

	char buf[16] = {};
	std::string a, b;
	for (int i = 0; i < 2; ++i)
	{
		ASSERT_EQ(first->read(buf, 2), 2);
		a.append(buf, 2);
		ASSERT_EQ(second->read(buf, 2), 2);
		b.append(buf, 2);
	}
	EXPECT_EQ(a, "BBBB");
	EXPECT_EQ(b, "cccc");
	EXPECT_EQ(first->read(buf, 16), 0);

	first->seek(2);
	EXPECT_EQ(first->read(buf, 16), 2);
	// Positions are relative to the window. Offset 1 leaves three bytes; offsets 4 and -1 exist in
	// the base as bytes 8 and 3, but must not be reachable through the window.
	EXPECT_EQ(first->read(buf, 16, 1), 3);
	EXPECT_EQ(first->read(buf, 1, 4), 0);
	EXPECT_EQ(first->read(buf, 1, -1), 0);
}

TEST(LimitReadFile, ReadsAWindowOfAMemoryFile)
{
	char block[] = "headDATAtail";
	Dropper<io::IReadFile> base(io::createMemoryReadFile(block, 12, "mem", false));
	base->seek(4);
	Dropper<io::IReadFile> window(io::createLimitReadFile("w", base.get(), 4));
	EXPECT_EQ(readAll(window.get()), "DATA");
}

TEST(WriteFile, AppendingStartsAtZeroButWritesAtTheEnd)
{
	test::ScopedTempDir dir;
	const auto path = dir.write("f.txt", "old");
	{
		// The inner block ends the life of the file before slurp opens the path, so that no
		// written bytes are still waiting in a buffer.
		Dropper<io::IWriteFile> file(io::createWriteFile(path.c_str(), true));
		ASSERT_NE(file.get(), nullptr);
		EXPECT_EQ(file->getPos(), 0);
		EXPECT_EQ(file->write("new", 3), 3);
		EXPECT_STREQ(file->getFileName(), path.c_str());
	}
	EXPECT_EQ(slurp(path), "oldnew");
}

TEST(WriteFile, WithoutAppendingEmptiesTheFile)
{
	test::ScopedTempDir dir;
	const auto path = dir.write("f.txt", "old content");
	{
		Dropper<io::IWriteFile> file(io::createWriteFile(path.c_str(), false));
		ASSERT_NE(file.get(), nullptr);
		file->write("xy", 2);
		// Seeking back overwrites in place: "xy" becomes "ay", and nothing of the old content is
		// left behind it.
		EXPECT_TRUE(file->seek(0));
		file->write("a", 1);
	}
	EXPECT_EQ(slurp(path), "ay");
	// Folders missing from the path are not created; the call fails with null.
	EXPECT_EQ(io::createWriteFile((dir.path() / "no/such/folder.txt").c_str(), false), nullptr);
}
