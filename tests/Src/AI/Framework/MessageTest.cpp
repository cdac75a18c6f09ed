/*
 * Checks how message tags match a query, how a pool finds stored messages by tag and kind, and
 * which hit an actor's attack record keeps. The pool test fills one pool and reads it back by
 * match index, then empties it. The attack test reuses one target, so it cleans the record before
 * each pair of hits.
 */
#include "AI/Framework/MessagePool.h"
#include "ActorTestEnv.h"

using qm_test::ActorTestEnv;

TEST(MessageTest, TagsMatchByTheirClass)
{
	struct Case
	{
		std::uint32_t tag, query;
		bool matches;
	};
	// The top two bits give the class and don't count as a common bit: 0x80000008 misses
	// 0x80011300. In class 01, 0x7FFFFFFF matches every kind listed; in class 00, zero doesn't
	// match even itself.
	const Case cases[] = {
	    {0x80000008, 0x80000008, true},  {0x80000018, 0x80000008, true},  // class 10: a common bit
	    {0x40000008, 0x80000008, false}, {0x00000008, 0x80000008, false}, // other classes
	    {0x40000007, 0x40000007, true},  {0x40000006, 0x40000007, false}, // single kinds: equality
	    {0x4000000F, 0x40000007, false}, {0x40000000, 0x7FFFFFFF, true},  {0x4000000D, 0x7FFFFFFF, true},
	    {0x80000008, 0x7FFFFFFF, false}, {0x00000000, 0x7FFFFFFF, false}, {0x80000100, 0x80011300, true},
	    {0x80000200, 0x80011300, true},  {0x80001000, 0x80011300, true},  {0x80010000, 0x80011300, true},
	    {0x80000008, 0x80011300, false}, {0x00000000, 0x80000000, false}, {0x00000000, 0x00000000, false},
	    {0x00000004, 0x00000006, true}, // trigger class
	};
	for (const Case& c : cases)
		EXPECT_EQ(RQTagMatches(c.tag, c.query), c.matches) << std::hex << c.tag << " vs " << c.query;
}

TEST(MessageTest, PoolFindsTheNthMatchByTagAndKind)
{
	CMessagePool pool;
	int senderA = 0, senderB = 0;
	pool.ReceiveMsg({RQ_MESSAGE_TAG_WORM, 0x400, 1, 0, &senderA});
	pool.ReceiveMsg({RQ_MESSAGE_TAG_DOG, -1, 2, 0, nullptr});
	pool.ReceiveMsg({RQ_MESSAGE_TAG_WORM, -1, 3, 0, &senderB});

	EXPECT_EQ(pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, 0x800)->nParam1, 3); // kind 0x400 misses 0x800
	// The index counts matches from zero, not stored messages: the dog between the two worms is
	// skipped.
	EXPECT_EQ(pool.GetMsg(1, RQ_MESSAGE_TAG_WORM, -1)->pSender, &senderB);
	EXPECT_EQ(pool.GetMsg(2, RQ_MESSAGE_TAG_WORM, -1), nullptr);
	// A message sent with kind -1 answers a query for any kind, here 0x10.
	EXPECT_EQ(pool.GetMsg(0, RQ_MESSAGE_TAG_ANY_ENEMY, 0x10)->nParam1, 2);
	EXPECT_EQ(pool.GetMsgCount(RQ_MESSAGE_TAG_WORM), 2);
	pool.CleanMsgPool();
	EXPECT_EQ(pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, -1), nullptr);
}

TEST(MessageTest, TheStrongestAttackOfAStepIsKept)
{
	ActorTestEnv t;
	CActor target, first, second;
	struct Case
	{
		int d1, d2;
		CActor* kept;
	};
	// On a tie the later hit replaces the earlier one.
	const Case cases[] = {{10, 25, &second}, {25, 10, &first}, {25, 25, &second}};
	for (const Case& c : cases)
	{
		target.CleanAttackerInfo();
		target.AddAttacker(&first, c.d1, 0);
		target.AddAttacker(AttackerInfo{&second, c.d2, 1});
		// Index 3 and index 0 both read the one kept hit.
		EXPECT_EQ(target.GetAttackerInfo(3).pAttacker, c.kept);
		EXPECT_EQ(target.GetAttackerInfo(0).nDamage, std::max(c.d1, c.d2));
	}
	target.CleanAttackerInfo();
	EXPECT_FALSE(target.HasAttacker());
	// An empty record can still be read; its type is -1, as 0 is a real type.
	EXPECT_EQ(target.GetAttackerInfo(0).nAttackType, -1);
}
