// The disc column: its manager stacks the towers that name it, they fire
// one after another from the bottom, and after a volley with the hero close
// in front the column hops tower by tower to the other side of its offset.
#include "ColumnLevelFixture.h"

#include "AI/Electronics/CDvdDisc.h"
#include "AI/Electronics/CDvdTower.h"
#include "AI/Electronics/CDvdTowerManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

using elect_test::Record;

namespace
{
constexpr int kMx = 700, kMy = 500;

// Tests go through their cases by calling Column again, which starts the level anew, so a manager
// or tower pointer is used only until the next call.
class DvdTowerTest : public elect_test::ColumnLevelTest
{
protected:
	// A manager at (kMx, kMy) with `towers` towers naming it.
	CDvdTowerManager* Column(int towers, int offset = 200, int interval = 100, int y = kMy)
	{
		std::vector<ActorRecord> records = {Record(CDvdTowerManager::CLASS_ID, 9, kMx, y,
		                                           {{CDvdTowerManager::WORD_SHOOT_INTERVAL, interval},
		                                            {CDvdTowerManager::WORD_TARGET_OFFSET, offset}})};
		// The towers start near (100, 100), far from the column, so one found at kMx was put there
		// by the manager.
		for (int i = 0; i < towers; ++i)
			records.push_back(
			    Record(CDvdTower::CLASS_ID, 20 + i, 100 + 10 * i, 100, {{CDvdTower::WORD_MANAGER_ID, 9}}));
		StartLevel(records);
		CDvdTowerManager* manager = Find<CDvdTowerManager>();
		// One frame lets the manager stack its towers before a test reads them. Without a manager
		// the null goes back to the caller's ASSERT_NE.
		if (manager)
			Frames(1);
		return manager;
	}
	// Frames until the manager is in the mode (at most n); the frames run.
	int Until(CDvdTowerManager* m, CDvdTowerManager::Mode mode, int n = 400)
	{
		int i = 0;
		// The mode is tested before each frame, so a mode already reached gives 0. If it never
		// comes the result is n, which is why callers assert less than their limit.
		while (i < n && m->GetMode() != mode)
		{
			Frames(1);
			++i;
		}
		return i;
	}
};
} // namespace

TEST_F(DvdTowerTest, TheManagerStacksItsTowersEveryTwentySixPixelsFacingTheHero)
{
	CDvdTowerManager* m = Column(3);
	ASSERT_NE(m, nullptr);
	ASSERT_TRUE(m->m_bActive);
	ASSERT_EQ(m->GetTowers().size(), 3u);
	EXPECT_EQ(m->GetStep(), 26) << "60 px boxes: 60 / 2 - 4";
	for (int i = 0; i < 3; ++i)
	{
		const CDvdTower* t = m->GetTowers()[std::size_t(i)];
		EXPECT_TRUE(t->m_bActive);
		EXPECT_FLOAT_EQ(t->GetX(), float(kMx));
		// y grows downward: the three towers sit at 500, 474 and 448.
		EXPECT_FLOAT_EQ(t->GetY(), float(kMy - 26 * i)) << "tower 0 at the bottom";
		EXPECT_FALSE(t->IsFace2Right()) << "the hero is on the left";
	}
}

TEST_F(DvdTowerTest, AHopUnderFourTimesTheHerosGravityFliesItsArcAndLandsOnTheTarget)
{
	struct Case
	{
		float dx, dy;
		float time;
		int updates;
	};
	// WORM_G 3000, JUMP_HEIGHT 50: g 12000; up and down over the higher end.
	const Case cases[] = {
	    {200.f, 0.f, 0.1826f, 12},
	    {-200.f, -100.f, 0.1581f + 0.0913f, 16},
	    {200.f, 100.f, 0.0913f + 0.1581f, 16},
	};
	// 50 px at g 12000 take sqrt(2 * 50 / 12000) = 0.0913 s, and 150 px take 0.1581 s. A level hop
	// is twice the first, 0.1826 s; at 16 ms an update that is 11.4, so it lands in the 12th. The
	// uneven hops last 0.2494 s, 15.6 updates, so 16.
	for (const Case& c : cases)
	{
		CDvdTowerManager* m = Column(1, 0);
		ASSERT_NE(m, nullptr);
		CDvdTower* t = m->GetTowers().front();
		const float x0 = t->GetX(), y0 = t->GetY();
		t->Jump({x0 + c.dx, y0 + c.dy});
		EXPECT_NEAR(t->GetJumpTime(), c.time, 0.0005f) << c.dx << ", " << c.dy;
		if (c.dy == 0.f)
		{
			// Across, 200 px / 0.1826 s; upward, 12000 * 0.0913 s. Both come to 1095.4 for this
			// case.
			EXPECT_NEAR(t->GetV().X, 1095.4f, 0.2f);
			EXPECT_NEAR(t->GetV().Y, -1095.4f, 0.2f);
		}
		int n = 0;
		float top = y0;
		// The limit of 40 lies well above the 16 updates expected, so a hop that never lands fails
		// the count below instead of hanging the test.
		while (n < 40 && t->IsJumping())
		{
			Frames(1);
			top = std::min(top, t->GetY());
			++n;
		}
		EXPECT_EQ(n, c.updates) << c.dx << ", " << c.dy;
		EXPECT_FLOAT_EQ(t->GetX(), x0 + c.dx);
		EXPECT_FLOAT_EQ(t->GetY(), y0 + c.dy) << "snapped onto its place";
		// The arc peaks 50 px over the higher end, but the height is sampled once a frame and can
		// miss the peak, so 30 px is enough.
		EXPECT_LT(top, std::min(y0, y0 + c.dy) - 30.f) << "over the higher end";
	}
}

TEST_F(DvdTowerTest, TheTowersFireFromTheBottomUpOneDiscEachThatHurtsTheHero)
{
	CDvdTowerManager* m = Column(2, 0, 100);
	ASSERT_NE(m, nullptr);
	Hero()->SetPosition(kMx - 250.f, 500.f, 0.f);
	const CDvdTower* bottom = m->GetTowers()[0];
	const CDvdTower* top = m->GetTowers()[1];
	ASSERT_LT(Until(m, CDvdTowerManager::SHOOTING), 400);
	int n = 0;
	// Stops on the first frame that shows the bottom disc in flight, so the check of the top
	// tower's disc compares the two at that moment.
	while (n < 100 && bottom->GetDisc()->IsFree())
	{
		Frames(1);
		++n;
	}
	ASSERT_FALSE(bottom->GetDisc()->IsFree());
	EXPECT_TRUE(top->GetDisc()->IsFree()) << "the bottom tower first";
	EXPECT_FLOAT_EQ(const_cast<CDvdDisc*>(bottom->GetDisc())->GetV().X, -500.f)
	    << "out toward the hero at the disc speed";
	const int before = Taken();
	for (n = 0; n < 100 && Taken() == before; ++n)
		Frames(1);
	EXPECT_GT(Taken(), before) << "a disc hurt him";
	EXPECT_FALSE(top->GetDisc()->IsFree() && bottom->GetDisc()->IsFree() && n > 99);
}

TEST_F(DvdTowerTest, ADiscIsFreeAgainOnceItLeavesTheViewAndFliesAgain)
{
	// The column up in the air: its disc flies over the hero's head.
	CDvdTowerManager* m = Column(1, 0, 100, 250);
	ASSERT_NE(m, nullptr);
	Hero()->SetPosition(kMx - 500.f, 500.f, 0.f);
	const CDvdTower* t = m->GetTowers()[0];
	float furthest = float(kMx), last = float(kMx);
	int launches = 0;
	for (int n = 0; n < 400; ++n)
	{
		Frames(1);
		const CDvdDisc* disc = t->GetDisc();
		if (disc->IsFree())
			continue;
		// A disc in flight moves left here, so an x greater than the last one seen means a new
		// launch: 210 followed by 690 adds one. As last begins at kMx, a first disc seen at or
		// left of 700 is not counted.
		launches += disc->GetX() > last;
		last = disc->GetX();
		furthest = std::min(furthest, last);
	}
	EXPECT_GE(launches, 2) << "freed, then shot again";
	const float left = CLevelActor::CameraRect(level).UpperLeftCorner.X;
	// Its box (120 px in the test bank) wholly past the edge, one step at most.
	EXPECT_GT(furthest, left - 70.f) << "freed at the view's edge";
	// The lower bound allows half the box, 60 px, plus one 8 px step (500 px/s for 16 ms). This
	// upper bound shows that the disc was not freed early, while still well inside the view.
	EXPECT_LT(furthest, left + 30.f);
	EXPECT_EQ(Taken(), 0) << "over his head";
}

TEST_F(DvdTowerTest, AfterAVolleyAHeroWithinTheWarningRangeMakesTheColumnHopUnlessTheOffsetIsANudge)
{
	struct Case
	{
		int offset;
		float heroDx;
		bool hops;
	};
	// The range is inclusive: 300 px makes the column hop and 301 does not. An offset of 1 or -1
	// never does, even with the hero at 100 px.
	const Case cases[] = {
	    {200, -300.f, true}, {-200, -300.f, true}, {200, -301.f, false},
	    {1, -100.f, false},  {-1, -100.f, false},
	};
	for (const Case& c : cases)
	{
		CDvdTowerManager* m = Column(2, c.offset, 50);
		ASSERT_NE(m, nullptr);
		Hero()->SetPosition(kMx + c.heroDx, 500.f, 0.f);
		bool hopped = false;
		for (int i = 0; i < 500 && !hopped; ++i)
		{
			// He is put back before every frame, so that neither a disc's hit nor his own movement
			// changes the distance under test.
			Hero()->SetPosition(kMx + c.heroDx, 500.f, 0.f);
			Frames(1);
			hopped = m->GetMode() == CDvdTowerManager::JUMPING;
		}
		EXPECT_EQ(hopped, c.hops) << "offset " << c.offset << ", hero at " << c.heroDx;
	}
}

TEST_F(DvdTowerTest, AHopMovesTheWholeColumnAcrossAndTurnsTheOffset)
{
	for (int towers : {1, 3})
	{
		CDvdTowerManager* m = Column(towers, 200, 50);
		ASSERT_NE(m, nullptr);
		Hero()->SetPosition(kMx - 250.f, 500.f, 0.f);
		ASSERT_LT(Until(m, CDvdTowerManager::JUMPING, 600), 600);
		for (int i = 0; i < 600 && m->GetMode() == CDvdTowerManager::JUMPING; ++i)
		{
			Hero()->SetPosition(kMx - 250.f, 500.f, 0.f);
			Frames(1);
		}
		ASSERT_EQ(m->GetMode(), CDvdTowerManager::WAITING) << towers << " towers";
		EXPECT_FLOAT_EQ(m->GetX(), float(kMx + 200)) << "moved by the offset";
		EXPECT_FLOAT_EQ(m->GetJumpOffset(), -200.f);
		// The hero was last placed at 450, now 450 px from the column and beyond the 300 px that
		// set off a hop, so it can settle before the places are read.
		for (int i = 0; i < 40; ++i)
			Frames(1);
		std::vector<float> ys;
		for (const CDvdTower* t : m->GetTowers())
		{
			EXPECT_FALSE(t->IsJumping());
			EXPECT_FLOAT_EQ(t->GetX(), float(kMx + 200));
			ys.push_back(t->GetY());
		}
		// Towers may land in another order than they stood in, so only the set of heights is
		// compared. Sorted, the topmost comes first: 448, 474, 500 for three towers.
		std::sort(ys.begin(), ys.end());
		for (int i = 0; i < towers; ++i)
			EXPECT_FLOAT_EQ(ys[std::size_t(i)], float(kMy - 26 * (towers - 1 - i))) << "stacked again";
	}
}

TEST_F(DvdTowerTest, AHeroOutOfTheActiveRangeKeepsTheColumnWaiting)
{
	CDvdTowerManager* m = Column(2, 200, 50);
	ASSERT_NE(m, nullptr);
	for (int i = 0; i < 300; ++i)
	{
		// One pixel past 600. The mode is checked after every frame, so even a brief change of
		// mode fails.
		Hero()->SetPosition(kMx - 601.f, 500.f, 0.f);
		Frames(1);
		ASSERT_EQ(m->GetMode(), CDvdTowerManager::WAITING) << "frame " << i;
	}
}

TEST_F(DvdTowerTest, BurstTowersLeaveTheColumnAndAnEmptyColumnRetires)
{
	CDvdTowerManager* m = Column(2, 0);
	ASSERT_NE(m, nullptr);
	// A copy, because the manager's own list shrinks as towers burst and the test still needs both
	// pointers.
	std::vector<CDvdTower*> towers = m->GetTowers();
	towers[0]->AddAttacker(Hero(), 1000, 1);
	Frames(1);
	ASSERT_EQ(m->GetTowers().size(), 1u);
	EXPECT_TRUE(towers[0]->IsRemoved());
	towers[1]->AddAttacker(Hero(), 10, 1);
	Frames(1);
	EXPECT_EQ(m->GetTowers().size(), 1u) << "hit points left";
	towers[1]->AddAttacker(Hero(), 1000, 1);
	// More than one frame, since the tower has to burst and leave before the emptied manager can
	// retire and go inactive.
	Frames(3);
	EXPECT_TRUE(m->GetTowers().empty());
	EXPECT_TRUE(m->IsRemoved());
	EXPECT_FALSE(m->m_bActive);
}
