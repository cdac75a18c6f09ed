// The electric bee: it notices a hero in range, chases him, waits above
// him, winds up, dives and stings; hits knock it back and shed pieces, and
// dead it is gone once they have fallen or after a while.
#include "ColumnLevelFixture.h"

#include "AI/Electronics/CElectBee.h"
#include "AI/Electronics/CElectBeeStates.h"

#include <algorithm>

using elect_test::Record;

namespace
{
class ElectBeeTest : public elect_test::ColumnLevelTest
{
protected:
	CElectBee* Start(int x, int y)
	{
		StartLevel({Record(CElectBee::CLASS_ID, 7, x, y)});
		CElectBee* bee = Find<CElectBee>();
		if (bee)
			Frames(1);
		return bee;
	}
	// States are singletons, so comparing pointers tells which one the bee is in. The result is n
	// if S never comes, and a state entered and left within one frame is missed.
	template <typename S>
	int Until(CElectBee* bee, int n)
	{
		int i = 0;
		while (i < n && bee->m_pCurrentState != S::GetSingletonPtr())
		{
			Frames(1);
			++i;
		}
		return i;
	}
};

// Every animation as long as the drawn bee's wind-up (14 ticks).
class ElectBeeDrawnWindUpTest : public ElectBeeTest
{
protected:
	void BeforeLoading() override
	{
		// The base hook runs first, so the bank written after it is the one in place when the
		// level loads.
		ElectBeeTest::BeforeLoading();
		qm_test::WriteColourBank("lv_elect/elect_bee", 64, 40, 0xD08A3C, 8, 8, 14, 32, 20);
	}
};
} // namespace

TEST_F(ElectBeeTest, AHeroIsNoticedWithinItsRangeEdgesIncluded)
{
	struct Case
	{
		float dx, dy;
		bool noticed;
	};
	// The cases bear out a reach of 500 px across and 250 px up or down, counted in whole pixels:
	// 500.9 still passes as 500, while 501 does not.
	const Case cases[] = {
	    {500.f, 0.f, true},     {500.9f, 0.f, true}, {501.f, 0.f, false},
	    {-500.f, -250.f, true}, {0.f, 251.f, false}, {0.f, -251.f, false},
	};
	for (const Case& c : cases)
	{
		CElectBee* bee = Start(600, 300);
		ASSERT_NE(bee, nullptr);
		// Start has already run a frame in which the bee may have moved, so it is put back. No
		// frame runs before CheckIdle, which keeps the distances exact.
		bee->SetPosition(600.f, 300.f, 0.f);
		Hero()->SetPosition(bee->GetX() + c.dx, bee->GetY() + c.dy, 0.f);
		EXPECT_EQ(!bee->CheckIdle(), c.noticed) << c.dx << ", " << c.dy;
	}
}

TEST_F(ElectBeeTest, ItChasesTheHeroWaitsAboveHimThenDivesAndStings)
{
	CElectBee* bee = Start(700, 300);
	ASSERT_NE(bee, nullptr);
	EXPECT_EQ(bee->m_pCurrentState, CElectBeeStateChase::GetSingletonPtr())
	    << "the hero is 400 px off and 200 px below: in range";
	// Each wait starts in the state the previous one ended in, so the limits bound single phases
	// and the order of the states is checked as well.
	ASSERT_LT(Until<CElectBeeStateWait>(bee, 300), 300);
	EXPECT_TRUE(bee->CheckReady());
	EXPECT_LT(bee->GetY(), Hero()->GetY() - 100.f) << "above him";
	ASSERT_LT(Until<CElectBeeStatePrepare>(bee, 30), 30);
	const float y = bee->GetY();
	ASSERT_LT(Until<CElectBeeStateFlyDown>(bee, 30), 30);
	EXPECT_LT(bee->GetY(), y) << "it rose to wind up";
	// Read before the dive lands, so that the damage counted is the sting's.
	const int before = Taken();
	ASSERT_LT(Until<CElectBeeStateAttack>(bee, 60), 60);
	EXPECT_GT(Taken(), before) << "the sting hurt him";
	ASSERT_LT(Until<CElectBeeStateFlyUp>(bee, 30), 30);
	EXPECT_FALSE(bee->IsApproaching());
}

TEST_F(ElectBeeTest, AHitHurtsItForThirteenUpdatesInWhichFurtherHitsAreIgnored)
{
	CElectBee* bee = Start(300, 200);
	ASSERT_NE(bee, nullptr);
	const int hp = bee->GetHP();
	bee->AddAttacker(Hero(), 5, 1);
	Frames(1);
	ASSERT_EQ(bee->m_pCurrentState, CElectBeeStateHurt::GetSingletonPtr());
	EXPECT_EQ(bee->GetHP(), hp - 5);
	EXPECT_LT(bee->GetV().Y, 0.f) << "knocked up, away from the hero below";
	int n = 0;
	while (n < 30 && bee->m_pCurrentState == CElectBeeStateHurt::GetSingletonPtr())
	{
		// A new hit comes before every frame, so one that counted would lower the hit points or
		// stretch the 13 updates (200 / 16 = 12.5, rounded up).
		bee->AddAttacker(Hero(), 5, 1);
		Frames(1);
		++n;
	}
	EXPECT_EQ(n, 13) << "200 ms on the 16 ms clock";
	EXPECT_EQ(bee->GetHP(), hp - 5) << "hits while hurt are ignored";
}

TEST_F(ElectBeeTest, BurstsThrowEightPiecesAndTheThirdReusesTheFirstEight)
{
	CElectBee* bee = Start(300, 200);
	ASSERT_NE(bee, nullptr);
	const CElectBeeDebris& d = bee->Debris();
	for (int burst = 0; burst < 3; ++burst)
	{
		bee->DropObjects();
		// The pool holds sixteen pieces: bursts 0 and 1 fill 0-7 and 8-15, and burst 2 starts
		// again at 0. The cursor wraps only when the next burst begins, so it reads 16 after burst
		// 1.
		const int first = burst == 1 ? 8 : 0;
		EXPECT_EQ(d.Cursor(), first + 8) << "burst " << burst;
		for (int i = first; i < first + 8; ++i)
		{
			const AnimObject2D* p = d.Piece(i);
			ASSERT_NE(p, nullptr);
			EXPECT_TRUE(p->m_bVisible);
			EXPECT_LE(std::abs(p->m_fPosX - bee->GetX()), 50.f);
			// Flung away from the bee: its side decides the direction.
			const float ox = p->m_fPosX - bee->GetX();
			// No frame runs after DropObjects, so these are still the launch places and speeds.
			// Both sides are compared as signs: a piece right of the bee must fly right, any other
			// must not.
			EXPECT_EQ(d.Velocity(i).X > 0.f, ox > 0.f) << "piece " << i;
			EXPECT_GE(std::abs(d.Velocity(i).X), 100.f);
			EXPECT_LE(std::abs(d.Velocity(i).X), 500.f);
		}
	}
}

TEST_F(ElectBeeTest, DeadItBurstsAndIsGoneWithinNinetyFourUpdates)
{
	CElectBee* bee = Start(300, 200);
	ASSERT_NE(bee, nullptr);
	bee->AddAttacker(Hero(), 1000, 1);
	Frames(1);
	ASSERT_EQ(bee->m_pCurrentState, CElectBeeStateDead::GetSingletonPtr());
	int n = 0;
	while (n < 200 && !bee->IsRemoved())
	{
		Frames(1);
		++n;
	}
	EXPECT_TRUE(bee->IsRemoved());
	// 1500 / 16 = 93.75, so the 94th update is the last one allowed. The loop's limit of 200
	// leaves room to see a late removal.
	EXPECT_LE(n, 94) << "1500 ms at most, even with pieces still falling";
	Frames(2);
	EXPECT_FALSE(bee->m_bActive);
}

TEST_F(ElectBeeDrawnWindUpTest, AWindUpAsLongAsTheDrawnOneKeepsHimInRangeAndEndsInTheSting)
{
	CElectBee* bee = Start(700, 300);
	ASSERT_NE(bee, nullptr);
	ASSERT_LT(Until<CElectBeeStatePrepare>(bee, 400), 400);
	float top = bee->GetY();
	int n = 0;
	while (n < 200 && bee->m_pCurrentState != CElectBeeStateAttack::GetSingletonPtr())
	{
		// Checked every frame, because a bee that rose out of range would fall back to idle and
		// could still sting on a later try.
		ASSERT_NE(bee->m_pCurrentState, CElectBeeStateIdle::GetSingletonPtr()) << "it lost him after " << n;
		Frames(1);
		top = std::min(top, bee->GetY());
		++n;
	}
	EXPECT_EQ(bee->m_pCurrentState, CElectBeeStateAttack::GetSingletonPtr())
	    << "it dives onto him and stings";
	// top is the smallest y seen, the highest point of the rise. More than rangeY above the hero,
	// he would be out of the bee's reach.
	EXPECT_LE(Hero()->GetY() - top, bee->Tuning().rangeY) << "the rise stays within his reach and the view";
}
