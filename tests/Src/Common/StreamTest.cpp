/*
 * Checks reading, writing and seeking in a memory buffer, and moving whole files to and from disk.
 * The two stream classes meet in Attach, which takes the loaded buffer over from the file stream
 * and leaves that one empty. Numbers are stored low byte first, and the position moves on by the
 * bytes handled, so the order of the calls has to match the layout.
 */
#include "Common/CFileStream.h"
#include "Common/CMemoryStream.h"

#include "../GameTestEnv.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(MemoryStream, DecodesLittleEndianValues)
{
	// A short, an int, a float and a single byte; 00 00 80 3F is 0x3F800000, the bits of 1.0f.
	unsigned char bytes[] = {0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x80, 0x3F, 0xAB};
	CMemoryStream s(bytes, sizeof bytes);
	EXPECT_EQ(s.ReadShort(), -2);
	EXPECT_EQ(s.ReadInt(), 0x12345678);
	EXPECT_EQ(s.ReadFloat(), 1.0f);
	EXPECT_EQ(s.ReadUChar(), 0xAB);
	// Past the end, missing bytes read as zero.
	EXPECT_EQ(s.ReadInt(), 0);
}

TEST(MemoryStream, WritesWhatItReads)
{
	unsigned char buffer[11] = {};
	CMemoryStream w(buffer, sizeof buffer);
	// -300 is 0xFED4, so D4 is written first and FE second. This call uses the overload that takes
	// a pointer.
	short s = -300;
	w.WriteShort(&s);
	w.WriteInt(-123456789);
	w.WriteUChar(0x7F);
	w.WriteShort(static_cast<short>(0x8001));
	w.WriteShort(static_cast<short>(2));
	EXPECT_EQ(w.GetPosition(), 11u);
	EXPECT_EQ(buffer[0], 0xD4);
	EXPECT_EQ(buffer[1], 0xFE);

	// A second stream over the same array starts at position 0 and sees what the first one wrote
	// there.
	CMemoryStream r(buffer, sizeof buffer);
	EXPECT_EQ(r.ReadShort(), -300);
	EXPECT_EQ(r.ReadInt(), -123456789);
	EXPECT_EQ(r.ReadUChar(), 0x7F);
	EXPECT_EQ(r.ReadShort(), static_cast<short>(0x8001));
	EXPECT_EQ(r.ReadShort(), 2);
}

TEST(MemoryStream, ReadStopsAtTheEnd)
{
	unsigned char bytes[6] = {1, 2, 3, 4, 5, 6};
	CMemoryStream s(bytes, sizeof bytes);
	s.SetPosition(2);
	unsigned char out[8] = {};
	EXPECT_EQ(s.Read(out, 8), 4u);
	EXPECT_EQ(s.GetPosition(), 6u);
	EXPECT_EQ(out[0], 3);
	EXPECT_EQ(out[3], 6);
	// Only four bytes were left, so the rest of the destination keeps its zeros.
	EXPECT_EQ(out[4], 0);
	EXPECT_EQ(s.Read(out, 1), 0u);
}

TEST(MemoryStream, PositionsAndSeeks)
{
	unsigned char bytes[10] = {};
	const struct
	{
		unsigned long start;
		long offset;
		int origin;
		// From origins 1 and 2 the answer is the distance moved from the old position: 1 to 9
		// gives 8. Origin 0 rewinds first and counts from the start, so 7 to 4 answers 4, not -3.
		// A refused move answers 0.
		long answer;
		unsigned long position;
	} cases[] = {
	    {2, 3, 1, 3, 5},    // forward from the current position
	    {5, -4, 1, -4, 1},  // backward
	    {5, -6, 1, 0, 5},   // before the start: refused
	    {5, 5, 1, 0, 5},    // onto the end: refused
	    {7, 4, 0, 4, 4},    // from the start
	    {7, 10, 0, 0, 0},   // past the end from the start: left at the start
	    {1, -1, 2, 8, 9},   // the last byte, from the end
	    {1, -10, 2, -1, 0}, // the first byte, from the end
	    {1, 0, 2, 0, 1},    // the end itself is not a position
	    {1, -11, 2, 0, 1},  // before the start, from the end
	    {3, 1, 7, 0, 3},    // unknown origin
	};
	for (const auto& c : cases)
	{
		CMemoryStream s(bytes, sizeof bytes);
		s.SetPosition(c.start);
		EXPECT_EQ(s.Seek(c.offset, c.origin), c.answer) << c.start << " " << c.offset << " " << c.origin;
		EXPECT_EQ(s.GetPosition(), c.position) << c.start << " " << c.offset << " " << c.origin;
	}
	CMemoryStream s(bytes, sizeof bytes);
	s.SetPosition(4);
	EXPECT_EQ(s.SetPosition(10), 0);
	EXPECT_EQ(s.GetPosition(), 4u);
	// The overload with one argument takes an absolute position; going from 4 to 9 answers 5.
	EXPECT_EQ(s.Seek(9ul), 5);
}

TEST(MemoryStreamDeathTest, ContractsStopTheProgram)
{
	unsigned char bytes[4] = {};
	CMemoryStream s(bytes, sizeof bytes);
	// EXPECT_DEATH runs its statement in a child process, so the stream here is unharmed for the
	// next check. The second argument has to match the text printed as the program stops.
	EXPECT_DEATH(s.Read(nullptr, 1), "dst");
	unsigned char five[5] = {};
	EXPECT_DEATH(s.Write(five, 5), "mLength");
	CMemoryStream empty;
	EXPECT_DEATH(empty.Read(five, 1), "mpData");
}

TEST(FileStream, ReadsAWholeFileAndHandsItToAMemoryStream)
{
	qm_test::GameTestEnv env;
	// The explicit length keeps the zero bytes, which would otherwise end the literal.
	env.write("data/blob.bin", std::string("\x05\x00\x00\x00hello", 9));
	CFileStream file;
	ASSERT_TRUE(file.RequestRead("data/blob.bin"));
	EXPECT_EQ(file.GetLength(), 9u);
	CMemoryStream s;
	s.Attach(file);
	EXPECT_EQ(file.GetBuffer(), nullptr);
	EXPECT_EQ(file.GetLength(), 0u);
	EXPECT_EQ(s.ReadInt(), 5);
	char text[6] = {};
	EXPECT_EQ(s.Read(text, 5), 5u);
	EXPECT_STREQ(text, "hello");
}

TEST(FileStream, FailedReadsKeepOrRefuseAsTheyShould)
{
	qm_test::GameTestEnv env;
	env.write("data/one.bin", "abc");
	env.write("data/empty.bin", "");
	CFileStream file;
	ASSERT_TRUE(file.RequestRead("data/one.bin"));
	// A file that cannot be opened keeps the buffer read before.
	EXPECT_FALSE(file.RequestRead("data/missing.bin"));
	ASSERT_EQ(file.GetLength(), 3u);
	EXPECT_EQ(std::memcmp(file.GetBuffer(), "abc", 3), 0);
	// An empty file can be opened, but reading it still counts as a failure.
	EXPECT_FALSE(file.RequestRead("data/empty.bin"));
}

TEST(FileStream, WritesTruncatingAndReadsBack)
{
	qm_test::GameTestEnv env;
	char longer[] = "0123456789";
	char shorter[] = "abcd";
	CFileStream file;
	ASSERT_TRUE(file.RequestWrite("save.bin", longer, 10));
	ASSERT_TRUE(file.RequestWrite("save.bin", shorter, 4));
	ASSERT_TRUE(file.RequestRead("save.bin"));
	// A length of 4 shows that the second write cut the old ten bytes away and did not just
	// overwrite their beginning.
	ASSERT_EQ(file.GetLength(), 4u);
	EXPECT_EQ(std::memcmp(file.GetBuffer(), "abcd", 4), 0);
	EXPECT_FALSE(file.RequestWrite("no/such/folder/save.bin", shorter, 4));
}
