// The intestine's iron fish on a test-built level: it hovers and hurts a
// shown hero that runs into it (not a hidden one), and any first hit kills
// it with its hit points whatever they were.
#include "OrganLevelFixture.h"

#include "AI/Lab/CIronFish.h"
#include "AI/Lab/CIronFishStates.h"

using organ_test::Record;

namespace
{
class IronFishTest : public organ_test::OrganLevelTest
{
protected:
	CIronFish* Start(int x, int y)
	{
		StartLevel({Record(CIronFish::CLASS_ID, 2, x, y)});
		CIronFish* fish = Find<CIronFish>();
		EXPECT_NE(fish, nullptr);
		if (fish && !fish->IsActive())
			level->ActivateActor(fish, true);
		return fish;
	}
};
} // namespace

TEST_F(IronFishTest, OneHitOfAnyKindKillsIt)
{
	for (int kind : {0, 1, 2, 3})
	{
		SCOPED_TRACE(kind);
		CIronFish* fish = Start(600, 400);
		ASSERT_NE(fish, nullptr);
		ASSERT_EQ(fish->m_pCurrentState, CIronFishFloating::GetSingletonPtr());
		EXPECT_GT(fish->GetHP(), 1) << "its hit points come from the script";
		fish->AddAttacker(Hero(), 1, kind);
		Frame();
		EXPECT_EQ(fish->GetHP(), 0);
		EXPECT_TRUE(fish->m_bFinished);
		EXPECT_FALSE(fish->CheckActivate(level->GetCameraRect())) << "never again";
	}
}

TEST_F(IronFishTest, ItHurtsAShownHeroThatTouchesItButNotAHiddenOne)
{
	CIronFish* fish = Start(300, 470);
	ASSERT_NE(fish, nullptr);
	EXPECT_TRUE(fish->IsCollisionWithHero(Hero()));
	Hero()->m_bVisible = false;
	EXPECT_FALSE(fish->IsCollisionWithHero(Hero()));
	Hero()->m_bVisible = true;
	const int before = Taken();
	Frame();
	EXPECT_GT(Taken(), before);
}
