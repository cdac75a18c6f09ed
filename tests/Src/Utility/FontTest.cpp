// Bitmap fonts over a small glyph bank: glyph lookup, sizes, line measuring,
// width wrapping, inline symbols, pages, and the font manager's choices.
#include "FontFixture.h"

#include "Common/LangMgr.h"
#include "Utility/Font.h"
#include "Utility/FontManager.h"

using fontfixture::FontTest;

namespace
{

// Checks a bitmap font against glyphs of known size, so the expected numbers can be worked out
// from the fixture's manifest. The base SetUp writes the first banks and pictures, then a Japanese
// bank is added and the tests borrow the FONT_M font from the manager, which the base TearDown
// deletes. Scale and gap stay set on that font between measurements.
struct FontsTest : FontTest
{
	void SetUp() override
	{
		FontTest::SetUp();
		// No picture is passed because the manifest names glyphs.png, which the base SetUp has
		// already written beside it.
		AddBank("data/2d/jpfont.celpack", fontfixture::kGlyphs, nullptr);
		font = FontManager::GetSingletonPtr()->GetFontEn(FONT_M);
		ASSERT_NE(font, nullptr);
	}
	Font* font = nullptr;
};

TEST_F(FontsTest, GlyphLookupFallsBackToTheQuestionMark)
{
	EXPECT_EQ(font->FontMap(L'A'), 2) << "a later frame for the same character wins";
	EXPECT_EQ(font->FontMap(L'B'), 3);
	EXPECT_EQ(font->FontMap(L'?'), 0);
	EXPECT_EQ(font->FontMap(L'Z'), 0);
	EXPECT_EQ(font->FontMap(static_cast<wchar_t>(0x1F600)), 0);
	EXPECT_EQ(font->FontMap(static_cast<wchar_t>(-2)), 0);
	// 0x141 is 0x41, the code of A, plus 0x100, so a lookup comparing only the low byte would
	// return frame 2.
	EXPECT_EQ(font->FontMap(static_cast<wchar_t>(0x141)), 0) << "same bucket as A, other character";

	Font noQuestion;
	AddBank("data/2d/nq.celpack",
	        "image g.png\nmodule m 0 0 0 5 5\nframe - \"x\"\n piece m 0 0\n"
	        "frame - \"y\"\n piece m 0 0\n",
	        "data/2d/g.png");
	ASSERT_TRUE(noQuestion.LoadFont("data/2d/nq.celpack"));
	EXPECT_EQ(noQuestion.FontMap(L'y'), 1);
	EXPECT_EQ(noQuestion.FontMap(L'q'), 0);
}

TEST_F(FontsTest, GlyphSizesUseTheFirstRectangleAndTheFontScale)
{
	// Heights under 40 are raised to 40, so Z, drawn as ?, gives 40 for 30 * 1.25 = 37.5. Above
	// that the fraction is dropped (62.5 to 62), while B's width of 12.5 becomes 13. W is measured
	// by its 12 x 35 rectangle.
	const struct
	{
		float scale;
		wchar_t c;
		int width, height;
	} cases[] = {
	    {1.f, L'A', 20, 40},   {1.f, L'B', 10, 50},   {1.f, L'W', 12, 40},
	    {1.25f, L'B', 13, 62}, {1.25f, L'W', 15, 43}, {1.25f, L'Z', 10, 40},
	};
	for (const auto& c : cases)
	{
		font->SetScale(c.scale);
		EXPECT_EQ(font->GetCharWidth(c.c), c.width) << c.scale << " " << static_cast<char>(c.c);
		EXPECT_EQ(font->GetCharHeight(c.c), c.height) << c.scale << " " << static_cast<char>(c.c);
	}
	font->SetGap(4);
	EXPECT_EQ(font->GetGap(), 5);
	EXPECT_EQ(font->GetDefaultCharHeight(), 30);
}

TEST_F(FontsTest, LinesWidthAndHeight)
{
	// The gap counts only between glyphs: 20 + 2 + 10 = 32. A line is 40 high unless something
	// taller raises it to that height plus 3. A%KAB is 20 + 24 + 10 = 54 wide; the unknown symbol
	// %KQ keeps the width of 24 but adds no height.
	const struct
	{
		const wchar_t* text;
		int gap;
		int width, height;
	} cases[] = {
	    {L"AB#CD", 0, 30, 53 + 40}, {L"AB#CD", 2, 32, 53 + 40}, {L"A|B", 0, 30, 53}, {L"A%KAB", 0, 54, 63},
	    {L"%KQ", 0, 24, 40},        {L"A%CxA", 0, 40, 40},      {L"#", 0, 0, 80},    {L"", 0, 0, 40},
	};
	for (const auto& c : cases)
	{
		font->SetGap(c.gap);
		int w = -1, h = -1;
		ASSERT_TRUE(font->GetLinesWidthHeight(c.text, &w, &h));
		EXPECT_EQ(w, c.width) << static_cast<const void*>(c.text) << " gap " << c.gap;
		EXPECT_EQ(h, c.height) << " gap " << c.gap;
	}
	int w, h;
	EXPECT_FALSE(font->GetLinesWidthHeight(nullptr, &w, &h));
}

TEST_F(FontsTest, WrappingBreaksAtSpacesBarsHashesAndBetweenKana)
{
	// The count includes the space, bar or hash broken at, but the width leaves it out: AA AA in
	// 50 takes 3 characters and measures 40. With no usable break the result is 1 and 0. Three
	// kana fit in 30, yet a following full stop may not start a line, so only 2 are taken.
	const struct
	{
		const wchar_t* text;
		int maxWidth;
		int count, lineWidth;
	} cases[] = {
	    {L"AA AA", 100, 5, 86},
	    {L"AA AA", 50, 3, 40},
	    {L"AA|AA", 50, 3, 40},
	    {L"AA#AA", 50, 3, 40},
	    {L"AAAA", 50, 1, 0},
	    {L"AAAA AA", 50, 1, 0},
	    {L"#AA", 0, 1, 0},
	    {L"A%KA A", 50, 5, 44},
	    // Kana (drawn here as the 8-wide "?") break between any two; never
	    // before the full stop or the long-vowel mark.
	    {L"\u30b5\u30b5\u30b5\u30b5\u30b5", 30, 3, 24},
	    {L"\u30b5\u30b5\u30b5\u3002\u30b5", 30, 2, 16},
	    {L"\u30b5\u30b5\u30b5\u30fc\u30b5", 30, 2, 16},
	    {L"\u30b5\u30b5\u30b5", 30, 3, 24},
	};
	for (const auto& c : cases)
	{
		int count = -1, rowHeight = -1, width = -1;
		const int length = static_cast<int>(std::wcslen(c.text));
		font->GetOneLineInWidth(c.text, length, c.maxWidth, &count, &rowHeight, &width);
		EXPECT_EQ(count, c.count) << c.maxWidth << " case " << (&c - cases);
		EXPECT_EQ(width, c.lineWidth) << c.maxWidth << " case " << (&c - cases);
	}
	int count, rowHeight, width;
	font->GetOneLineInWidth(L"AB", 2, 100, &count, &rowHeight, &width);
	EXPECT_EQ(rowHeight, 53) << "a taller glyph raises the row by its height + 3";
}

TEST_F(FontsTest, PagesStopWhenTheNextRowWouldNotFit)
{
	int count = -1;
	// The count is the number of characters this page took, here AA and its space, so a caller can
	// continue from there.
	font->DrawPage(L"AA AA AA", 0, 0, FONT_ALIGN_LEFT, 50, 100, &count);
	EXPECT_EQ(count, 3);
	font->DrawPage(L"AA AA AA", 0, 0, FONT_ALIGN_LEFT, 50, 0, &count);
	EXPECT_EQ(count, 0) << "the whole text was drawn";
	EXPECT_EQ(font->GetPageRow(L"AA AA AA", 50), 3);
	EXPECT_EQ(font->GetPageRow(L"", 50), 0);
	EXPECT_EQ(font->GetPageRow(nullptr, 50), 0);
	// Each row moves down by its own height (a taller glyph's row further) and the spacing.
	int rowA = 0, width = 0;
	font->GetOneLineInWidth(L"AA", 2, 100, &count, &rowA, &width);
	EXPECT_EQ(font->GetPageHeight(L"AA AA", 50), 2 * (rowA + 3));
	EXPECT_EQ(font->GetPageHeight(L"AA AB", 100), 53 + 3);
	EXPECT_EQ(font->GetPageHeight(L"", 50), 0);
	font->DrawText(L"AB#C%KA|", 10, 10, FONT_ALIGN_CENTER);
	const int colours[] = {0, 7, 99, -1};
	font->DrawText(L"ABAB", 10, 10, FONT_ALIGN_RIGHT, 3, colours, 4);
	EXPECT_EQ(font->GetFontColor(), 0xFFFFFFFFu);
	EXPECT_EQ(font->GetRenderFX().m_colors[2], 0xFFFFFFFFu) << "the line restores the font colour";
}

TEST_F(FontsTest, JapaneseSubstitutesTheMainFonts)
{
	FontManager* fm = FontManager::GetSingletonPtr();
	Font* en = fm->GetFontEn(FONT_M);
	// GetFont follows this global setting while GetFontEn ignores it; English is set again below.
	LangMgr::SetLangId(LangMgr::LANG_JA);
	Font* jp = fm->GetFont(FONT_M);
	ASSERT_NE(jp, nullptr);
	EXPECT_NE(jp, en);
	EXPECT_STREQ(jp->GetSprite()->GetSpriteName(), "data/2d/jpfont.celpack");
	EXPECT_EQ(fm->GetFontEn(FONT_M), en);
	EXPECT_STREQ(en->GetSprite()->GetSpriteName(), "data/2d/font_m.celpack");
	EXPECT_EQ(fm->GetFont(FONT_T), nullptr) << "font_t.celpack is missing";
	LangMgr::SetLangId(LangMgr::LANG_EN);
	EXPECT_EQ(fm->GetFont(FONT_M), en);
	EXPECT_EQ(fm->GetFont(FONT_SPACE_NUMBERS), nullptr);
	EXPECT_EQ(fm->GetFont(6), nullptr);
	EXPECT_EQ(fm->GetFont(-1), nullptr);
	EXPECT_FALSE(fm->LoadAllFonts());
}

} // namespace
