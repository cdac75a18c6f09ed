// Tests of the font bank baker: the description format, the characters taken from the
// string sources, frame order with pinned frames, and the baked pixels.
#include "Atlas.h"
#include "BankLayout.h"
#include "FontDescription.h"
#include "GlyphBaker.h"
#include "GuiFontXml.h"
#include "TextChars.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace fontbank;

namespace
{

const char* kMinimal = "image f.png\nface F.ttf\nsize 20\n";

// Uses EXPECT_TRUE because the ASSERT macros return without a value, which a function returning a
// description cannot do.
FontDescription minimalDescription(const std::string& extra)
{
	const DescriptionResult r = parseDescription(std::string(kMinimal) + extra);
	EXPECT_TRUE(r.ok) << r.error;
	return r.description;
}

} // namespace

// Covers the places where one sign has two meanings: a # starts a comment outside quotes but is a
// plain character inside them, and a quote needs a backslash to be pinned.
TEST(FontDescriptionTest, ReadsStatementsCommentsAndColours)
{
	const DescriptionResult r =
	    parseDescription("# a font\nimage f.png   # the atlas\nface A.ttf\nface B.ttf\nsize 30\n"
	                     "outline 2\nfill #ff8000\nink #000010\nchars \"b#a\"\nchars range 41 43\n"
	                     "pin 5 \"\\\"\"\n");
	ASSERT_TRUE(r.ok) << r.error;
	EXPECT_EQ(r.description.image, "f.png");
	EXPECT_EQ(r.description.faces, (std::vector<std::string>{"A.ttf", "B.ttf"}));
	EXPECT_EQ(r.description.size, 30);
	// A colour is written without alpha and comes back opaque: #ff8000 gives 0xFFFF8000.
	EXPECT_EQ(r.description.fill, 0xFFFF8000u);
	EXPECT_EQ(r.description.ink, 0xFF000010u);
	// Quoted characters keep the order they are written in. The range bounds are hexadecimal and
	// inclusive, so 41 43 adds A, B and C.
	EXPECT_EQ(r.description.chars, (std::vector<char32_t>{U'b', U'#', U'a', U'A', U'B', U'C'}));
	EXPECT_EQ(r.description.pinned.at(5), U'"');
}

TEST(FontDescriptionTest, RejectsBrokenLinesWithTheirNumber)
{
	// Each expected text is only the start of the message, with the line number first. A statement
	// that is missing altogether is reported at the last line, as the case without a size shows.
	const struct
	{
		const char* text;
		const char* error;
	} cases[] = {
	    {"image f.png\nface F.ttf\nsize 0\n", "3: 'size'"},
	    {"image f.png\nbogus 1\n", "2: unknown statement"},
	    {"image a/b.png\n", "1: 'image'"},
	    {"image f.png\nface F.ttf\nsize 20\nfill red\n", "4: 'fill'"},
	    {"image f.png\nchars \"abc\n", "2: unterminated"},
	    {"image f.png\nchars range 50 40\n", "2: 'chars range'"},
	    {"image f.png\npin 3 \"ab\"\n", "2: 'pin'"},
	    {"image f.png\npin 3 \"a\"\npin 4 \"a\"\n", "3: frame or character pinned twice"},
	    {"image f.png\nchars \"\xC3\"\n", "2: 'chars' text"},
	    {"image f.png\nface F.ttf\n", "2: missing 'size'"},
	    {"image f.png\nembolden 9\n", "2: 'embolden'"},
	};
	for (const auto& c : cases)
	{
		const DescriptionResult r = parseDescription(c.text);
		EXPECT_FALSE(r.ok) << c.text;
		// Searching backwards from position 0 can match only at the start, so this tests for a
		// prefix.
		EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.text << " gave " << r.error;
	}
}

TEST(TextCharsTest, CollectsTextCharactersWithTheirFirstLine)
{
	TextChars chars;
	std::string error;
	// The source has four lines: a comment, an entry, an empty line and another entry. The ids 1
	// and 2 stand before the tab and must not be collected.
	ASSERT_TRUE(chars.AddSource("en.txt", "# comment ü\n1\tab\\n\n\n2\tbé\\\\\n", error)) << error;
	std::u32string got;
	// The map is sorted by code point, so the expected characters stand in that order and not in
	// the order of the text.
	for (const auto& [c, origin] : chars.Chars())
		got += c;
	// Escapes \n stay out, the escaped backslash counts, comments do not.
	EXPECT_EQ(got, (std::u32string{U'\\', U'a', U'b', U'\u00E9'}));
	EXPECT_EQ(chars.Chars().at(U'b').line, 2);
	EXPECT_EQ(chars.Chars().at(U'\u00E9').line, 4);
	EXPECT_EQ(chars.Chars().at(U'\u00E9').file, "en.txt");

	// The byte E9 announces a longer UTF-8 sequence, and the space after it breaks that sequence.
	EXPECT_FALSE(chars.AddSource("fr.txt", "1\tok\n2\tbad \xE9 byte\n", error));
	EXPECT_EQ(error, "fr.txt:2: text is not valid UTF-8");
}

TEST(TextCharsTest, PlainLinesCountWholeLinesTabsIncluded)
{
	TextChars chars;
	std::string error;
	ASSERT_TRUE(chars.AddLines("ja.txt", "# 日 comment\nA\tB\n\n\xE6\x97\xA5\n", error)) << error;
	std::u32string got;
	for (const auto& [c, origin] : chars.Chars())
		got += c;
	// The tab is a control character; the whole line counts, not what follows a tab.
	EXPECT_EQ(got, (std::u32string{U'A', U'B', U'\u65E5'}));
	EXPECT_EQ(chars.Chars().at(U'\u65E5').line, 4);
	EXPECT_FALSE(chars.AddLines("ja.txt", "ok\n\xE9\n", error));
	EXPECT_EQ(error, "ja.txt:2: text is not valid UTF-8");
}

// Googletest builds a new fixture for each test, so no faces carry over. Open has to succeed
// before the other helpers are used, since both work with the opened baker.
class BakedFontTest : public ::testing::Test
{
protected:
	// The font path goes straight to the baker, so the face named in the minimal description is
	// not looked up. The result is returned so that a test can stop with ASSERT_TRUE.
	bool Open(const FontDescription& description)
	{
		std::string error;
		const bool ok = baker.Open(description, {FONTBANK_DEJAVU}, error);
		EXPECT_TRUE(ok) << error;
		return ok;
	}
	// The description's frame order with no text sources; false (a failure) when refused.
	bool OrderWithoutTexts(const FontDescription& description, std::vector<char32_t>& order)
	{
		TextChars none;
		std::string error;
		const bool ok = frameOrder(description, none, baker, "f.font", "f", order, error);
		EXPECT_TRUE(ok) << error;
		return ok;
	}
	// The glyphs of the order's characters (fillers have none); false (a failure) when one fails.
	bool BakeOrder(const std::vector<char32_t>& order, std::vector<GlyphImage>& glyphs)
	{
		std::string error;
		// The glyphs come out without gaps, as the atlas and the writers expect: an order of a, 0,
		// b gives two.
		for (char32_t c : order)
			if (c)
			{
				glyphs.emplace_back();
				if (!baker.Bake(c, glyphs.back(), error))
				{
					ADD_FAILURE() << error;
					return false;
				}
			}
		return true;
	}
	GlyphBaker baker;
};

TEST_F(BakedFontTest, PinnedFramesSitAtTheirIndexAndFillersKeepThemThere)
{
	// The quote is both listed and pinned and must appear once, at frame 1. The apostrophe is
	// pinned without being listed and still gets frame 5, which leaves frames 3 and 4 to fillers.
	FontDescription description = minimalDescription("chars \"ab\\\"\"\npin 1 \"\\\"\"\npin 5 \"'\"\n");
	ASSERT_TRUE(Open(description));
	std::vector<char32_t> order;
	ASSERT_TRUE(OrderWithoutTexts(description, order));
	EXPECT_EQ(order, (std::vector<char32_t>{U'a', U'"', U'b', 0, 0, U'\''}));
}

TEST_F(BakedFontTest, TextCharacterWithoutGlyphNamesTheSourceLine)
{
	FontDescription description = minimalDescription("chars ascii\nchars texts\n");
	ASSERT_TRUE(Open(description));
	TextChars texts;
	std::string error;
	ASSERT_TRUE(texts.AddSource("jp.txt", "1\tok\n7\t\xE6\x97\xA5\n", error));
	std::vector<char32_t> order;
	EXPECT_FALSE(frameOrder(description, texts, baker, "f.font", "f", order, error));
	EXPECT_EQ(error, "jp.txt:2: character U+65E5 '\xE6\x97\xA5' has no glyph in the faces of f");

	// Without "chars texts" the sources are not the bank's business.
	description.coverTexts = false;
	EXPECT_TRUE(frameOrder(description, texts, baker, "f.font", "f", order, error)) << error;
	// The printable ASCII characters run from 0x20 to 0x7E, which makes 95.
	EXPECT_EQ(order.size(), 95u);
}

TEST_F(BakedFontTest, GlyphsShareOneLineHeightAndPaintFillOverInk)
{
	// Pure white and pure black make the solid pixels easy to tell from the blended edges.
	FontDescription description = minimalDescription("outline 2\nfill #ffffff\nink #000000\n");
	ASSERT_TRUE(Open(description));
	GlyphImage dot, wide, space;
	std::string error;
	ASSERT_TRUE(baker.Bake(U'.', dot, error));
	ASSERT_TRUE(baker.Bake(U'W', wide, error));
	ASSERT_TRUE(baker.Bake(U' ', space, error));
	EXPECT_EQ(dot.height, baker.LineHeight());
	EXPECT_EQ(wide.height, baker.LineHeight());
	EXPECT_GT(wide.advance, dot.advance);
	// The outline is added on both sides even of an empty glyph, so a space must be wider than
	// those 4 pixels by its own advance.
	EXPECT_GT(space.advance, 2 * description.outline);
	EXPECT_GE(wide.width, wide.advance - 1);
	bool white = false, black = false;
	for (std::uint32_t px : wide.rgba)
	{
		// Full fill coverage gives opaque white whatever ink lies below; full ink coverage without
		// fill gives opaque black.
		white |= px == 0xFFFFFFFFu;
		black |= px == 0xFF000000u;
	}
	EXPECT_TRUE(white && black) << "solid fill and solid ink both expected";
	for (std::uint32_t px : space.rgba)
		EXPECT_EQ(px >> 24, 0u);
}

TEST_F(BakedFontTest, EmboldenThickensTheLightFacesOnly)
{
	// The inked pixels of 'l' (a lone upright stroke) and its advance.
	const auto bake = [](const std::string& face, int embolden, int& advance)
	{
		FontDescription description = minimalDescription("");
		description.embolden = embolden;
		// A baker of its own hides the fixture's, because Open appends to the list of faces and
		// the first face with the character would win on later calls.
		GlyphBaker baker;
		std::string error;
		GlyphImage glyph;
		EXPECT_TRUE(baker.Open(description, {face}, error)) << error;
		EXPECT_TRUE(baker.Bake(U'l', glyph, error)) << error;
		advance = glyph.advance;
		int inked = 0;
		// Sums alpha instead of counting pixels, so soft edges weigh by their coverage: alphas of
		// 128, 128 and 255 give 511.
		for (std::uint32_t px : glyph.rgba)
			inked += int(px >> 24);
		return inked;
	};
	// Drops the five characters of "-Bold" from the path, so the regular face must lie beside the
	// bold one under the remaining name.
	const std::string light =
	    std::string(FONTBANK_DEJAVU).replace(std::string(FONTBANK_DEJAVU).find("-Bold"), 5, "");
	int plainAdvance = 0, grownAdvance = 0;
	const int plain = bake(light, 0, plainAdvance), grown = bake(light, 2, grownAdvance);
	EXPECT_GT(grown, plain + plain / 4) << "the stroke is wider";
	// Bake adds the embolden pixels to the advance as well, so a thickened letter does not crowd
	// the next one.
	EXPECT_EQ(grownAdvance, plainAdvance + 2);
	int boldAdvance = 0, keptAdvance = 0;
	// The face carries the bold flag, so Bake skips the emboldening and the sums must match
	// exactly.
	EXPECT_EQ(bake(FONTBANK_DEJAVU, 2, keptAdvance), bake(FONTBANK_DEJAVU, 0, boldAdvance))
	    << "bold stays as drawn";
	EXPECT_EQ(keptAdvance, boldAdvance);
}

TEST_F(BakedFontTest, AtlasPlacesGlyphsApartAndWritesTheSameBytesTwice)
{
	FontDescription description = minimalDescription("outline 1\n");
	ASSERT_TRUE(Open(description));
	std::vector<GlyphImage> glyphs(40);
	std::string error;
	// Bakes the 40 characters from A to h, which brings in brackets and other signs between the
	// two alphabets.
	for (int i = 0; i < 40; ++i)
		ASSERT_TRUE(baker.Bake(static_cast<char32_t>(U'A' + i), glyphs[i], error));
	Atlas atlas(128);
	ASSERT_TRUE(atlas.Pack(glyphs));
	// A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
	EXPECT_EQ(atlas.Height() & (atlas.Height() - 1), 0);
	for (std::size_t i = 0; i < glyphs.size(); ++i)
	{
		const auto& a = atlas.Places()[i];
		EXPECT_LE(a.x + glyphs[i].width, atlas.Width());
		EXPECT_LE(a.y + glyphs[i].height, atlas.Height());
		for (std::size_t j = i + 1; j < glyphs.size(); ++j)
		{
			const auto& b = atlas.Places()[j];
			// Two boxes are apart when one ends at or before the start of the other on either
			// axis; touching edges are allowed.
			const bool apart = a.x + glyphs[i].width <= b.x || b.x + glyphs[j].width <= a.x ||
			                   a.y + glyphs[i].height <= b.y || b.y + glyphs[j].height <= a.y;
			EXPECT_TRUE(apart) << i << " overlaps " << j;
		}
	}
	const std::string p1 = testing::TempDir() + "fontbank_a.png", p2 = testing::TempDir() + "fontbank_b.png";
	ASSERT_TRUE(atlas.WritePng(glyphs, p1));
	ASSERT_TRUE(atlas.WritePng(glyphs, p2));
	auto slurp = [](const std::string& p)
	{
		std::ifstream in(p, std::ios::binary);
		std::ostringstream s;
		s << in.rdbuf();
		return s.str();
	};
	// Without this check two unreadable files would both give empty text and pass as equal.
	EXPECT_FALSE(slurp(p1).empty());
	EXPECT_EQ(slurp(p1), slurp(p2));
	std::remove(p1.c_str());
	std::remove(p2.c_str());

	// Glyphs of size 20 with a border do not all fit into 16 pixels, and Pack must refuse instead
	// of cutting them.
	Atlas narrow(16);
	EXPECT_FALSE(narrow.Pack(glyphs));
}

TEST_F(BakedFontTest, ManifestQuotesEveryCharacterAndPinsBounds)
{
	// The order becomes backslash, A, a filler and the pinned quote: four frames but three glyphs.
	FontDescription description = minimalDescription("chars \"\\\\A\"\npin 3 \"\\\"\"\n");
	ASSERT_TRUE(Open(description));
	std::vector<char32_t> order;
	ASSERT_TRUE(OrderWithoutTexts(description, order));
	std::vector<GlyphImage> glyphs;
	ASSERT_TRUE(BakeOrder(order, glyphs));
	Atlas atlas(256);
	ASSERT_TRUE(atlas.Pack(glyphs));
	const std::string m = manifestText("f.png", "f.font", order, glyphs, atlas);
	EXPECT_NE(m.find("frame - \"\\\\\" bounds 0 0 " + std::to_string(glyphs[0].advance)), std::string::npos)
	    << m;
	// The filler is still written as a frame, with an empty piece, so that the quote keeps index
	// 3.
	EXPECT_NE(m.find("frame -\n  piece 0 0 0\n"), std::string::npos) << m;
	EXPECT_NE(m.find("frame - \"\\\"\""), std::string::npos) << m;
	// The pinned quote is the fourth frame and uses the third module.
	const std::size_t quote = m.find("frame - \"\\\"\"");
	// The search starts at the quote's own frame, so a piece of an earlier frame cannot satisfy
	// it.
	EXPECT_NE(m.find("piece 2 ", quote), std::string::npos);
}

TEST_F(BakedFontTest, GuiFontXmlEscapesCharactersAndKeepsEachAdvance)
{
	// Six listed characters take frames 0 to 5 and the pin takes 7, so frame 6 is a filler and
	// seven glyphs are baked.
	FontDescription description = minimalDescription("chars \"&<\\\"jW\u00e9\"\npin 7 \"a\"\n");
	ASSERT_TRUE(Open(description));
	std::vector<char32_t> order;
	ASSERT_TRUE(OrderWithoutTexts(description, order));
	std::vector<GlyphImage> glyphs;
	ASSERT_TRUE(BakeOrder(order, glyphs));
	Atlas atlas(64);
	ASSERT_TRUE(atlas.Pack(glyphs));
	const std::u32string xml = guiFontXml("f.png", order, glyphs, atlas);
	EXPECT_NE(xml.find(U"<Texture index=\"0\" filename=\"f.png\""), std::u32string::npos);
	EXPECT_NE(xml.find(U"c=\"&amp;\""), std::u32string::npos);
	EXPECT_NE(xml.find(U"c=\"&lt;\""), std::u32string::npos);
	EXPECT_NE(xml.find(U"c=\"&quot;\""), std::u32string::npos);
	EXPECT_NE(xml.find(U"c=\"\u00e9\""), std::u32string::npos);
	// One element per glyph (fillers before the pin are left out), and each
	// one's u + box width + o is the glyph's advance, its box inside the atlas.
	std::size_t at = 0;
	for (std::size_t i = 0; i < glyphs.size(); ++i)
	{
		at = xml.find(U"<c c=", at);
		ASSERT_NE(at, std::u32string::npos) << i;
		const std::u32string element = xml.substr(at, xml.find(U"/>", at) - at);
		// Cutting each character to one byte may spoil the c attribute, but the numbers read below
		// are ASCII and survive it.
		std::string narrow(element.begin(), element.end());
		int x1, y1, x2, y2, u, o;
		const std::size_t r = narrow.find("r=\"");
		ASSERT_EQ(std::sscanf(narrow.c_str() + r, "r=\"%d, %d, %d, %d\" u=\"%d\" o=\"%d\"", &x1, &y1, &x2,
		                      &y2, &u, &o),
		          6)
		    << narrow;
		// u and o may be negative: -1 with a 12 pixel box and -1 still gives an advance of 10.
		EXPECT_EQ(u + (x2 - x1) + o, glyphs[i].advance) << narrow;
		EXPECT_EQ(y2 - y1, baker.LineHeight());
		EXPECT_LE(x2, atlas.Width());
		EXPECT_LE(y2, atlas.Height());
		// Steps past the start of this element, or the next search would find it again.
		++at;
	}
	// No element may be left over, which shows that the filler wrote none.
	EXPECT_EQ(xml.find(U"<c c=", at), std::u32string::npos);

	// UTF-32 LE with its mark: "é" is E9 00 00 00.
	const std::string bytes = utf32LittleEndian(U"<\u00e9");
	// The explicit length is needed because the bytes contain zeros: 4 for the mark and 4 for each
	// of the two characters.
	EXPECT_EQ(bytes, std::string("\xFF\xFE\0\0<\0\0\0\xE9\0\0\0", 12));
}
