/*
 * Checks the string-table parsers and encoder, partly by handing the encoded bytes to the game's
 * own LangMgr reader, so a layout change on either side shows up here. The failure tests run
 * tables of bad inputs and compare the start of each message, including its line number. The names
 * test carries parsed names on into the generated header text.
 */
#include "StringTable.h"

#include "Common/LangMgr.h"

#include <gtest/gtest.h>

namespace
{
// The table goes into LangMgr's TEXT_MENU slot, which the round-trip test then reads back with
// GetString.
bool loadIntoGame(const std::string& bytes, int count)
{
	return LangMgr::LoadStringResFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()),
	                                        bytes.size(), LangMgr::TEXT_MENU, count);
}
} // namespace

TEST(StringTableTool, SourceRoundTripsThroughTheGamesReader)
{
	// One source covers the byte-order mark, both line endings, a comment, a blank line, indices
	// out of order, a gap at 3 and an explicitly empty entry at 4.
	const std::string source = "\xEF\xBB\xBF# menu strings\r\n"
	                           "0\tPlay\r\n"
	                           "\n"
	                           "2\tTwo lines:\\nsecond \\\\ done\\t!\n"
	                           "1\tCaf\xC3\xA9 \xE2\x82\xAC\n"
	                           "4\t\n";
	const stringtable::ParseResult parsed = stringtable::parseSource(source);
	ASSERT_TRUE(parsed.ok) << parsed.error;
	ASSERT_EQ(parsed.strings.size(), 5u);
	const std::string bytes = stringtable::encodeTable(parsed.strings);
	// Four count bytes, two length bytes and "Play" make ten. The explicit length is needed
	// because the literal contains zero bytes, which would otherwise end the string early.
	EXPECT_EQ(bytes.substr(0, 10), std::string("\x05\x00\x00\x00\x04\x00Play", 10));
	ASSERT_TRUE(loadIntoGame(bytes, 5));
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"Play");
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 1), L"Caf\u00E9 \u20AC");
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 2), L"Two lines:\nsecond \\ done\t!");
	// Index 3 has no line and index 4 has no text; both read back as empty strings.
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 3), L"");
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 4), L"");
}

TEST(StringTableTool, CountPadsTheTable)
{
	// Only index 1 is given, so the other 506 strings are filled in empty.
	const stringtable::ParseResult parsed = stringtable::parseSource("1\tx\n", 507);
	ASSERT_TRUE(parsed.ok);
	EXPECT_EQ(parsed.strings.size(), 507u);
	EXPECT_TRUE(loadIntoGame(stringtable::encodeTable(parsed.strings), 507));
}

TEST(StringTableTool, BadSourcesNameTheLine)
{
	const struct
	{
		std::string source;
		long count;
		const char* error;
	} cases[] = {
	    {"0\tok\nno tab here\n", -1, "line 2: expected an index"},
	    {"x\ttext\n", -1, "line 1: bad index"},
	    {"-1\ttext\n", -1, "line 1: bad index"},
	    {"0\ta\n0\tb\n", -1, "line 2: index 0 appears twice"},
	    {"5\ttext\n", 5, "line 1: index 5 is not below the count 5"},
	    {"0\tbad \\q escape\n", -1, "line 1: unknown escape"},
	    {"0\tends in \\\n", -1, "line 1: a backslash ends the line"},
	    {"0\t\xC3(\n", -1, "line 1: the text is not valid UTF-8"},
	    {"0\t" + std::string(1023, 'a') + "\n", -1, "line 1: the text is longer than 1022 bytes"},
	};
	for (const auto& c : cases)
	{
		const stringtable::ParseResult parsed = stringtable::parseSource(c.source, c.count);
		EXPECT_FALSE(parsed.ok) << c.source;
		// rfind with position 0 matches only at the start, so a case may list just the beginning
		// of the message.
		EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
	}
	// 1022 bytes is the longest text accepted; the table above shows 1023 failing.
	EXPECT_TRUE(stringtable::parseSource("0\t" + std::string(1022, 'a') + "\n").ok);
}

TEST(StringTableTool, NamesBecomeAHeaderOfIdsInTheFilesOrder)
{
	// Index 506 is the highest that fits below the count of 507, and the indices are out of
	// numeric order to show that the output is not sorted.
	const stringtable::NamesResult names =
	    stringtable::parseNames("# code names\r\n53\tNEW_GAME\n\n2\tok_button\n506\tLAST2\n", 507);
	ASSERT_TRUE(names.ok) << names.error;
	EXPECT_EQ(toolfiles::IdHeaderText("MenuText", "names.txt", names.names),
	          "#pragma once\n"
	          "// Written by the build from names.txt; edit that file, not this one.\n"
	          "namespace MenuText\n{\nenum : int\n{\n"
	          "\tNEW_GAME = 53,\n\tok_button = 2,\n\tLAST2 = 506,\n"
	          "};\n} // namespace MenuText\n");
}

TEST(StringTableTool, BadNamesNameTheLine)
{
	const struct
	{
		std::string source;
		const char* error;
	} cases[] = {
	    {"1\tA\n507\tB\n", "line 2: index 507 is not below the count 507"},
	    {"1\tA\n1\tB\n", "line 2: index 1 is already named A"},
	    {"1\tA\n2\tA\n", "line 2: the name A is already given to index 1"},
	    {"1\tNEW GAME\n", "line 1: \"NEW GAME\" is not a usable C name"},
	    {"1\t2ND\n", "line 1: \"2ND\" is not a usable C name"},
	    {"1\t_HIDDEN\n", "line 1: \"_HIDDEN\" is not a usable C name"},
	    {"1\tdelete\n", "line 1: \"delete\" is not a usable C name"},
	    {"1\t\n", "line 1: \"\" is not a usable C name"},
	    {"x\tA\n", "line 1: bad index"},
	    {"A\n", "line 1: expected an index"},
	};
	for (const auto& c : cases)
	{
		const stringtable::NamesResult names = stringtable::parseNames(c.source, 507);
		EXPECT_FALSE(names.ok) << c.source;
		EXPECT_TRUE(names.names.empty());
		EXPECT_EQ(names.error.rfind(c.error, 0), 0u) << names.error;
	}
}
