#include "zov.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using zov::core::fast_atof;
using zov::core::fast_atof_move;

namespace
{
struct AtofCase
{
	const char* text;
	float expected;
	int consumed;
};

const float inf = std::numeric_limits<float>::infinity();

// The fraction "12345678901" wraps as an unsigned 32-bit value before scaling.
const float wrappedFraction = static_cast<float>(12345678901ull % 4294967296ull) * 1e-11f;

const AtofCase atofCases[] = {
    {"0", 0.f, 1},
    {"12", 12.f, 2},
    {"-3.9", -3.9f, 4},
    {"-.5", -0.5f, 3},
    {".25", 0.25f, 3},
    {"0.1", 0.1f, 3},
    {"12abc", 12.f, 2},
    {"", 0.f, 0},
    {"+4", 0.f, 0}, // '+' is not a sign
    {" 1", 0.f, 0}, // no white space is skipped
    {"abc", 0.f, 0},
    {"-", 0.f, 1},
    {"2.5e2", 250.f, 5},
    {"1.5e-2", 0.015f, 6},
    {"1.e3", 1000.f, 4}, // a '.' without digits still allows the exponent
    {"5.e", 5.f, 3},
    {"2e2", 2.f, 1},    // without a '.' the 'e' ends the number
    {"1.5E2", 1.5f, 3}, // only a lower-case 'e'
    {"7.", 7.f, 2},
    {"4294967296", 0.f, 10}, // integer digits wrap
    {"4294967297", 1.f, 10},
    {"0.12345678901", wrappedFraction, 13},
    {"1.0000000000000009", 1.f, 18}, // fraction digits past 15 are consumed and ignored
    {"1.0e400", inf, 7},
    {"-1.0e400", -inf, 8},
    {"0.0e400", 0.f, 7},
    {"3.0e-400", 0.f, 8},
    {"1,5", 1.f, 1},
};
} // namespace

TEST(FastAtof, ReadsByItsOwnRules)
{
	for (const AtofCase& c : atofCases)
	{
		float value = -123.f;
		const char* end = fast_atof_move(c.text, value);
		if (std::isinf(c.expected))
			EXPECT_EQ(value, c.expected) << c.text;
		else
			EXPECT_FLOAT_EQ(value, c.expected) << c.text;
		EXPECT_EQ(end - c.text, c.consumed) << c.text;
		EXPECT_EQ(fast_atof(c.text), value) << c.text;
	}
}

TEST(FastAtof, NegativeZeroAndNullText)
{
	EXPECT_TRUE(std::signbit(fast_atof("-0")));
	EXPECT_FALSE(std::signbit(fast_atof("0")));

	float value = 5.f;
	EXPECT_EQ(fast_atof_move(nullptr, value), nullptr);
	EXPECT_EQ(value, 0.f);
	EXPECT_EQ(fast_atof(nullptr), 0.f);
}

TEST(FastAtof, TableHoldsNegativePowersOfTen)
{
	EXPECT_EQ(zov::core::fast_atof_table[0], 0.f);
	EXPECT_EQ(zov::core::fast_atof_table[1], 0.1f);
	EXPECT_EQ(zov::core::fast_atof_table[4], 0.0001f);
	EXPECT_EQ(zov::core::fast_atof_table[15], 1e-15f);
}
