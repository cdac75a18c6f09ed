// The celpack manifest reader and writer: what the manifest means, the bytes
// it becomes, and the manifests it refuses.
#include "CelpackManifest.h"
#include "CelpackAnimNames.h"
#include "CelpackWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace celpack;

namespace
{

// Runs a manifest through parser and writer. The writer needs image sizes, which the text does not
// give, so each image is set to 64x32 here and no image file is needed. A parse failure returns
// before out is touched.
bool Pack(const std::string& text, std::vector<uint8_t>& out, std::string& error)
{
	Bank bank;
	if (!CelpackManifest::Parse(text, "t.manifest", bank, error))
		return false;
	for (ImageEntry& i : bank.images)
	{
		i.width = 64;
		i.height = 32;
	}
	return CelpackWriter::Write(bank, "t.manifest", out, error);
}

// Copies instead of casting, since an offset in the byte vector need not be aligned for the type.
// The bytes are taken in the host's order, and at must leave four bytes to read.
int32_t Word(const std::vector<uint8_t>& b, size_t at)
{
	int32_t v;
	std::memcpy(&v, b.data() + at, 4);
	return v;
}

int16_t Half(const std::vector<uint8_t>& b, size_t at)
{
	int16_t v;
	std::memcpy(&v, b.data() + at, 2);
	return v;
}

float Real(const std::vector<uint8_t>& b, size_t at)
{
	float v;
	std::memcpy(&v, b.data() + at, 4);
	return v;
}

// Reads UTF-16 code units, low byte first, up to a zero unit or the end of the data: the bytes
// 0x42 0x30 give U+3042.
std::u16string TextAt(const std::vector<uint8_t>& b, int32_t at)
{
	std::u16string s;
	for (size_t p = at; p + 1 < b.size(); p += 2)
	{
		char16_t c = static_cast<char16_t>(b[p] | b[p + 1] << 8);
		if (!c)
			break;
		s.push_back(c);
	}
	return s;
}

// Mixes the ways to refer to things: module body gives its image as index 1, whole uses inner
// before it is declared, and the second show gives its frame as index 1. The numbers expected in
// the layout test follow from this text.
const char* kBank = R"(# two images, a nested frame and an animation
design 480 320
image a.png
image sub/b.png
module head a.png 16 8 16 8 "head"
module body 1 0 0 32 16 size 64 32
frame whole "W" bounds -1 -2 3 4
  piece head 0 0 flipx
  subframe inner 10 20 rot90
  rect 0 0 5 6
  rect 1 1 2 2
frame inner "\u00e9\"q"
  piece body -4 -6
anim walk "walk"
  show whole 4 offset 3 -5 flipy
  show 1 0
)";

// Reads the header as 32-bit words and follows its offsets to each table. The word at 60 is the
// text's offset and the last of the header, so the module table at 64 follows it at once.
TEST(CelpackWriter, LaysOutHeaderTablesAndText)
{
	std::vector<uint8_t> b;
	std::string error;
	ASSERT_TRUE(Pack(kBank, b, error)) << error;

	const int32_t descLen = Word(b, 0), descOffset = Word(b, 60);
	EXPECT_EQ(descOffset + descLen, static_cast<int32_t>(b.size())) << "the text ends the file";
	EXPECT_EQ(Word(b, 4), 2);  // images
	EXPECT_EQ(Word(b, 8), 2);  // modules
	EXPECT_EQ(Word(b, 16), 2); // frames
	EXPECT_EQ(Word(b, 24), 1); // animations
	EXPECT_EQ(Word(b, 36), 64);
	EXPECT_EQ(TextAt(b, descOffset), u"a.png;sub/b.png;");

	// Module 0: image 0, texture coordinates from the 64x32 image, design size, DIM prefix.
	const int32_t mod = Word(b, 36);
	EXPECT_EQ(Word(b, mod + 4), 0);
	// Left is 16/64 = 0.25 and right (16 + 16)/64 = 0.5; top and bottom are 8/32 and 16/32. As the
	// manifest gives this module no size, its design size is the source's 16x8.
	EXPECT_FLOAT_EQ(Real(b, mod + 8), 16.f / 64);
	EXPECT_FLOAT_EQ(Real(b, mod + 12), 8.f / 32);
	EXPECT_FLOAT_EQ(Real(b, mod + 16), 32.f / 64);
	EXPECT_FLOAT_EQ(Real(b, mod + 20), 16.f / 32);
	EXPECT_EQ(Half(b, mod + 24), 16);
	EXPECT_EQ(Half(b, mod + 26), 8);
	EXPECT_EQ(TextAt(b, Word(b, mod + 28)), u"DIM_480_320 head");
	// Module 1 keeps its own design size.
	EXPECT_EQ(Word(b, mod + 32 + 4), 1);
	// A module record is 32 bytes. The manifest's size 64 32 wins over the 32x16 taken from the
	// image.
	EXPECT_EQ(Half(b, mod + 32 + 24), 64);
	EXPECT_EQ(Half(b, mod + 32 + 26), 32);

	// Frame 0: two pieces, two rectangles, given bounds (left, right, top, bottom).
	const int32_t fr = Word(b, 44);
	// The manifest gives bounds as left, top, right, bottom, so its -1 -2 3 4 is stored as -1, 3,
	// -2, 4.
	EXPECT_EQ(Half(b, fr), 2);
	EXPECT_EQ(Half(b, fr + 2), 2);
	EXPECT_EQ(Word(b, fr + 4), -1);
	EXPECT_EQ(Word(b, fr + 8), 3);
	EXPECT_EQ(Word(b, fr + 12), -2);
	EXPECT_EQ(Word(b, fr + 16), 4);
	EXPECT_EQ(TextAt(b, Word(b, fr + 24)), u"W");
	// Frame 1: bounds computed from its piece (module 1 at its design size).
	EXPECT_EQ(Word(b, fr + 28 + 4), -4);
	// -4 + 64 = 60 and, for the bottom, -6 + 32 = 26; the source size of 32x16 would give 28 and
	// 10.
	EXPECT_EQ(Word(b, fr + 28 + 8), 60);
	EXPECT_EQ(Word(b, fr + 28 + 12), -6);
	EXPECT_EQ(Word(b, fr + 28 + 16), 26);
	// Frame 0 takes entries 0 and 1 of the shared table.
	EXPECT_EQ(Half(b, fr + 28 + 20), 2); // first frame module
	EXPECT_EQ(TextAt(b, Word(b, fr + 28 + 24)), std::u16string(u"\u00e9\"q"));

	// Frame modules: flags byte 7; the nested frame carries 0x10.
	const int32_t fm = Word(b, 48);
	EXPECT_EQ(b[fm + 7], 0x01);
	EXPECT_EQ(Half(b, fm + 8), 1);
	EXPECT_EQ(Half(b, fm + 8 + 2), 10);
	EXPECT_EQ(Half(b, fm + 8 + 4), 20);
	// 0x10 for the nested frame plus 0x04 for rot90. Entries are 8 bytes long.
	EXPECT_EQ(b[fm + 8 + 7], 0x14);

	// Rectangles: left, top, right, bottom.
	const int32_t rc = Word(b, 40);
	EXPECT_EQ(Word(b, rc + 8), 5);
	EXPECT_EQ(Word(b, rc + 12), 6);

	// Animation and its frames.
	const int32_t an = Word(b, 52), af = Word(b, 56);
	EXPECT_EQ(Half(b, an), 2);
	EXPECT_EQ(Half(b, an + 2), 0);
	EXPECT_EQ(TextAt(b, Word(b, an + 8)), u"walk");
	// Each step is 12 bytes: frame, time and the x and y offsets as 16-bit values, then a 32-bit
	// flags word.
	EXPECT_EQ(Half(b, af), 0);
	EXPECT_EQ(Half(b, af + 2), 4);
	EXPECT_EQ(Half(b, af + 4), 3);
	EXPECT_EQ(Half(b, af + 6), -5);
	EXPECT_EQ(Word(b, af + 8), 0x02);
	EXPECT_EQ(Half(b, af + 12), 1);
	EXPECT_EQ(Half(b, af + 14), 0);
}

TEST(CelpackWriter, SameManifestGivesSameBytesAndSharesEqualTexts)
{
	std::vector<uint8_t> first, second;
	std::string error;
	// The module and frame f share a description, while frame g has none and must still get an
	// offset that reads as empty text.
	const char* text = "image a.png\nmodule m a.png 0 0 4 4 \"x\"\nframe f \"x\"\n piece m 0 0\nframe g\n";
	ASSERT_TRUE(Pack(text, first, error)) << error;
	ASSERT_TRUE(Pack(text, second, error)) << error;
	EXPECT_EQ(first, second);
	const int32_t mod = Word(first, 36), fr = Word(first, 44);
	EXPECT_EQ(Word(first, mod + 28), Word(first, fr + 24)) << "one copy of \"x\"";
	EXPECT_EQ(TextAt(first, Word(first, fr + 28 + 24)), u"")
	    << "an empty description is a 0-terminated string";
}

TEST(CelpackWriter, NoDesignLineLeavesModuleZeroAsWritten)
{
	std::vector<uint8_t> b;
	std::string error;
	ASSERT_TRUE(Pack("image a.png\nmodule m 0 0 0 4 4 \"plain\"\n", b, error)) << error;
	EXPECT_EQ(TextAt(b, Word(b, Word(b, 36) + 28)), u"plain");
	EXPECT_EQ(Word(b, 16), 0);
}

TEST(CelpackManifest, RefusesBadManifestsNamingTheLine)
{
	// The time 70000 is refused although no frame is called m, so the range error comes before the
	// name lookup. A name made of digits is refused because a reference such as 12 is read as an
	// index.
	const struct
	{
		const char* text;
		// Matched as a part of the error, so a case without a line number leaves the line open, as
		// for two frames that contain each other.
		const char* message;
	} cases[] = {
	    {"image a.png\nmodule m b.png 0 0 4 4\n", "t.manifest:2: unknown image 'b.png'"},
	    {"image a.png\nmodule m 1 0 0 4 4\n", "t.manifest:2: image index 1 is out of range"},
	    {"image a.png\nmodule m 0 0 0 4 4\nframe f\n  piece n 0 0\n", "t.manifest:4: unknown module 'n'"},
	    {"image a.png\nmodule m 0 0 0 4 4\nframe f\n  piece 3 0 0\n",
	     "t.manifest:4: module index 3 is out of range"},
	    {"image a.png\nmodule m 0 0 0 4 4\nanim a\n  show 0 4\n",
	     "t.manifest:4: frame index 0 is out of range"},
	    {"image a.png\nmodule m 0 0 0 4 4\nframe f\n  subframe g 0 0\nframe g\n  subframe f 1 1\n",
	     "contains itself"},
	    {"image a.png\nmodule m 0 0 0 4 4\nframe f\n  subframe f 0 0\n",
	     "t.manifest:3: frame 'f' contains itself"},
	    {"image a.png\n", "needs at least one module"},
	    {"image a.png\nmodule m 0 0 0 0 4\n", "t.manifest:2: width 0 is outside 1 to 32767"},
	    {"image a.png\nmodule m 0 0 0 x 4\n", "t.manifest:2: width must be a whole number, not 'x'"},
	    {"image a.png\nmodule m 0 0 0 4 4\nmodule m 0 0 0 4 4\n", "t.manifest:3: 'm' is declared twice"},
	    {"image a.png\nmodule 12 0 0 0 4 4\n", "t.manifest:2: name '12' is a number"},
	    {"image a.png\nmodule m 0 0 0 4 4 \"a\" \"b\"\n", "t.manifest:2: module has two descriptions"},
	    {"image a.png\nmodule m 0 0 0 4 4\nframe f \"a\" \"b\"\n",
	     "t.manifest:3: frame has two descriptions"},
	    {"piece m 0 0\n", "t.manifest:1: 'piece' belongs under a 'frame'"},
	    {"image a.png\nmodule m 0 0 0 4 4\nframe f\n  piece m 0 0 mirror\n",
	     "t.manifest:4: unknown flag 'mirror'"},
	    {"image a.png\nmodule m 0 0 0 4 4\nframe f \"open\n", "t.manifest:3: unterminated string"},
	    {"image a.png\nsprite x\n", "t.manifest:2: unknown keyword 'sprite'"},
	    {"image a;b.png\n", "t.manifest:1: image name"},
	    {"image a.png\nimage a.png\n", "t.manifest:2: image 'a.png' is declared twice"},
	    {"design 480 320\ndesign 480 320\n", "t.manifest:2: design size given twice"},
	    {"image a.png\nmodule m 0 0 0 4 4\nanim a\n  show m 70000\n", "t.manifest:4: time 70000 is outside"},
	};
	for (const auto& c : cases)
	{
		Bank bank;
		std::string error;
		EXPECT_FALSE(CelpackManifest::Parse(c.text, "t.manifest", bank, error)) << c.text;
		EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
	}
}

TEST(CelpackWriter, RefusesModulesOutsideTheirImageAndADimDescriptionWithoutDesign)
{
	std::vector<uint8_t> b;
	std::string error;
	// 60 + 8 = 68 passes the image's width of 64. The check needs the size that Pack fills in
	// after parsing.
	EXPECT_FALSE(Pack("image a.png\nmodule m 0 60 0 8 4\n", b, error));
	EXPECT_NE(error.find("t.manifest:2: module 'm' reaches outside image 'a.png' (64x32)"), std::string::npos)
	    << error;
	EXPECT_FALSE(Pack("image a.png\nmodule m 0 0 0 8 4 \"DIM_1_2\"\n", b, error));
	EXPECT_NE(error.find("t.manifest:2:"), std::string::npos) << error;
}

TEST(CelpackManifest, ReadsStringsCommentsAndForwardReferences)
{
	Bank bank;
	std::string error;
	// The escapes are doubled for C++: four backslashes here are two in the manifest and one in
	// the description. A # inside quotes is text, CRLF ends a line as LF does, and the anim shows
	// a frame declared below it.
	ASSERT_TRUE(CelpackManifest::Parse("image \"a b.png\"  # spaces need quotes\r\n"
	                                   "module - 0 0 0 4 4 \"#not a comment\\\\\"\n"
	                                   "anim run\n\tshow later 2 rot90 offset -1 2\n"
	                                   "frame later \"\\u3042\"\n",
	                                   "t.manifest", bank, error))
	    << error;
	EXPECT_EQ(bank.images[0].name, "a b.png");
	EXPECT_EQ(bank.modules[0].description, u"#not a comment\\");
	ASSERT_EQ(bank.anims[0].steps.size(), 1u);
	EXPECT_EQ(bank.anims[0].steps[0].frame, 0);
	EXPECT_EQ(bank.anims[0].steps[0].flags, 0x04);
	EXPECT_EQ(bank.anims[0].steps[0].dx, -1);
	EXPECT_EQ(bank.frames[0].description, u"\u3042");
}

} // namespace

TEST(CelpackAnimNames, NamedAnimsKeepTheirIndicesAndBadNamesAreRefused)
{
	const std::string base = "image a.png\nmodule m 0 0 0 4 4\nframe f\n  piece m 0 0\n";
	Bank bank;
	std::string error;
	ASSERT_TRUE(
	    CelpackManifest::Parse(base + "anim walk\nanim -\nanim run_2 \"run\"\n", "t.manifest", bank, error))
	    << error;
	std::vector<toolfiles::NamedId> ids;
	ASSERT_TRUE(CelpackAnimNames::Collect(bank, "t.manifest", ids, error)) << error;
	// The anim written as - is left out but still counts, so run_2 gets index 2 and the ids match
	// the positions in the bank.
	ASSERT_EQ(ids.size(), 2u);
	EXPECT_EQ(ids[0].name, "walk");
	EXPECT_EQ(ids[0].id, 0);
	EXPECT_EQ(ids[1].name, "run_2");
	EXPECT_EQ(ids[1].id, 2);

	// Names the manifest takes but a header cannot declare.
	for (const char* name : {"run-fast", "class", "_x"})
	{
		Bank other;
		ASSERT_TRUE(
		    CelpackManifest::Parse(base + "anim ok\nanim " + name + "\n", "t.manifest", other, error));
		EXPECT_FALSE(CelpackAnimNames::Collect(other, "t.manifest", ids, error)) << name;
		EXPECT_EQ(error, std::string("t.manifest:6: anim name '") + name +
		                     "' is not a usable C name for the header");
		// On the first pass ids still holds the two names collected above, so this shows that a
		// failure clears the list.
		EXPECT_TRUE(ids.empty());
	}
}
