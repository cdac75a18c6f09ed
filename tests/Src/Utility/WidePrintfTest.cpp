// The game's wide-text formatter.
#include "Utility/WidePrintf.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Runs the formatter into a 128-character buffer and checks that the returned count matches the
// text up to its terminator, so each conversion below also tests the return value. The second test
// calls the formatter directly with small sizes.
template <typename... Args>
std::wstring Format(const wchar_t* format, Args... args)
{
	wchar_t buffer[128];
	const int n = MQ_sprintf(buffer, 128, format, args...);
	EXPECT_EQ(n, static_cast<int>(std::wstring(buffer).size()));
	return buffer;
}

TEST(WidePrintf, Conversions)
{
	EXPECT_EQ(Format(L"%5d|%-5d|%05d", 42, 42, 42), L"   42|42   |00042");
	EXPECT_EQ(Format(L"%x %X %#x %#X %#o %o", 255, 255, 255, 255, 8, 8), L"ff FF 0xff 0XFF 010 10");
	EXPECT_EQ(Format(L"%d %i %+d % d %+d", -7, 0, 5, 5, -5), L"-7 0 +5  5 -5");
	EXPECT_EQ(Format(L"%.3d|%6.3d|%-6.3d|%06d", 7, -7, 7, -7), L"007|  -007|007   |-00007");
	// A negative star width means left-aligned in that width, and a negative star precision counts
	// as none given.
	EXPECT_EQ(Format(L"%*d|%*d|%.*d", 4, 1, -4, 1, -2, 3), L"   1|1   |3");
	EXPECT_EQ(Format(L"%c|%3c|%-3c|", L'a', L'b', L'c'), L"a|  b|c  |");
	EXPECT_EQ(Format(L"%s|%5s|%-5s|%.2s", L"ab", L"ab", L"ab", L"abc"), L"ab|   ab|ab   |ab");
	EXPECT_EQ(Format(L"%ld %hd %Lu", 1, 2, 3u), L"1 2 3");
	EXPECT_EQ(Format(L"100%% %q %"), L"100% %q %");
	EXPECT_EQ(Format(L"%d", -2147483647 - 1), L"-2147483648");
	EXPECT_EQ(Format(L"%u %x", 4294967295u, 0x80000000u), L"4294967295 80000000");
	EXPECT_EQ(Format(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)");
	int n = 0;
	EXPECT_EQ(Format(L"abc%n!", &n), L"abc!");
	EXPECT_EQ(n, 3);
	EXPECT_EQ(Format(L"%p", reinterpret_cast<void*>(0xab)), L"000000ab");
}

TEST(WidePrintf, OutputIsCutToTheBuffer)
{
	wchar_t buffer[6];
	for (wchar_t& c : buffer)
		c = L'#';
	// Size 5 leaves room for four characters and the terminator; the result counts what was
	// written, not the 12 characters of the full text.
	EXPECT_EQ(MQ_sprintf(buffer, 5, L"%s-%d", L"abcdef", 12345), 4);
	EXPECT_EQ(std::wstring(buffer), L"abcd");
	EXPECT_EQ(buffer[5], L'#');
	EXPECT_EQ(MQ_sprintf(buffer, 0, L"abc"), 0);
	EXPECT_EQ(buffer[0], L'a');
}

} // namespace
