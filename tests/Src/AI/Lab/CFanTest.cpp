// The laboratory's fan, tower and pump monkey on a test-built level: the fan
// tells a hero strictly inside its box that it is there, the tower hurts
// only a hero whose right half reaches its left half, and the monkey hit at
// work laughs, stops its linked object and flies off for good; one linked to
// nothing stops nothing.
#include "LabLevelFixture.h"

#include "AI/Lab/CFan.h"
#include "AI/Lab/CPumpMonkey.h"
#include "AI/Lab/CTower.h"
#include "generated/Lv05MonkeyAnim.h"

using lab_test::Record;

namespace
{
class FanTest : public lab_test::LabLevelTest
{
protected:
	template <class T>
	T* Start(std::vector<ActorRecord> records)
	{
		StartLevel(records);
		T* actor = Find<T>();
		EXPECT_NE(actor, nullptr);
		for (int i = 0; i < 5 && !actor->IsActive(); ++i)
			Frame();
		EXPECT_TRUE(actor->IsActive());
		return actor;
	}
	// The hero's box's left edge moved to x, his feet on the floor.
	void HeroLeftAt(int x)
	{
		const zov::core::rect<int> box = Hero()->GetActorColBoxInWorld();
		Hero()->SetPosition(Hero()->GetX() + static_cast<float>(x - box.UpperLeftCorner.X), Hero()->GetY(),
		                    0.f);
	}
};
} // namespace

TEST_F(FanTest, AFanTellsOnlyAHeroStrictlyInsideItsBox)
{
	// The fan's box spans x 440 .. 560 and y 400 .. 520, over the hero's feet.
	CFan* fan = Start<CFan>({Record(CFan::CLASS_ID, 2, 500, 460)});
	const int width = Hero()->GetActorColBoxInWorld().getWidth();
	for (const auto& [left, told] : {std::pair{560, false}, std::pair{559, true},
	                                 std::pair{440 - width, false}, std::pair{441 - width, true}})
	{
		SCOPED_TRACE(left);
		Hero()->GetMessages().CleanMsgPool();
		HeroLeftAt(left);
		fan->Update(16.f);
		const RQ_MESSAGE_PACK* msg = Held(Hero(), RQ_MESSAGE_TAG_FAN, -1);
		ASSERT_EQ(msg != nullptr, told);
		if (msg)
		{
			EXPECT_EQ(msg->pSender, fan);
			EXPECT_EQ(msg->nKind, -1);
		}
	}
}

TEST_F(FanTest, ATowerHurtsOnlyAHeroWhoseRightHalfReachesItsLeftHalf)
{
	// The tower's box spans x 460 .. 540: its left half 460 .. 500.
	CTower* tower = Start<CTower>({Record(CTower::CLASS_ID, 2, 500, 500)});
	const int width = Hero()->GetActorColBoxInWorld().getWidth();
	const struct
	{
		int left;
		bool hurt;
	} cases[] = {
	    {460 - width, false},     // his box ends where the tower begins
	    {461 - width, true},      // one px into its left half
	    {499 - width / 2, true},  // his right half begins 1 px before its left half ends
	    {500 - width / 2, false}, // his right half begins where its right half does
	    {539, false},             // only his left half on it
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.left);
		Hero()->GetMessages().CleanMsgPool();
		HeroLeftAt(c.left);
		tower->TryToAttack();
		EXPECT_EQ(Hero()->HasAttacker(), c.hurt);
		if (c.hurt)
			EXPECT_EQ(Hero()->GetAttackerInfo(0).nAttackType, CTower::ATTACK_KIND);
	}
}

TEST_F(FanTest, AMonkeyHitAtWorkLaughsStopsItsObjectAndFliesOffForGood)
{
	CPumpMonkey* monkey =
	    Start<CPumpMonkey>({Record(CTower::CLASS_ID, 3, 900, 500),
	                        Record(CPumpMonkey::CLASS_ID, 2, 800, 500, {{CPumpMonkey::WORD_LINKED_ID, 3}})});
	CActor* tower = Find<CTower>();
	ASSERT_EQ(monkey->GetLinkedActor(), tower);
	ASSERT_TRUE(tower->m_bAnimating);
	Strike(monkey, WP_SHOOT);
	Frame();
	EXPECT_EQ(monkey->m_nAnim, Lv05MonkeyAnim::laugh);
	EXPECT_FALSE(tower->m_bAnimating) << "its object stops";
	tower->m_bAnimating = true;
	Strike(monkey, WP_WHIP);
	Frame();
	EXPECT_TRUE(tower->m_bAnimating) << "a hit while it laughs does nothing more";
	for (int i = 0; i < 20 && monkey->m_nAnim != Lv05MonkeyAnim::fly_away; ++i)
		Frame();
	ASSERT_EQ(monkey->m_nAnim, Lv05MonkeyAnim::fly_away);
	EXPECT_EQ(monkey->m_V.Y, CPumpMonkey::FLY_AWAY_SPEED);
	for (int i = 0; i < 200 && monkey->IsActive(); ++i)
		Frame();
	EXPECT_FALSE(monkey->IsActive());
	EXPECT_TRUE(monkey->IsRemoved()) << "gone until the level's reset";
}

TEST_F(FanTest, AMonkeyLinkedToNothingStopsNothingWhenHit)
{
	CPumpMonkey* monkey =
	    Start<CPumpMonkey>({Record(CPumpMonkey::CLASS_ID, 2, 800, 500, {{CPumpMonkey::WORD_LINKED_ID, 77}})});
	EXPECT_EQ(monkey->GetLinkedActor(), nullptr);
	Strike(monkey, WP_WHIP);
	Frame();
	EXPECT_EQ(monkey->m_nAnim, Lv05MonkeyAnim::laugh);
}
