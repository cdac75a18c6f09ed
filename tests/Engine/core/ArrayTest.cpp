/*
 * Tests the growing array against fixed expectations and, for sorting, against the standard
 * library. Growth differs by path: push_back grows ahead of need, insert by one element, and
 * reallocate rounds to the granularity. The array also carries a sorted flag, which binary_search
 * uses to decide whether to sort first.
 */
#include "zov.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using zov::s32;
using zov::u32;
using zov::core::array;
using zov::core::stringc;

TEST(Array, PushBackGrowthSequence)
{
	array<int> a(0);
	EXPECT_EQ(a.pointer(), nullptr);
	std::vector<u32> capacities;
	for (int i = 0; i < 16; ++i)
	{
		a.push_back(i);
		capacities.push_back(a.allocated_size());
	}
	// A full array of n elements grows to 2n + 1, so the capacities run 1, 3, 7, 15, 31.
	EXPECT_EQ(capacities[0], 1u);
	EXPECT_EQ(capacities[1], 3u);
	EXPECT_EQ(capacities[3], 7u);
	EXPECT_EQ(capacities[7], 15u);
	EXPECT_EQ(capacities[15], 31u);
	for (int i = 0; i < 16; ++i)
		EXPECT_EQ(a[i], i);
}

TEST(Array, PushBackOfOwnElementWhileFull)
{
	array<stringc> a;
	a.push_back(stringc("first element, on the heap"));
	ASSERT_EQ(a.size(), a.allocated_size());
	// The argument refers into the storage that this call replaces, so the value has to be copied
	// before the old block goes.
	a.push_back(a[0]);
	EXPECT_STREQ(a[1].c_str(), "first element, on the heap");

	array<int> b;
	b.push_back(7);
	b.push_back(8);
	b.push_back(9);
	ASSERT_EQ(b.size(), b.allocated_size());
	// Three elements fill the capacity of 3. The 9 must survive both the reallocation and the
	// shift that moves its original to index 3.
	b.insert(b[2], 0);
	EXPECT_EQ(b[0], 9);
	EXPECT_EQ(b[3], 9);
	EXPECT_EQ(b.allocated_size(), 4u); // insert grows by exactly one
}

TEST(Array, GranularityRoundsCapacity)
{
	array<int> a;
	a.setAllocStrategyGranularity(4);
	// With a granularity of 4, a request for 5 rounds up to 8, while 8 is already a multiple and
	// stays.
	a.reallocate(5);
	EXPECT_EQ(a.allocated_size(), 8u);
	a.reallocate(8);
	EXPECT_EQ(a.allocated_size(), 8u);
}

TEST(Array, InsertEraseClear)
{
	array<int> a;
	for (int v : {1, 2, 4})
		a.push_back(v);
	a.insert(3, 2);
	a.insert(0, 0);
	// An index equal to the size appends.
	a.insert(5, 5);
	ASSERT_EQ(a.size(), 6u);
	for (u32 i = 0; i < a.size(); ++i)
		EXPECT_EQ(a[i], static_cast<int>(i));
	a.erase(0);
	EXPECT_EQ(a[0], 1);
	EXPECT_EQ(a.size(), 5u);
	const u32 capacity = a.allocated_size();
	a.erase(4);
	EXPECT_EQ(a.allocated_size(), capacity);
	a.clear();
	EXPECT_EQ(a.size(), 0u);
	EXPECT_EQ(a.pointer(), nullptr);
	EXPECT_TRUE(a.sorted());
}

TEST(Array, AssignmentCopiesAndSelfAssignmentKeepsData)
{
	array<stringc> a;
	a.setAllocStrategyGranularity(2);
	a.push_back("alpha");
	a.push_back("a string long enough for the heap");
	array<stringc> b;
	b = a;
	EXPECT_TRUE(a == b);
	EXPECT_EQ(b.allocated_size(), a.allocated_size());
	EXPECT_EQ(b.granularity_size(), 2u);
	b[0] = "beta";
	EXPECT_STREQ(a[0].c_str(), "alpha");

	array<stringc>& self = a;
	// Source and target are the same array here, so freeing the old storage before copying would
	// lose both strings.
	a = self;
	ASSERT_EQ(a.size(), 2u);
	EXPECT_STREQ(a[1].c_str(), "a string long enough for the heap");

	array<stringc> c(a);
	EXPECT_TRUE(c == a);
}

TEST(Array, SortAndBinarySearch)
{
	std::mt19937 rng(42);
	for (u32 n : {0u, 1u, 2u, 3u, 10u, 101u})
	{
		array<int> a;
		std::vector<int> ref;
		for (u32 i = 0; i < n; ++i)
		{
			// Values run from 0 to 49, so the 101-element case must contain duplicates, and the
			// probes -1, 50 and 51 are never present.
			int v = static_cast<int>(rng() % 50);
			a.push_back(v);
			ref.push_back(v);
		}
		a.sort();
		std::sort(ref.begin(), ref.end());
		for (u32 i = 0; i < n; ++i)
			EXPECT_EQ(a[i], ref[i]) << "n=" << n;
		for (int probe = -1; probe <= 51; ++probe)
		{
			const bool present = std::binary_search(ref.begin(), ref.end(), probe);
			const s32 found = a.binary_search(probe);
			if (present)
			{
				ASSERT_GE(found, 0);
				// Only the value is compared, because with duplicates more than one index is
				// correct.
				EXPECT_EQ(a[found], probe);
			}
			else
				EXPECT_EQ(found, -1);
		}
	}

	array<int> unsorted;
	for (int v : {5, 3, 9})
		unsorted.push_back(v);
	EXPECT_FALSE(unsorted.sorted());
	EXPECT_EQ(unsorted.binary_search(9), 2); // sorts first
	// The 9 is at index 2 both before and after sorting, so it is the flag that shows the search
	// has sorted the array.
	EXPECT_TRUE(unsorted.sorted());
}
