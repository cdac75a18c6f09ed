/*
 * Pins small helper functions to exact values: easing curves, triangle geometry, an address syntax
 * check, digest comparison, trace prefixes and the catalog's file places. The file test sets the
 * cache variable and the bundle folder before it asks for a path, since the expected names are
 * built from them.
 */
#include "QPM_Lite/QPMFiles.h"
#include "QPM_Lite/QPMTrace.h"
#include "QPM_Lite/QPMUtils.h"

#include "ScopedTempDir.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

TEST(CatalogUtils, EasingCurves)
{
	struct Case
	{
		float got, want;
	};
	// The easing calls take time, duration, start and end, and hold the end values outside the
	// duration. parabolic at half time gives 75, as 1 - 0.5 * 0.5 = 0.75. blendDif(30, 0) gives
	// 10, a third of the gap, and stays within 100 either way: a gap of -600 gives -100.
	const Case cases[] = {
	    {lineal(0.5f, 1, 10, 20), 15}, {lineal(-1, 1, 10, 20), 10},    {lineal(3, 2, 10, 20), 20},
	    {parabolic(1, 2, 0, 100), 75}, {parabolic(2, 2, 0, 100), 100}, {parabolic(-5, 2, 7, 9), 7},
	    {blendDif(30, 0), 10},         {blendDif(400, 100), 100},      {blendDif(0, 600), -100},
	    {blendDif(NAN, 0), 100},
	};
	for (size_t i = 0; i < std::size(cases); ++i)
		EXPECT_FLOAT_EQ(cases[i].got, cases[i].want) << i;
}

TEST(CatalogUtils, TriangleTests)
{
	EXPECT_FLOAT_EQ(Triangle_Area(0, 0, 4, 0, 0, 3), 6);
	// A corner counts as inside, and so does (2, 1.5), the middle of the slanted side. (3, 3) is
	// beyond that side: 3/4 + 3/3 is more than 1.
	EXPECT_TRUE(pointInTriangle(0, 0, 0, 0, 4, 0, 0, 3));
	EXPECT_TRUE(pointInTriangle(2, 1.5f, 0, 0, 4, 0, 0, 3));
	EXPECT_FALSE(pointInTriangle(3, 3, 0, 0, 4, 0, 0, 3));
}

TEST(CatalogUtils, EmailCheck)
{
	// Quotes must enclose a whole dot-separated part: "a"."b" passes, "a"x and x"a" do not. The
	// domain needs an inner dot and may end in one.
	const std::pair<const char*, int> cases[] = {
	    {"a@b.c", 1},
	    {"a@b", 0},
	    {"a.@b.c", 0},
	    {"a@.b.c", 0},
	    {"a@b..c", 0},
	    {"\"a b\"@b.c", 1},
	    {"a b@b.c", 0},
	    {"a@b.c.", 1},
	    {"@b.c", 0},
	    {"abc", 0},
	    {"a@", 0},
	    {"\"a\\ b\"@b.c", 1},
	    {"\"ab@b.c", 0},
	    {"\"a\"x@b.c", 0},
	    {"x\"a\"@b.c", 0},
	    {"a(b)@c.d", 0},
	    {"\"a\".\"b\"@c.d", 1},
	    {"a@b\x7f.c", 0},
	};
	for (const auto& [address, valid] : cases)
		EXPECT_EQ(spc_email_isvalid(address), valid) << address;
}

TEST(CatalogUtils, Md5MatchesUpperCaseDigestsOnly)
{
	zov::test::ScopedTempDir tmp;
	const std::string root = tmp.path().string();
	const std::string empty = root + "/empty";
	std::ofstream(empty).close();
	EXPECT_TRUE(MD5Matches(empty, "D41D8CD98F00B204E9800998ECF8427E"));
	// Text after the 32 digits is ignored, but a digest cut short does not match.
	EXPECT_TRUE(MD5Matches(empty, "D41D8CD98F00B204E9800998ECF8427Etail"));
	EXPECT_FALSE(MD5Matches(empty, "d41d8cd98f00b204e9800998ecf8427e"));
	EXPECT_FALSE(MD5Matches(root + "/missing", "D41D8CD98F00B204E9800998ECF8427E"));
	EXPECT_FALSE(MD5Matches(empty, "D41D8CD9"));
}

TEST(CatalogUtils, TraceShowsOnlyItsLevels)
{
	EXPECT_EQ(traceLine(2, "x"), "");
	EXPECT_EQ(traceLine(4, "x"), "");
	EXPECT_EQ(traceLine(1, "x\n"), "[Debug 1]x\n");
	// The number shown is the level's bit position plus one: 16 is bit 4, so 5. Levels 2, 4 and 0
	// give an empty line.
	EXPECT_EQ(traceLine(16, "x"), "[Debug 5]x");
	EXPECT_EQ(traceLine(128, "x"), "[Debug 8]x");
	EXPECT_EQ(traceLine(0, "x"), "");
}

TEST(CatalogFiles, PlacesAndAtomicWrites)
{
	zov::test::ScopedTempDir tmp;
	const std::string root = tmp.path().string();
	setenv("QUILLMOTH_CACHE_DIR", root.c_str(), 1);
	QPMFiles::SetBundleFolder(root + "/bundle");
	EXPECT_EQ(QPMFiles::GetFileName("x", true), root + "/catalog/x");
	EXPECT_EQ(QPMFiles::GetFileName("/abs/x", true), "/abs/x");
	EXPECT_EQ(QPMFiles::PackFolder(), root + "/catalog/packs");

	const std::string cached = QPMFiles::GetFileName("both", true);
	ASSERT_TRUE(QPMFiles::WriteAtomic(cached, std::string("cache")));
	EXPECT_EQ(QPMFiles::Find("both"), cached);
	ASSERT_TRUE(QPMFiles::WriteAtomic(root + "/bundle/both", std::string("bundle")));
	EXPECT_EQ(QPMFiles::Find("both"), root + "/bundle/both") << "the bundle's file comes first";
	EXPECT_EQ(QPMFiles::Find("none"), "");

	ASSERT_TRUE(QPMFiles::WriteAtomic(cached, std::string("new")));
	std::vector<uint8_t> bytes;
	ASSERT_TRUE(QPMFiles::ReadWhole(cached, bytes));
	EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
	EXPECT_FALSE(QPMFiles::ReadWhole(cached, bytes, 2)) << "larger than allowed";
	// Only "both" was written to this folder, so a leftover temporary file would make the count 2.
	size_t files = 0;
	for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(root + "/catalog"))
		++files;
	EXPECT_EQ(files, 1u) << "no temporary file stays";

	// A write that cannot happen leaves the old file.
	std::filesystem::create_directory(root + "/catalog/dir");
	EXPECT_FALSE(QPMFiles::WriteAtomic(root + "/catalog/dir", std::string("x")));
	EXPECT_TRUE(std::filesystem::is_directory(root + "/catalog/dir"));
}
