/*
 * Pins the seeded random generator to exact values and ranges. NextRandom and Rand draw from one
 * shared 48-bit seed, so a case that expects a certain value sets the seed first.
 */
#include "Common/Math.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Math, SequenceFromSeedZero)
{
	Math::SetSeed(0);
	// NextRandom(32) answers the upper 32 of the seed's 48 bits: 11 >> 16 is 0, and 277363943098
	// >> 16 is 4232237.
	const struct
	{
		int value;
		uint64_t seed;
	} expected[] = {{0, 11}, {4232237, 277363943098ULL}, {178803790, 11718085204285ULL}};
	for (const auto& e : expected)
	{
		EXPECT_EQ(Math::NextRandom(32), e.value);
		EXPECT_EQ(Math::GetSeed(), e.seed);
	}
}

TEST(Math, NextRandomAnswersTheTopBits)
{
	Math::SetSeed(277363943098ULL);
	// One step of the generator written out; the top 8 of 48 bits are what remains after a shift
	// by 40.
	const uint64_t next = (277363943098ULL * 0x5DEECE66DULL + 11) & ((uint64_t(1) << 48) - 1);
	EXPECT_EQ(Math::NextRandom(8), static_cast<int>(next >> 40));
}

TEST(Math, RandOfEqualBoundsDrawsNothing)
{
	Math::SetSeed(12345);
	EXPECT_EQ(Math::Rand(5, 5), 5);
	EXPECT_EQ(Math::GetSeed(), 12345u);
}

TEST(Math, RandIsInclusiveInEitherOrder)
{
	const struct
	{
		int a, b;
	} cases[] = {{7, 3}, {3, 7}, {-2, 2}, {0, 1}, {INT_MIN, INT_MAX}};
	for (const auto& c : cases)
	{
		const int lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
		bool sawLo = false, sawHi = false;
		for (int i = 0; i < 2000; ++i)
		{
			const int v = Math::Rand(c.a, c.b);
			ASSERT_GE(v, lo) << c.a << ".." << c.b;
			ASSERT_LE(v, hi) << c.a << ".." << c.b;
			sawLo |= v == lo;
			sawHi |= v == hi;
		}
		// 2000 draws are enough to meet both ends of a small range, but not of the full int range.
		// The 64-bit subtraction keeps INT_MAX - INT_MIN from overflowing.
		if (int64_t(hi) - lo < 10)
		{
			EXPECT_TRUE(sawLo && sawHi) << c.a << ".." << c.b;
		}
	}
}

TEST(Math, RandMatchesTheGeneratorsDraw)
{
	Math::SetSeed(0);
	Math::NextRandom(32);
	Math::NextRandom(32);
	const int third = Math::NextRandom(32); // 178803790
	Math::SetSeed(0);
	Math::NextRandom(32);
	Math::NextRandom(32);
	// Bounds 10 and 20 span 11 values; 178803790 % 11 is 0, so the result is 10.
	EXPECT_EQ(Math::Rand(10, 20), 10 + static_cast<int>(static_cast<uint32_t>(third) % 11));
}

TEST(Math, RandWithoutBoundsIsNeverNegativeExceptTheMostNegative)
{
	Math::SetSeed(99);
	for (int i = 0; i < 5000; ++i)
	{
		const int v = Math::Rand();
		EXPECT_TRUE(v >= 0 || v == INT_MIN);
	}
	EXPECT_EQ(Math::Rand(0), 0);
}
