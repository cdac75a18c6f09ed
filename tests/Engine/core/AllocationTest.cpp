/*
 * Checks what allocation and reference counting promise to the rest of the engine. Blocks from the
 * engine's functions and from the replaced operator new arrive zeroed, size 0 is answered
 * differently by each form, and running out of memory ends the process. The last test logs the
 * order of events when an object's final reference goes.
 */
#include "zov.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
bool allZero(const unsigned char* p, std::size_t n)
{
	for (std::size_t i = 0; i < n; ++i)
		if (p[i])
			return false;
	return true;
}

struct Tracked : zov::IReferenceCounted
{
	// Belongs to the test and outlives the object, so the destructor's entry can still be read.
	std::vector<std::string>* log;
	explicit Tracked(std::vector<std::string>* l) : log(l) {}
	void onDelete() override { log->push_back("onDelete"); }
	~Tracked() override { log->push_back("destructor"); }
};
} // namespace

TEST(Allocation, BlocksAreZeroFilledAndSizeZeroRules)
{
	EXPECT_EQ(ZovAlloc(0, zov::EMH_DEFAULT), nullptr);
	ZovFree(nullptr);

	// Each block is filled with non-zero bytes before it is freed, so a later round that gets the
	// same memory back shows whether it was cleared.
	for (int round = 0; round < 4; ++round)
	{
		auto* p = static_cast<unsigned char*>(ZovAlloc(4096, zov::EMH_DEFAULT));
		ASSERT_NE(p, nullptr);
		EXPECT_TRUE(allZero(p, 4096));
		std::memset(p, 0xAB, 4096);
		ZovFree(p);

		// Through a volatile pointer: the compiler may drop a new/delete pair
		// whose block nothing outside reads.
		unsigned char* volatile q = new unsigned char[4096];
		EXPECT_TRUE(allZero(q, 4096));
		std::memset(q, 0xCD, 4096);
		delete[] q;
	}

	// A throwing operator new never answers null, even for size 0.
	void* empty = ::operator new(0);
	EXPECT_NE(empty, nullptr);
	::operator delete(empty);

	EXPECT_EQ(operator new(0, zov::EMH_DEFAULT), nullptr);
	void* hinted = operator new(16, zov::EMH_DEFAULT);
	EXPECT_TRUE(allZero(static_cast<unsigned char*>(hinted), 16));
	::operator delete(hinted);
}

TEST(Allocation, OutOfMemoryStopsTheProgram)
{
	// The size is half the range of unsigned long, which no allocator can satisfy. The death test
	// runs it in a child process and looks for the function's name in the error output.
	EXPECT_DEATH(ZovAlloc(~0ul >> 1, zov::EMH_DEFAULT), "ZovAlloc");
}

TEST(ReferenceCounting, LastDropCallsOnDeleteBeforeDestruction)
{
	std::vector<std::string> log;
	auto* t = new Tracked(&log);
	t->grab();
	// The count goes from 1 to 2 with grab, so this drop leaves one reference and nothing is
	// logged.
	EXPECT_FALSE(t->drop());
	EXPECT_TRUE(log.empty());
	EXPECT_TRUE(t->drop());
	ASSERT_EQ(log.size(), 2u);
	EXPECT_EQ(log[0], "onDelete");
	EXPECT_EQ(log[1], "destructor");
}
