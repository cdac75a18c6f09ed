#include "zov.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Randomizer, FollowsTheMinimalStandardSequenceFromItsFixedSeed)
{
	// Every case runs in its own process, so the generator starts from its initial seed.
	std::int64_t expected = 0x0F0F0F0F;
	for (int i = 0; i < 200000; ++i)
	{
		expected = expected * 40692 % 2147483399;
		const zov::s32 value = zov::os::Randomizer::rand();
		ASSERT_EQ(value, expected) << "step " << i;
		ASSERT_GT(value, 0);
	}
}
