// The USB snake: its anchor drops the snake after its wait, or at once for
// a hero right under it; the snake crawls to the hero, wraps him, lets him
// go hurt and crawls off; a destroyed anchor lets a held hero go.
#include "ColumnLevelFixture.h"

#include "AI/Electronics/CUsbSnake.h"
#include "AI/Electronics/CUsbSnakeBody.h"
#include "AI/Electronics/CUsbSnakeStates.h"
#include "AI/Hero/CWormStateBindHurt.h"

using elect_test::Record;

namespace
{
constexpr int kAx = 700, kAy = 300;

class UsbSnakeTest : public elect_test::ColumnLevelTest
{
protected:
	CUsbSnake* Start(float heroX)
	{
		StartLevel({Record(CUsbSnake::CLASS_ID, 4, kAx, kAy)});
		CUsbSnake* snake = Find<CUsbSnake>();
		Hero()->SetPosition(heroX, 500.f, 0.f);
		return snake;
	}
	// Updates until the body is in the state, at most n.
	template <typename S>
	int Until(CUsbSnake* snake, int n)
	{
		int i = 0;
		while (i < n && snake->GetBody()->m_pCurrentState != S::GetSingletonPtr())
		{
			Frames(1);
			++i;
		}
		return i;
	}
};
} // namespace

TEST_F(UsbSnakeTest, ItDropsAfterItsWaitOrAtOnceForAHeroLessThanTenPixelsAway)
{
	struct Case
	{
		float dx;
		int updates; // from the wait's start to the drop
	};
	const Case cases[] = {{9.9f, 1}, {-9.9f, 1}, {10.f, 125}, {-10.5f, 125}, {400.f, 125}};
	for (const Case& c : cases)
	{
		CUsbSnake* snake = Start(kAx + c.dx);
		ASSERT_NE(snake, nullptr);
		Frames(1);
		ASSERT_TRUE(snake->m_bActive);
		int n = 0;
		while (n < 200 && snake->m_pCurrentState != CUsbSnakeFall_Group::GetSingletonPtr())
		{
			Hero()->SetPosition(kAx + c.dx, Hero()->GetY(), 0.f);
			Frames(1);
			++n;
		}
		EXPECT_NEAR(n, c.updates, 1) << c.dx << " px";
		EXPECT_TRUE(snake->GetBody()->m_bActive);
	}
}

TEST_F(UsbSnakeTest, ItWrapsTheHeroForTwoSecondsLetsHimGoWithTwentyDamageAndLeavesForFour)
{
	CUsbSnake* snake = Start(kAx - 150.f);
	ASSERT_NE(snake, nullptr);
	ASSERT_LT(Until<CUsbSnakeMove>(snake, 300), 300) << "dropped and landed";
	EXPECT_LT(snake->GetBody()->GetV().X, 0.f) << "crawling to the hero";
	ASSERT_LT(Until<CUsbSnakeWrap>(snake, 300), 300);
	EXPECT_EQ(snake->GetBody()->Held(), Hero());
	Frames(1);
	EXPECT_EQ(Hero()->m_pCurrentState, CWormStateBindHurt::GetSingletonPtr());
	const int before = Taken();
	const int held = Until<CUsbSnakeLeave>(snake, 300);
	EXPECT_NEAR(held, 124, 1) << "2000 ms";
	EXPECT_EQ(snake->GetBody()->Held(), nullptr);
	Frames(2);
	EXPECT_NE(Hero()->m_pCurrentState, CWormStateBindHurt::GetSingletonPtr());
	EXPECT_EQ(Taken() - before, 20);
	// Away from it now, the hero is left alone while it crawls off.
	Hero()->SetPosition(kAx + 600.f, 500.f, 0.f);
	const int left = Until<CUsbSnakeFall>(snake, 400);
	EXPECT_NEAR(left, 125, 2) << "the anchor's wait (2000 ms) comes before the leave time";
}

TEST_F(UsbSnakeTest, AnAnchorDestroyedMidWrapLetsTheHeroGoAndTakesTheSnakeBack)
{
	CUsbSnake* snake = Start(kAx - 150.f);
	ASSERT_NE(snake, nullptr);
	ASSERT_LT(Until<CUsbSnakeWrap>(snake, 600), 600);
	Frames(2);
	ASSERT_EQ(Hero()->m_pCurrentState, CWormStateBindHurt::GetSingletonPtr());
	const int before = Taken();
	snake->AddAttacker(Hero(), 1000, 1);
	Frames(3);
	EXPECT_TRUE(snake->IsRemoved());
	EXPECT_FALSE(snake->GetBody()->m_bActive);
	EXPECT_NE(Hero()->m_pCurrentState, CWormStateBindHurt::GetSingletonPtr()) << "free";
	EXPECT_EQ(Hero()->m_pLinkActor, nullptr);
	EXPECT_EQ(Taken(), before) << "let go unhurt";
}

TEST_F(UsbSnakeTest, AHitThatLeavesHitPointsOnlyLowersThem)
{
	CUsbSnake* snake = Start(kAx + 400.f);
	ASSERT_NE(snake, nullptr);
	Frames(1);
	const int hp = snake->GetHP();
	ASSERT_EQ(hp, 20);
	snake->AddAttacker(Hero(), 19, 1);
	Frames(1);
	EXPECT_EQ(snake->GetHP(), 1);
	EXPECT_FALSE(snake->IsRemoved());
	snake->AddAttacker(Hero(), 1, 1);
	Frames(2);
	EXPECT_TRUE(snake->IsRemoved());
}
