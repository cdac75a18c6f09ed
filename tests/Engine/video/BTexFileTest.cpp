/*
 * Builds small texture files in memory, some valid and some spoiled, and checks what the reader
 * makes of them. Images go through a fake file into read, or straight as bytes into parse. Good
 * ones must give the right level sizes, offsets and flags; refused ones must leave no data and no
 * levels behind. Level sizes are worked out by hand from the pixel format and the sides, so a
 * change in the reader's arithmetic shows up here.
 */
#include "BTexFixtures.h"
#include "MemoryFiles.h"
#include "RecordingLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zov;
using video::CBTexFile;

namespace
{
// A reportedSize makes the file claim a length other than that of its bytes. The read file is
// dropped before the caller looks at the result, so the texture must not depend on it afterwards.
bool readFixture(const test::BTexImage& fixture, CBTexFile& file, long reportedSize = -1)
{
	auto* read = new test::MemoryReadFile("tex.btex", test::buildBTex(fixture), reportedSize);
	const bool ok = file.read(read);
	read->drop();
	return ok;
}

std::vector<u32> levelSizes(const CBTexFile& file)
{
	std::vector<u32> sizes;
	for (u32 i = 0; i < file.getLevelCount(); ++i)
		sizes.push_back(file.getLevel(i).Size);
	return sizes;
}
} // namespace

// The mip-map count leaves out the base image, so 5 means 6 levels. At 4 bits a pixel, 32 x 32
// takes 512 bytes and 16 x 16 takes 128. From 8 x 8 down the size stays at 32, which is 2 x 2
// blocks of 8 bytes.
TEST(BTexFile, Pvrtc4WithAlphaHasSixLevelsOfTwoBlocksMinimum)
{
	test::BTexImage fixture;
	fixture.width = fixture.height = 32;
	fixture.mipMapCount = 5;
	fixture.flags = CBTexFile::EPF_PVRTC_4 | CBTexFile::ALPHA_FLAG;
	fixture.bitsPerPixel = 4;
	fixture.data.resize(512 + 128 + 4 * 32);
	for (std::size_t i = 0; i < fixture.data.size(); ++i)
		fixture.data[i] = static_cast<u8>(i);

	CBTexFile file;
	ASSERT_TRUE(readFixture(fixture, file));
	EXPECT_EQ(file.getWidth(), 32u);
	EXPECT_EQ(file.getHeight(), 32u);
	EXPECT_TRUE(file.hasAlpha());
	EXPECT_TRUE(file.isCompressed());
	EXPECT_EQ(levelSizes(file), (std::vector<u32>{512, 128, 32, 32, 32, 32}));
	EXPECT_EQ(file.getLevel(5).Width, 1u);
	// Levels lie back to back: 512 + 128 = 640.
	EXPECT_EQ(file.getLevel(2).Offset, 640u);
	// The fill pattern repeats every 256 bytes, so the byte at offset 512 is 0.
	EXPECT_EQ(file.getLevelData(1)[0], static_cast<u8>(512));
}

// Blocks of 8 x 4 pixels take 8 bytes each, so 16 x 16 is 2 * 4 blocks, or 64 bytes.
TEST(BTexFile, Pvrtc2LevelSizesComeFromTheBlockGrid)
{
	test::BTexImage fixture;
	fixture.width = fixture.height = 16;
	fixture.flags = CBTexFile::EPF_PVRTC_2;
	fixture.bitsPerPixel = 2;
	fixture.data.resize(64);
	CBTexFile file;
	ASSERT_TRUE(readFixture(fixture, file));
	EXPECT_FALSE(file.hasAlpha());
	EXPECT_EQ(levelSizes(file), (std::vector<u32>{64}));
	EXPECT_EQ(CBTexFile::getLevelSize(CBTexFile::EPF_PVRTC_2, 16, 16), 64u);
}

// Sides halve to 4 x 2, 2 x 1 and 1 x 1, never below 1, and rows have no padding: RGB_888 takes
// 24, 6 and 3 bytes. The header's bits per pixel stay the same for all formats here, so the sizes
// have to come from the format.
TEST(BTexFile, PlainFormatLevelsAndSpareBytesAfterThem)
{
	const struct
	{
		u32 format;
		u32 levels[3];
	} cases[] = {{CBTexFile::EPF_RGBA_8888, {32, 8, 4}}, {CBTexFile::EPF_RGB_888, {24, 6, 3}},
	             {CBTexFile::EPF_RGB_565, {16, 4, 2}},   {CBTexFile::EPF_ARGB_1555, {16, 4, 2}},
	             {CBTexFile::EPF_RGBA_4444, {16, 4, 2}}, {CBTexFile::EPF_RGBA_5551, {16, 4, 2}},
	             {CBTexFile::EPF_I_8, {8, 2, 1}},        {CBTexFile::EPF_AI_88, {16, 4, 2}}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.format);
		test::BTexImage fixture;
		fixture.width = 4;
		fixture.height = 2;
		fixture.mipMapCount = 2;
		fixture.flags = c.format;
		// Five bytes more than the levels need: spare data at the end is accepted.
		fixture.data.resize(c.levels[0] + c.levels[1] + c.levels[2] + 5);
		CBTexFile file;
		ASSERT_TRUE(readFixture(fixture, file));
		EXPECT_EQ(levelSizes(file), (std::vector<u32>{c.levels[0], c.levels[1], c.levels[2]}));
		EXPECT_FALSE(file.isCompressed());
	}
}

TEST(BTexFile, MalformedFilesAreRefusedWithAMessage)
{
	// A valid 4x4 RGBA8888 file, spoiled one way per case.
	const auto valid = []
	{
		// 4 * 4 pixels of 4 bytes fill the 64 bytes exactly, so one larger side or one more level
		// already runs past the data.
		test::BTexImage fixture;
		fixture.width = fixture.height = 4;
		fixture.data.resize(64);
		return fixture;
	};
	const struct
	{
		const char* what;
		std::function<void(test::BTexImage&)> spoil;
	} cases[] = {
	    {"eighth prefix byte not zero", [](test::BTexImage& s) { s.prefix = "BTEXpvrX"; }},
	    {"wrong magic", [](test::BTexImage& s) { s.prefix = std::string("BTEYpvr\0", 8); }},
	    {"header size 51", [](test::BTexImage& s) { s.headerSize = 51; }},
	    {"wrong tag", [](test::BTexImage& s) { s.tag = "PVR?"; }},
	    {"data size one short", [](test::BTexImage& s) { s.dataSizeError = -1; }},
	    {"data size one over", [](test::BTexImage& s) { s.dataSizeError = 1; }},
	    {"format 0x14", [](test::BTexImage& s) { s.flags = 0x14; }},
	    {"format 0x00", [](test::BTexImage& s) { s.flags = 0x00; }},
	    {"format 0x05", [](test::BTexImage& s) { s.flags = 0x05; }},
	    {"format 0x1A", [](test::BTexImage& s) { s.flags = 0x1A; }},
	    {"zero width", [](test::BTexImage& s) { s.width = 0; }},
	    {"zero height", [](test::BTexImage& s) { s.height = 0; }},
	    {"level 0 past the data", [](test::BTexImage& s) { s.width = 8; }},
	    {"mip-map past the data", [](test::BTexImage& s) { s.mipMapCount = 1; }},
	    {"more levels than down to 1x1",
	     [](test::BTexImage& s)
	     {
		     // The data is long enough for four levels, so only the count is wrong: 4x4, 2x2 and
		     // 1x1 are already the full chain.
		     s.mipMapCount = 3;
		     s.data.resize(64 + 16 + 4 + 4);
	     }},
	    {"mip-map count wraps", [](test::BTexImage& s) { s.mipMapCount = 0xFFFFFFFF; }},
	    // The header's bits per pixel must not shrink the levels below what the format reads.
	    {"small header bits per pixel",
	     [](test::BTexImage& s)
	     {
		     // At 8 bits a pixel 8 x 8 would need just the 64 bytes present, but RGBA8888 needs
		     // 256.
		     s.width = s.height = 8;
		     s.bitsPerPixel = 8;
	     }},
	    {"huge sides", [](test::BTexImage& s) { s.width = s.height = 0xFFFFFFFF; }},
	    // Sides past the PVRTC block grid: a decoder would read past the level's data.
	    {"PVRTC 2 height not whole blocks",
	     [](test::BTexImage& s)
	     {
		     // Ten rows are two and a half blocks of 4. Rounded down, the level would fit the 32
		     // bytes given, so the size alone does not reveal the missing block row.
		     s.flags = CBTexFile::EPF_PVRTC_2;
		     s.width = 8;
		     s.height = 10;
		     s.data.resize(32);
	     }},
	    {"PVRTC 4 width not whole blocks",
	     [](test::BTexImage& s)
	     {
		     // Nine pixels reach into a third 4-pixel block, while 32 bytes hold only 2 x 2
		     // blocks.
		     s.flags = CBTexFile::EPF_PVRTC_4;
		     s.width = 9;
		     s.height = 8;
		     s.data.resize(32);
	     }},
	    {"huge PVRTC sides",
	     [](test::BTexImage& s)
	     {
		     s.flags = CBTexFile::EPF_PVRTC_2;
		     // These sides are whole blocks, but their product is 2 to the 62nd, which becomes 0
		     // in 32 bits and would pass a size check done in that width.
		     s.width = s.height = 0x80000000;
	     }},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// A new logger for each case, set up before the read, so that a message from an earlier
		// case cannot satisfy the check.
		test::RecordingLogger logger;
		test::BTexImage fixture = valid();
		c.spoil(fixture);
		CBTexFile file;
		EXPECT_FALSE(readFixture(fixture, file));
		EXPECT_EQ(file.getData(), nullptr);
		EXPECT_EQ(file.getLevelCount(), 0u);
		EXPECT_TRUE(logger.contains("BTEX", ELL_ERROR));
	}
}

// Pixel data starts at byte 60. The lengths try an empty file, one byte less than the 8-byte
// prefix, the prefix alone and one byte less than the full header.
TEST(BTexFile, ShortFilesAndMisreportedSizesAreRefused)
{
	test::RecordingLogger logger;
	test::BTexImage fixture;
	fixture.data.resize(4);
	const std::string bytes = test::buildBTex(fixture);
	for (std::size_t len : {std::size_t(0), std::size_t(7), std::size_t(8), std::size_t(59)})
	{
		SCOPED_TRACE(len);
		auto* read = new test::MemoryReadFile("short.btex", bytes.substr(0, len));
		CBTexFile file;
		EXPECT_FALSE(file.read(read));
		read->drop();
	}
	// A file that claims more bytes than it has: the read comes up short.
	fixture.data.resize(4);
	fixture.dataSizeError = 100;
	CBTexFile file;
	// The claimed file size agrees with the header's enlarged data size, so comparing the two
	// finds nothing and the short read itself must be noticed.
	EXPECT_FALSE(readFixture(fixture, file, static_cast<long>(60 + 4 + 100)));
	EXPECT_FALSE(file.read(nullptr));

	CBTexFile fromMemory;
	EXPECT_FALSE(fromMemory.parse(nullptr, 0));
	fixture.dataSizeError = 0;
	const std::string good = test::buildBTex(fixture);
	EXPECT_TRUE(fromMemory.parse(reinterpret_cast<const u8*>(good.data()), good.size()));
	// The same object has just parsed good data. A failed parse must clear that too, or the caller
	// would go on using the old image.
	EXPECT_FALSE(fromMemory.parse(reinterpret_cast<const u8*>(good.data()), good.size() - 1));
	EXPECT_EQ(fromMemory.getData(), nullptr);
}
