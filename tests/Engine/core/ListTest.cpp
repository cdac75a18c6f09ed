/*
 * Tests the doubly linked list through its iterators, mutable and const. Both ends share one end
 * position, which stepping off the front or the back leads to. Walks in both directions after a
 * removal check that the forward and the backward links still agree.
 */
#include "zov.h"

#include <gtest/gtest.h>

#include <string>

using zov::s32;
using zov::core::list;

namespace
{
list<int> counting(int n)
{
	list<int> l;
	for (int i = 1; i <= n; ++i)
		l.push_back(i);
	return l;
}

// The elements front to back, through whichever iterator the list answers.
template <class List>
std::string walk(List& l)
{
	// The values used are single digits, so the joined string shows the order and the number of
	// elements without separators.
	std::string out;
	for (auto it = l.begin(); it != l.end(); ++it)
		out += std::to_string(*it);
	return out;
}
} // namespace

TEST(List, PushAtBothEndsAndCopy)
{
	list<int> l;
	l.push_back(2);
	l.push_front(1);
	l.push_back(3);
	EXPECT_EQ(l.size(), 3u);
	EXPECT_EQ(walk(l), "123");
	const list<int> copy(l);
	EXPECT_EQ(walk(copy), "123");
	l.clear();
	EXPECT_TRUE(l.empty());
	EXPECT_EQ(walk(copy), "123") << "the copy owns its own nodes";
}

// Both iterators step alike: past either end they become the end position, and
// a multi-step stops there.
TEST(List, IteratorsStepAndStopAtTheEnds)
{
	list<int> l = counting(4);
	const list<int>& c = l;
	struct Case
	{
		const char* what;
		s32 from; // index of the start, counted from the first
		s32 steps;
		int expected; // 0 for the end position
	};
	// Starting at index 1 with 3 steps passes 3 and 4 and lands exactly on the end, while 40 steps
	// must stop there too. Going back 9 from index 2 ends at the same position.
	const Case cases[] = {
	    {"forwards", 0, 2, 3},      {"backwards", 3, -3, 1},        {"onto the end", 1, 3, 0},
	    {"past the end", 1, 40, 0}, {"before the first", 2, -9, 0}, {"no step", 2, 0, 3},
	};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.what);
		auto it = l.begin() + k.from;
		const auto cit = c.begin() + k.from;
		auto moved = it + k.steps;
		const auto cmoved = cit + k.steps;
		EXPECT_EQ(moved == l.end() ? 0 : *moved, k.expected);
		EXPECT_EQ(cmoved == c.end() ? 0 : *cmoved, k.expected);
		// Subtracting the negated count must land on the same node as adding it.
		EXPECT_EQ(it - (-k.steps), moved);
		EXPECT_EQ(*it, k.from + 1) << "+ leaves the iterator itself alone";
	}

	auto it = l.getLast();
	// The postfix form answers the old position, 4, and leaves the iterator on 3.
	EXPECT_EQ(*(it--), 4);
	EXPECT_EQ(*it, 3);
	EXPECT_EQ(*(it++), 3);
	EXPECT_EQ(*it, 4);
	EXPECT_EQ(++it, l.end());
	it = l.getFirst();
	EXPECT_EQ(--it, l.end());
	it = l.getFirst();
	it += 2;
	it -= 1;
	EXPECT_EQ(*it, 2);
}

TEST(List, ConstIteratorsComeFromIteratorsAndCompareWithThem)
{
	list<int> l = counting(3);
	list<int>::Iterator second = l.begin() + 1;
	const list<int>::ConstIterator fromMutable = second;
	EXPECT_EQ(*fromMutable, 2);
	EXPECT_TRUE(fromMutable == second);
	// Both operand orders are tried, since each is looked up as a separate comparison.
	EXPECT_TRUE(second == fromMutable);
	EXPECT_TRUE(fromMutable != l.begin());
	*second = 7;
	// Both iterators stand on the same node, so the new value is seen through the const one.
	EXPECT_EQ(*fromMutable, 7);
}

TEST(List, EraseRelinksAndAnswersTheNextPosition)
{
	struct Case
	{
		s32 index;
		const char* left;
		int next; // 0 for the end position
	};
	// Covers removal of the head, of an inner node and of the tail, where different links have to
	// be repaired. The value after the removed one is expected back, or the end position for the
	// tail.
	const Case cases[] = {{0, "234", 2}, {1, "134", 3}, {3, "123", 0}};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.index);
		list<int> l = counting(4);
		list<int>::Iterator it = l.begin() + k.index;
		list<int>::Iterator next = l.erase(it);
		EXPECT_EQ(next == l.end() ? 0 : *next, k.next);
		// The erase call resets the iterator passed to it, so a loop has to continue from the
		// returned one.
		EXPECT_EQ(it, l.end()) << "the erased position is cleared";
		EXPECT_EQ(l.size(), 3u);
		EXPECT_EQ(walk(l), k.left);
		std::string backwards;
		// Walks from the last node and puts each value in front, so the string reads front to back
		// and can be compared with the same expectation.
		for (auto b = l.getLast(); b != l.end(); --b)
			backwards = std::to_string(*b) + backwards;
		EXPECT_EQ(backwards, k.left) << "the back links agree";
	}
	list<int> single = counting(1);
	list<int>::Iterator only = single.begin();
	// With a single node, both the first and the last link must be cleared.
	EXPECT_EQ(single.erase(only), single.end());
	EXPECT_TRUE(single.empty());
	EXPECT_EQ(single.getFirst(), single.end());
	EXPECT_EQ(single.getLast(), single.end());
}
