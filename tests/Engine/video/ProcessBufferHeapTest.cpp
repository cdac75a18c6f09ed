/*
 * Checks a process-wide heap of 32-bit words by reading the words around the blocks it hands out.
 * A block has the same signed word count at both ends, positive while in use and negative once
 * free, and the count includes those two words. Blocks are stacked upwards; a release merges free
 * neighbours, and the top sinks when the highest block is free. The heap is shared by the tests of
 * a process, so each must give back its blocks: a later change of size is refused while any
 * remain.
 */
#include "RecordingLogger.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using zov::allocProcessBuffer;
using zov::releaseProcessBuffer;
using zov::s32;
using zov::setProcessBufferHeapSize;

namespace
{
s32* words(void* p)
{
	return static_cast<s32*>(p);
}

// The first word not yet handed out, found by taking and giving back an empty block.
s32* topOfHeap()
{
	// An empty block is just a header and a footer, and its pointer lies one word past the header,
	// hence the - 1 below. This needs a heap with two free words; otherwise the probe is not a
	// heap address.
	void* probe = allocProcessBuffer(0);
	releaseProcessBuffer(probe);
	return words(probe) - 1;
}

// Header words of the blocks from `start` to the top; checks every footer on the way.
std::vector<s32> layout(s32* start)
{
	std::vector<s32> blocks;
	s32* top = topOfHeap();
	for (s32* h = start; h < top;)
	{
		// The sign only says whether the block is free; its absolute value is the distance to the
		// next header. A layout of {-7, 5} is 7 free words followed by a used block of 5.
		const s32 w = h[0] < 0 ? -h[0] : h[0];
		EXPECT_GE(w, 2);
		EXPECT_EQ(h[w - 1], h[0]) << "footer of block " << blocks.size();
		blocks.push_back(h[0]);
		h += w;
	}
	return blocks;
}

// The range is half open. Fallback blocks belong to other allocations, for which < on raw pointers
// has no specified result, so the addresses are compared as integers.
bool insideHeap(void* p, s32* start, s32* end)
{
	const auto a = reinterpret_cast<std::uintptr_t>(p);
	return a >= reinterpret_cast<std::uintptr_t>(start) && a < reinterpret_cast<std::uintptr_t>(end);
}
} // namespace

// Must run before any test in the same process that sets a heap size: with a heap, a request for 0
// bytes yields a real block instead of null.
TEST(ProcessBufferHeap, WithoutAHeapRequestsFallBackToArrays)
{
	void* a = allocProcessBuffer(16);
	ASSERT_NE(a, nullptr);
	static_cast<char*>(a)[15] = 1;
	EXPECT_EQ(allocProcessBuffer(0), nullptr);
	EXPECT_EQ(allocProcessBuffer(-4), nullptr);
	releaseProcessBuffer(a);
	releaseProcessBuffer(nullptr);
	EXPECT_EQ(zov::dumpProcessBufferAllocations(nullptr, zov::ELL_ERROR), 0u);
}

TEST(ProcessBufferHeap, BlocksAreFramedBySizeWords)
{
	ASSERT_EQ(setProcessBufferHeapSize(0x10000), 0);
	// One byte rounds up to one word, and with header and footer the block takes 3.
	void* a = allocProcessBuffer(1);
	EXPECT_EQ(words(a)[-1], 3);
	EXPECT_EQ(words(a)[1], 3);
	void* b = allocProcessBuffer(8);
	// The 3 words of the first block are 12 bytes, so the second header directly follows the first
	// footer.
	EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 12);
	EXPECT_EQ(words(b)[-1], 4);
	EXPECT_EQ(words(b)[2], 4);
	// Zero is neither a used nor a free count, so looking down from the first block finds nothing
	// to merge with.
	EXPECT_EQ(words(a)[-2], 0) << "sentinel below the first block";

	releaseProcessBuffer(b);
	releaseProcessBuffer(a);
	EXPECT_EQ(topOfHeap(), words(a) - 1) << "the top is back at the start";
	releaseProcessBuffer(nullptr);
}

// Blocks A, B, C, D of 4, 8, 12 and 16 bytes take 3, 4, 5 and 6 words. After
// each release the heap must hold exactly the expected header words.
TEST(ProcessBufferHeap, ReleaseOrdersMergeAndFold)
{
	struct Case
	{
		std::string order;
		std::vector<std::vector<s32>> after;
	};
	// In "ACBD", releasing B joins the free blocks on both sides, 3 + 4 + 5 = 12, and D then takes
	// the top down to the start. In "BCA", releasing C at the top also swallows the free B beneath
	// it, leaving only A's 3.
	const std::vector<Case> cases = {
	    {"ABC", {{-3, 4, 5}, {-7, 5}, {}}},
	    {"ACB", {{-3, 4, 5}, {-3, 4}, {}}},
	    {"BAC", {{3, -4, 5}, {-7, 5}, {}}},
	    {"BCA", {{3, -4, 5}, {3}, {}}},
	    {"CAB", {{3, 4}, {-3, 4}, {}}},
	    {"CBA", {{3, 4}, {3}, {}}},
	    {"ACBD", {{-3, 4, 5, 6}, {-3, 4, -5, 6}, {-12, 6}, {}}},
	    {"BDCA", {{3, -4, 5, 6}, {3, -4, 5}, {3}, {}}},
	    {"DBAC", {{3, 4, 5}, {3, -4, 5}, {-7, 5}, {}}},
	};
	ASSERT_EQ(setProcessBufferHeapSize(0x1000), 0);

	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.order);
		std::map<char, void*> blocks;
		for (char name = 'A'; name < 'A' + static_cast<char>(c.order.size()); ++name)
			blocks[name] = allocProcessBuffer(4 * (name - 'A' + 1));
		// Saved before the releases, because layout() still walks from here after A itself has
		// been freed.
		s32* start = words(blocks['A']) - 1;

		for (std::size_t step = 0; step < c.order.size(); ++step)
		{
			releaseProcessBuffer(blocks[c.order[step]]);
			EXPECT_EQ(layout(start), c.after[step]) << "after releasing " << c.order[step];
		}
		// The next case expects its block A at the start of an empty heap.
		ASSERT_EQ(topOfHeap(), start);
	}
}

TEST(ProcessBufferHeap, FreeBlocksBelowTheTopAreNotReused)
{
	ASSERT_EQ(setProcessBufferHeapSize(0x1000), 0);
	void* a = allocProcessBuffer(16);
	void* b = allocProcessBuffer(16);
	releaseProcessBuffer(a);
	// The hole left below has 6 words and this block needs only 3, yet it is placed above the last
	// one.
	void* c = allocProcessBuffer(4);
	EXPECT_GT(c, b);
	// This merges with the hole into 12 free words, but the block above still holds the top up;
	// only its release folds everything.
	releaseProcessBuffer(b);
	releaseProcessBuffer(c);
	EXPECT_EQ(topOfHeap(), words(a) - 1);
}

TEST(ProcessBufferHeap, ExhaustionFallsBackAndReleasesByAddress)
{
	ASSERT_EQ(setProcessBufferHeapSize(64), 0); // 16 words
	// Taken while the heap is empty, so start and the 16 words after it span the whole heap.
	s32* start = topOfHeap();
	s32* end = start + 16;

	void* tooBig = allocProcessBuffer(57); // 15 + 2 words: one word more than there is
	EXPECT_FALSE(insideHeap(tooBig, start, end));
	void* exact = allocProcessBuffer(56); // 14 + 2 words: all of it
	EXPECT_EQ(exact, start + 1);
	EXPECT_EQ(words(exact)[-1], 16);
	void* another = allocProcessBuffer(4);
	EXPECT_FALSE(insideHeap(another, start, end));

	// Arrays and heap blocks go through the same call, which has only the address to tell them
	// apart. Just the last release moves the top.
	releaseProcessBuffer(tooBig);
	releaseProcessBuffer(another);
	releaseProcessBuffer(exact);
	EXPECT_EQ(topOfHeap(), start);
	EXPECT_EQ(zov::dumpProcessBufferAllocations(nullptr, zov::ELL_ERROR), 0u);
}

TEST(ProcessBufferHeap, ResizingIsRefusedWhileBlocksRemain)
{
	ASSERT_EQ(setProcessBufferHeapSize(64), 0);
	void* a = allocProcessBuffer(8);
	s32* start = words(a) - 1;

	EXPECT_EQ(setProcessBufferHeapSize(64), 0) << "same size: nothing to change";
	EXPECT_EQ(setProcessBufferHeapSize(61), 0) << "rounds up to the same 16 words";
	// A result of 1 means refused, and the current heap stays in place; 0 covers both a change
	// made and no change needed.
	EXPECT_EQ(setProcessBufferHeapSize(256), 1);
	EXPECT_EQ(setProcessBufferHeapSize(0), 1);
	void* b = allocProcessBuffer(4);
	EXPECT_EQ(words(b), words(a) + 4) << "the old heap still serves";
	releaseProcessBuffer(a);
	// What counts is whether the top is back at the start, not how many blocks are in use.
	EXPECT_EQ(setProcessBufferHeapSize(256), 1) << "a free block below a used one still counts";
	releaseProcessBuffer(b);
	EXPECT_EQ(topOfHeap(), start);

	ASSERT_EQ(setProcessBufferHeapSize(256), 0);
	void* big = allocProcessBuffer(248); // 62 + 2 words: the whole new heap
	EXPECT_EQ(words(big)[-1], 64);
	releaseProcessBuffer(big);

	ASSERT_EQ(setProcessBufferHeapSize(0), 0);
	void* fallback = allocProcessBuffer(4);
	EXPECT_EQ(zov::dumpProcessBufferAllocations(nullptr, zov::ELL_ERROR), 0u) << "no heap, no blocks";
	releaseProcessBuffer(fallback);
	EXPECT_EQ(setProcessBufferHeapSize(0), 0);
	EXPECT_EQ(setProcessBufferHeapSize(-8), 0) << "a negative size asks for no heap";
}

TEST(ProcessBufferHeap, DumpListsBlocksInUse)
{
	ASSERT_EQ(setProcessBufferHeapSize(0x10000), 0);
	void* a = allocProcessBuffer(16);
	void* gap = allocProcessBuffer(32);
	void* b = allocProcessBuffer(5);
	// Leaves a free block between two used ones, which the dump has to step over.
	releaseProcessBuffer(gap);

	zov::test::RecordingLogger logger;
	EXPECT_EQ(zov::dumpProcessBufferAllocations(&logger, zov::ELL_WARNING), 2u);
	ASSERT_EQ(logger.entries.size(), 2u);
	char expected[64];
	std::snprintf(expected, sizeof(expected), "0x%08llx:       16",
	              static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(a)));
	EXPECT_EQ(logger.entries[0].text, expected);
	EXPECT_EQ(logger.entries[0].level, zov::ELL_WARNING);
	// The 5 bytes asked for are listed as 8: the frame records only 4 words, and (4 - 2) * 4 is
	// all that can be worked back from it.
	std::snprintf(expected, sizeof(expected), "0x%08llx:        8",
	              static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(b)));
	EXPECT_EQ(logger.entries[1].text, expected);

	EXPECT_EQ(zov::dumpProcessBufferAllocations(nullptr, zov::ELL_ERROR), 2u);
	releaseProcessBuffer(a);
	releaseProcessBuffer(b);
	EXPECT_EQ(zov::dumpProcessBufferAllocations(&logger, zov::ELL_ERROR), 0u);
}

namespace
{
// Outlives static destruction, so the heap's tear-down can still log.
class StderrLogger : public zov::test::RecordingLogger
{
public:
	using RecordingLogger::log;
	void log(const char* text, zov::ELOG_LEVEL level) override
	{
		// The level is printed as a number, which the expected text of the death test matches as
		// [2].
		std::fprintf(stderr, "[%d] %s\n", level, text);
	}
};

[[noreturn]] void exitWithBlocks(int blocks)
{
	new StderrLogger();
	setProcessBufferHeapSize(0x1000);
	for (int i = 0; i < blocks; ++i)
		allocProcessBuffer(16);
	// Unlike abort(), std::exit runs static destructors, and the heap's report is written during
	// that tear-down.
	std::exit(0);
}
} // namespace

// The DeathTest suffix makes googletest run this suite ahead of the others. Each exit happens in a
// child process, so the blocks left there do not disturb the heap of the remaining tests.
TEST(ProcessBufferHeapDeathTest, ExitReportsBlocksStillInUse)
{
	EXPECT_EXIT(
	    exitWithBlocks(1), testing::ExitedWithCode(0),
	    "\\[2\\] Destroying process buffer heap with allocated blocks:\n\\[2\\] 0x[0-9a-f]+:       16");
	// With no blocks left, the tear-down must write nothing at all to stderr.
	EXPECT_EXIT(exitWithBlocks(0), testing::ExitedWithCode(0), "^$");
}
