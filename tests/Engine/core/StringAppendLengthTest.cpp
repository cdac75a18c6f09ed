#include "zov.h"

#include <gtest/gtest.h>

TEST(StringAppendLength, AppendsExactlyThatManyCharacters)
{
	zov::core::stringw s(L"ab");
	s.append(L"cdef", 2);
	EXPECT_EQ(s, L"abcd");
	EXPECT_EQ(s.size(), 4u);
	s.append(L"x", 0);
	s.append(static_cast<const wchar_t*>(nullptr), 3);
	EXPECT_EQ(s, L"abcd");

	// Past the inline buffer, and from the string's own characters.
	zov::core::stringc t("0123456789");
	t.append(t.c_str() + 2, 8);
	EXPECT_EQ(t, "012345678923456789");
	EXPECT_FALSE(t.usesInlineBuffer());
}
