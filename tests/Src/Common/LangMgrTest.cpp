/*
 * Checks how string tables are loaded, refused, looked up and unloaded, how UTF-8 becomes wide
 * text and how digits are grouped for each language. Most cases build a table in memory and push
 * it through loadBytes, while one writes a file into a test data folder and loads it by path. A
 * lookup answers from the table of the current language, so a case sets the language first, loads
 * second and reads last.
 */
#include "Common/LangMgr.h"

#include "../GameTestEnv.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace
{
// The expect argument is the number of strings the table has to announce. The loader's answer is
// passed through unchanged, so callers can assert a refusal as well as a success.
bool loadBytes(const std::string& bytes, int expect, LangMgr::TextContent content = LangMgr::TEXT_MENU)
{
	return LangMgr::LoadStringResFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()),
	                                        bytes.size(), content, expect);
}

// UTF8ToUnicode counts the terminator in its answer, so one is taken off to get the text length:
// "abc" answers 4 and leaves 3 characters. An answer of zero or less gives an empty string. The
// '#' filling makes characters that were counted but not written show up in a comparison.
std::wstring decode(const std::string& utf8, int capacity = 64)
{
	std::wstring out(static_cast<size_t>(capacity), L'#');
	const int n = LangMgr::UTF8ToUnicode(utf8.data(), static_cast<int>(utf8.size()), out.data(), capacity);
	out.resize(static_cast<size_t>(n > 0 ? n - 1 : 0));
	return out;
}
} // namespace

namespace langmgr_test
{
// The tables and the language are the process's: each case leaves English
// current and no table loaded, as a new process has them. The fixture keeps
// the suite's name and reaches the class's members under it.
class LangMgr : public ::testing::Test, public ::LangMgr
{
protected:
	// Unloading happens when a language is left, so each language is made current in turn and then
	// left for the next one.
	void TearDown() override
	{
		// Each change of language unloads the tables of the one before.
		for (int lang = 0; lang < LANG_COUNT; ++lang)
			SetLangId(static_cast<MULTILANG>(lang));
		// Leaves the last language of the loop, which drops its tables too, and ends on English.
		SetLangId(LANG_EN);
	}
};

TEST_F(LangMgr, ResourcePathsPerLanguage)
{
	// An id that names no language, 9 here, answers the English path. The Japanese file ends in
	// "jp", although the device code for that language is "ja".
	const struct
	{
		int lang;
		const char* path;
	} cases[] = {{0, "data/texts/menustr_en.bin"}, {1, "data/texts/menustr_fr.bin"},
	             {2, "data/texts/menustr_it.bin"}, {3, "data/texts/menustr_de.bin"},
	             {4, "data/texts/menustr_es.bin"}, {5, "data/texts/menustr_jp.bin"},
	             {9, "data/texts/menustr_en.bin"}};
	for (const auto& c : cases)
		EXPECT_STREQ(LangMgr::GetLangResPath(static_cast<LangMgr::MULTILANG>(c.lang)), c.path) << c.lang;
}

TEST_F(LangMgr, LoadsATableFromTheDataFolder)
{
	qm_test::GameTestEnv env;
	// One plain string, one empty and one with multi-byte characters. The last takes 9 bytes (3 +
	// 2 + 1 + 3) and has to come back as 6 wide characters.
	env.write("data/texts/menustr_en.bin",
	          qm_test::stringTableBytes({"Play", "", "Caf\xC3\xA9 \xE2\x82\xAC"}));
	ASSERT_TRUE(LangMgr::LoadStringRes("data/texts/menustr_en.bin", LangMgr::TEXT_MENU, 3));
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"Play");
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 1), L"");
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 2), L"Caf\u00E9 \u20AC");
	// No French file was written to the folder, so this load has nothing to open.
	EXPECT_FALSE(LangMgr::LoadStringRes("data/texts/menustr_fr.bin", LangMgr::TEXT_MENU, 3));
	// A failed load leaves the table loaded before.
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"Play");
}

TEST_F(LangMgr, GetStringBounds)
{
	EXPECT_EQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), nullptr); // nothing loaded yet
	// Strings that are not set stay empty but still count, so the table has the full number of
	// entries the loader is told to expect.
	std::vector<std::string> strings(LangMgr::kMenuStringCount);
	strings[0] = "first";
	// 506 is the last index of the 507 menu strings.
	strings[506] = "last";
	ASSERT_TRUE(loadBytes(qm_test::stringTableBytes(strings), LangMgr::kMenuStringCount));
	// Index -1 is a special case that answers an empty string; other indexes outside the table
	// answer null, as the checks on 507 and -2 show.
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, -1), L"");
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"first");
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 506), L"last");
	EXPECT_EQ(LangMgr::GetString(LangMgr::TEXT_MENU, 507), nullptr);
	EXPECT_EQ(LangMgr::GetString(LangMgr::TEXT_MENU, -2), nullptr);
	EXPECT_EQ(LangMgr::GetString(static_cast<LangMgr::TextContent>(3), 0), nullptr);

	// Other contents answer only below their own count.
	ASSERT_TRUE(loadBytes(qm_test::stringTableBytes({"a", "b"}), 2, LangMgr::TEXT_CONTENT_1));
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_CONTENT_1, 1), L"b");
	EXPECT_EQ(LangMgr::GetString(LangMgr::TEXT_CONTENT_1, 2), nullptr);
	// A short menu table does not answer past its end either.
	ASSERT_TRUE(loadBytes(qm_test::stringTableBytes({"x"}), 1));
	// Index 5 would be fine in a full menu table, but only one string is loaded, so the limit has
	// to come from the loaded table.
	EXPECT_EQ(LangMgr::GetString(LangMgr::TEXT_MENU, 5), nullptr);
}

TEST_F(LangMgr, ChangingLanguageUnloadsTheCurrentTables)
{
	ASSERT_TRUE(loadBytes(qm_test::stringTableBytes({"Hello"}), 1));
	// Id 6 is one past the last language, so the call is ignored and both the language and its
	// table stay.
	LangMgr::SetLangId(static_cast<LangMgr::MULTILANG>(6));
	EXPECT_EQ(LangMgr::GetLangId(), LangMgr::LANG_EN);
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"Hello");

	LangMgr::SetLangId(LangMgr::LANG_FR);
	EXPECT_EQ(LangMgr::GetLangId(), LangMgr::LANG_FR);
	// French has no table of its own yet, and the lookup does not fall back to the English one.
	EXPECT_EQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), nullptr);
	ASSERT_TRUE(loadBytes(qm_test::stringTableBytes({"Bonjour"}), 1));
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"Bonjour");
	LangMgr::SetLangId(LangMgr::LANG_EN);
	EXPECT_EQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), nullptr); // English was unloaded

	LangMgr::SetLangId(LangMgr::LANG_ES);
	EXPECT_TRUE(LangMgr::IsSpanish());
	LangMgr::SetLangId(LangMgr::LANG_JA);
	EXPECT_TRUE(LangMgr::IsJapanese());
	// Checks that the answer follows the current language and does not stick from the earlier
	// change to Spanish.
	EXPECT_FALSE(LangMgr::IsSpanish());
}

TEST_F(LangMgr, MalformedTablesAreRefused)
{
	// This table stays loaded through all the refusals below, so a refused load that damages it is
	// noticed.
	ASSERT_TRUE(loadBytes(qm_test::stringTableBytes({"good"}), 1));
	std::string negative = qm_test::stringTableBytes({"abc"});
	// Bytes 0 to 3 hold the string count and bytes 4 and 5 the length of the first string, low
	// byte first. FF FF read as a signed 16-bit number is -1.
	negative[4] = '\xFF';
	negative[5] = '\xFF'; // length -1
	std::string tooLong = qm_test::stringTableBytes({"abc"});
	tooLong[4] = 10; // 10 bytes announced, 3 present
	// One byte more than the longest string accepted; the check after the loop loads one of
	// exactly 1022.
	std::string oversized = qm_test::stringTableBytes({std::string(1023, 'x')});
	const struct
	{
		const char* what;
		std::string bytes;
		// The first two rows ask for a count the table does not announce. Rows with a damaged body
		// ask for the announced count, so they are refused for the damage alone; the last row
		// shows that a matching count of -1 is not enough.
		int expect;
	} cases[] = {
	    {"count differs", qm_test::stringTableBytes({"a", "b"}), 3},
	    {"count 506 of 507", qm_test::stringTableBytes(std::vector<std::string>(506)), 507},
	    {"negative length", negative, 1},
	    {"length past the end", tooLong, 1},
	    {"string over 1022 bytes", oversized, 1},
	    {"missing strings", qm_test::stringTableBytes({"a"}, 2), 2},
	    {"cut length word", qm_test::stringTableBytes({}, 1) + "\x01", 1},
	    {"no count word", std::string("\x01\x00", 2), 1},
	    {"negative count", qm_test::stringTableBytes({}, -1), -1},
	};
	for (const auto& c : cases)
	{
		EXPECT_FALSE(loadBytes(c.bytes, c.expect)) << c.what;
		EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"good") << c.what;
	}
	EXPECT_TRUE(loadBytes(qm_test::stringTableBytes({std::string(1022, 'y')}), 1));
	EXPECT_EQ(std::wcslen(LangMgr::GetString(LangMgr::TEXT_MENU, 0)), 1022u);
}

TEST_F(LangMgr, Utf8Decoding)
{
	// Each byte that cannot be decoded gives one question mark: the cut sequence E2 82 gives two,
	// and decoding goes on with the next byte after a bad one.
	const struct
	{
		// A std::string with an explicit length, because one row carries a zero byte in the middle
		// that would cut a plain literal short.
		std::string utf8;
		std::wstring wide;
	} cases[] = {
	    {"abc", L"abc"},
	    {"\xE2\x82\xAC", std::wstring(1, wchar_t(0x20AC))},
	    {"\xC3\xA9t\xC3\xA9", L"\u00E9t\u00E9"},
	    {"\xE3\x83\x97\xE3\x83\xAC", L"\u30D7\u30EC"},
	    {"a\x80z", L"a?z"},                                      // stray continuation byte
	    {std::string("ab\0cd", 5), L"ab"},                       // a zero byte ends the string
	    {"x\xE2\x82", L"x??"},                                   // sequence cut off by the end
	    {"\xF0\x9F\x98\x80", std::wstring(1, wchar_t(0x1F600))}, // four-byte sequence
	    {"\xFF!", L"?!"},
	};
	for (const auto& c : cases)
		EXPECT_EQ(decode(c.utf8), c.wide) << c.utf8;

	wchar_t out[4];
	// The capacity includes the terminator, so 4 leaves room for 3 characters, and the answer of 4
	// counts the terminator as well.
	EXPECT_EQ(LangMgr::UTF8ToUnicode("abcdef", 6, out, 4), 4);
	EXPECT_STREQ(out, L"abc");
	// The source length limits the walk even without a terminator.
	EXPECT_EQ(LangMgr::UTF8ToUnicode("abcdef", 2, out, 4), 3);
	EXPECT_STREQ(out, L"ab");
}

TEST_F(LangMgr, NumberGroupingPerLanguage)
{
	// French and Spanish leave four digits ungrouped and start at five, while Italian already
	// groups 1234. The narrow rows need 7 digits, 2 separators and a terminator, 10 in all; with
	// less room the digits stay as they were.
	const struct
	{
		LangMgr::MULTILANG lang;
		const wchar_t* digits;
		int capacity;
		const wchar_t* grouped;
	} cases[] = {
	    {LangMgr::LANG_EN, L"1234567", 32, L"1,234,567"}, {LangMgr::LANG_DE, L"1234567", 32, L"1.234.567"},
	    {LangMgr::LANG_FR, L"1234567", 32, L"1 234 567"}, {LangMgr::LANG_JA, L"1234567", 32, L"1,234,567"},
	    {LangMgr::LANG_FR, L"1234", 32, L"1234"},         {LangMgr::LANG_ES, L"1234", 32, L"1234"},
	    {LangMgr::LANG_ES, L"12345", 32, L"12 345"},      {LangMgr::LANG_IT, L"1234", 32, L"1 234"},
	    {LangMgr::LANG_EN, L"123", 32, L"123"},           {LangMgr::LANG_EN, L"123456", 32, L"123,456"},
	    {LangMgr::LANG_EN, L"1234567", 8, L"1234567"}, // 7 + 2 characters do not fit
	    {LangMgr::LANG_EN, L"1234567", 9, L"1234567"}, // nor without room for the terminator
	    {LangMgr::LANG_EN, L"1234567", 10, L"1,234,567"},
	};
	for (const auto& c : cases)
	{
		// The separator depends on the current language, and neighbouring rows differ in it, so it
		// is set for each row.
		LangMgr::SetLangId(c.lang);
		// The buffer really holds 32 characters whatever capacity the row claims, so the narrow
		// rows test only the size that is passed in.
		wchar_t buffer[32] = {};
		std::wcscpy(buffer, c.digits);
		EXPECT_STREQ(LangMgr::GetLocalizedNumberString(buffer, c.capacity), c.grouped)
		    << c.lang << " " << c.capacity;
	}
}
} // namespace langmgr_test
