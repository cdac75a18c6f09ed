// Breaking the catalog's texts into lines by measured widths: words move
// whole, Japanese breaks between characters but never before a closing mark,
// a word too long for a line is cut, line feeds hold, and no line is wider
// than asked.
#include "QPM_Lite/QPMTextWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every character 10 px wide.
int Measure(const std::wstring& line)
{
	return int(line.size()) * 10;
}
} // namespace

TEST(CatalogTextWrap, LinesBreakWhereTheTextAllowsAndFitTheirWidth)
{
	struct Case
	{
		std::wstring text;
		int width;
		std::vector<std::wstring> lines;
	};
	const Case cases[] = {
	    {L"Please try again later.", 90, {L"Please", L"try again", L"later."}},
	    {L"one two", 70, {L"one two"}},
	    // Spaces where a line breaks are dropped, not carried to the next line.
	    {L"aa   bb", 30, {L"aa", L"bb"}},
	    {L"  lead", 100, {L"lead"}},
	    // Japanese breaks between any two characters; "。" stays with the one before it.
	    {L"ストアを開けません。", 40, {L"ストアを", L"開けませ", L"ん。"}},
	    {L"後でもう一度お試しください。", 70, {L"後でもう一度お", L"試しください。"}},
	    // A word too long for the line is cut between its characters.
	    {L"https://example.org/a", 80, {L"https://", L"example.", L"org/a"}},
	    {L"Link: abcdefghij", 40, {L"Link", L": ab", L"cdef", L"ghij"}},
	    {L"first\nsecond line\r\nthird", 110, {L"first", L"second line", L"third"}},
	    {L"a\n\nb\n", 100, {L"a", L"", L"b"}},
	    {L"", 100, {}},
	};
	for (const Case& c : cases)
	{
		const std::vector<std::wstring> lines = QPMWrapText(c.text, c.width, Measure);
		EXPECT_EQ(lines, c.lines) << std::string(c.text.begin(), c.text.end());
		for (const std::wstring& line : lines)
			EXPECT_LE(Measure(line), c.width);
	}
}

TEST(CatalogTextWrap, ANarrowerWidthThanOneCharacterStillEndsWithEveryCharacterShown)
{
	// Nothing fits: one character a line, nothing lost, no endless loop.
	EXPECT_EQ(QPMWrapText(L"ab c", 5, Measure), (std::vector<std::wstring>{L"a", L"b", L"c"}));
}
