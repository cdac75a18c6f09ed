/*
 * Pins down how the string class stores, grows, compares and converts text, mostly through the
 * narrow stringc. Capacity counts elements including the terminator, so capacity() and
 * usesInlineBuffer() together show where a text lives. Several tests pass the string a pointer
 * into its own buffer, which must survive until the copy is done. Null text acts as empty when
 * assigned or appended, but equals no string.
 */
#include "zov.h"

#include <gtest/gtest.h>

using zov::core::stringc;
using zov::core::stringw;

TEST(String, InlineBufferHoldsUpToFourteenCharacters)
{
	stringc shortText("abcdefghijklmn"); // 14 characters, 15 elements
	EXPECT_TRUE(shortText.usesInlineBuffer());
	EXPECT_EQ(shortText.capacity(), 15u);

	stringc longText("abcdefghijklmno"); // 15 characters, 16 elements
	EXPECT_FALSE(longText.usesInlineBuffer());
	EXPECT_EQ(longText.capacity(), 16u);
	EXPECT_STREQ(longText.c_str(), "abcdefghijklmno");

	// Shrinking back below the limit returns to the inline buffer.
	longText = "xy";
	EXPECT_TRUE(longText.usesInlineBuffer());
	EXPECT_STREQ(longText.c_str(), "xy");
}

TEST(String, NullAndSelfAssignment)
{
	stringc s;
	s = static_cast<const char*>(nullptr);
	EXPECT_EQ(s.size(), 0u);
	EXPECT_STREQ(s.c_str(), "");

	stringc heap("a text long enough for the heap");
	const stringc& same = heap;
	heap = same;
	EXPECT_STREQ(heap.c_str(), "a text long enough for the heap");
	// Source and destination are the same buffer here, so releasing it before copying would lose
	// the text.
	heap = heap.c_str();
	EXPECT_STREQ(heap.c_str(), "a text long enough for the heap");

	// A text that lies inside the string's own buffer.
	heap = heap.c_str() + 2;
	EXPECT_STREQ(heap.c_str(), "text long enough for the heap");
}

TEST(String, AppendGrowsExactlyAndHandlesItsOwnText)
{
	stringc s("abc");
	s.append(s);
	EXPECT_STREQ(s.c_str(), "abcabc");
	EXPECT_EQ(s.size(), 6u);

	stringc big("0123456789");
	big.append(big); // grows into the heap while appending itself
	EXPECT_STREQ(big.c_str(), "01234567890123456789");
	// 20 characters and the terminator: growth adds no spare room.
	EXPECT_EQ(big.capacity(), 21u);

	stringc t("0123456789");
	t.append(t.c_str() + 5); // a text inside the buffer, which has to grow
	EXPECT_STREQ(t.c_str(), "012345678956789");
	// 10 + 5 characters and the terminator make 16, one more than the inline buffer holds, so the
	// text moves while the source still points into the old place.
	EXPECT_EQ(t.capacity(), 16u);

	stringc n("n");
	// A number is appended as decimal digits, not as the character with that code.
	n += 4096u;
	EXPECT_STREQ(n.c_str(), "n4096");
	n.append(static_cast<const char*>(nullptr));
	EXPECT_STREQ(n.c_str(), "n4096");
}

TEST(String, ComparisonRules)
{
	EXPECT_TRUE(stringc("abc") < stringc("abcd"));
	EXPECT_FALSE(stringc("abcd") < stringc("abc"));
	// The first differing character decides before length does: b is greater than a.
	EXPECT_FALSE(stringc("b") < stringc("abcdef"));
	// Narrow characters compare as signed values.
	EXPECT_TRUE(stringc("\xE9") < stringc("a"));

	EXPECT_TRUE(stringc("abc") == stringc("abc"));
	EXPECT_FALSE(stringc("abc") == stringc("abcd"));
	EXPECT_FALSE(stringc("abc") == static_cast<const char*>(nullptr));
	EXPECT_TRUE(stringc("abc") == "abc");
	EXPECT_FALSE(stringc("abc") == "ab");
	EXPECT_FALSE(stringc("ab") == "abc");
}

TEST(String, SubStringFindReplace)
{
	stringc s("hello");
	// The requested 10 characters are cut to the three left after index 2.
	EXPECT_STREQ(s.subString(2, 10).c_str(), "llo");
	EXPECT_STREQ(s.subString(5, 1).c_str(), "");
	EXPECT_STREQ(s.subString(1, 0).c_str(), "");
	EXPECT_EQ(s.subString(1, 3).size(), 3u);

	// An empty pattern is not found, unlike in std::string, where it matches at 0.
	EXPECT_EQ(s.find(""), -1);
	EXPECT_EQ(s.find(static_cast<const char*>(nullptr)), -1);
	EXPECT_EQ(s.find("hello!"), -1);
	EXPECT_EQ(s.find("llo"), 2);
	// Both l's match the first character, but then x fails against l and against o.
	EXPECT_EQ(s.find("lx"), -1);

	s.replace('l', 'L');
	EXPECT_STREQ(s.c_str(), "heLLo");
}

TEST(String, WidthConversionAndNumbers)
{
	stringw w("\xE9");
	EXPECT_LT(w[0], 0);
	// 0xE9 is 233, which as a signed char is 233 - 256 = -23; widening keeps the sign.
	EXPECT_EQ(w[0], static_cast<wchar_t>(-23));

	// The literal is split because A is a hex digit and would otherwise join the escape. Narrowing
	// keeps the low byte of 0x1234.
	stringc back(L"\x1234"
	             L"A");
	EXPECT_EQ(static_cast<unsigned char>(back[0]), 0x34);
	EXPECT_EQ(back[1], 'A');

	EXPECT_STREQ(stringc(0).c_str(), "0");
	EXPECT_STREQ(stringc(-1234).c_str(), "-1234");
	EXPECT_STREQ(stringc(2147483647).c_str(), "2147483647");
	// The smallest int has no positive counterpart, so a conversion that simply negates it would
	// overflow.
	EXPECT_STREQ(stringc(static_cast<int>(-2147483647 - 1)).c_str(), "-2147483648");

	stringc part("abcdef", 3);
	EXPECT_STREQ(part.c_str(), "abc");
	stringc none(static_cast<const char*>(nullptr), 3);
	EXPECT_STREQ(none.c_str(), "");
}
