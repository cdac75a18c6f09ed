// The bungee hero on his rope: the bounce cycle, the keys, wall hits and the
// rope's damage, the snap, the cut in half and the end of his duel.
#include "BungeeLevelStateFixture.h"

#include "AI/Bungee/CWormStateBungee.h"

namespace
{
class BungeeWormTest : public bungeetest::BungeeLevelTest
{
};
} // namespace

// The modes are met in the order 0, 1, 7, 4, 6 and back to 0. The hero is alone, so nothing can
// disturb the timing. Frames are 16 ms, and the first two counts run from the start while the
// others count from the previous change.
TEST_F(BungeeWormTest, RopeCycleRunsThroughItsPhasesOnTime)
{
	StartDuel(0, 1, false, false);
	CBungeeWorm* hero = Hero();
	ASSERT_NE(hero, nullptr);
	EXPECT_EQ(hero->RopeMode(), 0);
	EXPECT_FLOAT_EQ(hero->GetX(), 800.f);
	const int stretch = FramesUntilMode(1);
	EXPECT_NEAR(stretch, 91, 1);
	// The helper returns after the frame that showed the new mode, so one frame of movement is
	// taken off again to get the height at which the change was seen.
	EXPECT_NEAR(hero->GetY() - hero->m_V.Y * 0.016f, 2423.6f, 1.f) << "where the change was seen";
	EXPECT_NEAR(hero->m_V.Y, 2880.f, 40.f);
	const int bottom = stretch + FramesUntilMode(7);
	EXPECT_NEAR(bottom, 265, 1);
	EXPECT_NEAR(hero->GetY(), 8804.f, 10.f);
	const int climb = FramesUntilMode(4);
	EXPECT_NEAR(climb, 63, 1) << "the bottom pause";
	const int top = FramesUntilMode(6);
	EXPECT_NEAR(hero->GetY(), 348.f, 10.f);
	const int drop = FramesUntilMode(0);
	EXPECT_NEAR(drop, 32, 1) << "the top pause";
	EXPECT_NEAR(bottom + climb + top + drop, 586, 3) << "one whole cycle";
}

TEST_F(BungeeWormTest, SideKeysDiveAndDashMoveTheHero)
{
	StartDuel(0, 1, false, false);
	CBungeeWorm* hero = Hero();
	ASSERT_NE(hero, nullptr);
	Frame(16);
	Press(PAD_KEY_RIGHT);
	Frame(16);
	const float x = hero->GetX();
	Frame(16);
	// 9.6 in one 16 ms frame is 600 a second. The distance is taken over the second frame of the
	// key press.
	EXPECT_NEAR(hero->GetX() - x, 9.6f, 0.01f);
	Lift(PAD_KEY_RIGHT);
	Frame(16);
	EXPECT_FLOAT_EQ(hero->m_V.X, 0.f);

	const float vy = hero->m_V.Y;
	Press(PAD_KEY_DOWN);
	Frame(16);
	// The single push of 200 and one frame of gravity, 2000 * 0.016 = 32, add up to 232.
	EXPECT_NEAR(hero->m_V.Y - vy, 200.f + 2000.f * 0.016f, 0.5f) << "the push on top of gravity";
	EXPECT_TRUE(hero->IsDiving());
	int frames = 1;
	while (hero->IsDiving() && frames < 100)
	{
		Frame(16);
		++frames;
	}
	EXPECT_NEAR(frames, 33, 1) << "the offset runs from 50 to -50 at 200 a second";
	EXPECT_FLOAT_EQ(hero->CameraOffset(), -50.f);
	Lift(PAD_KEY_DOWN);

	const float start = hero->GetX();
	Press(PAD_KEY_JUMP);
	Frame(16);
	Lift(PAD_KEY_JUMP);
	EXPECT_TRUE(CBungeeWormTestPeer::Dashing(*hero));
	EXPECT_FALSE(CBungeeWormTestPeer::Control(*hero));
	EXPECT_FLOAT_EQ(hero->m_A.X, -1500.f) << "against a dash to the right, the way he faces";
	int dash = 1;
	while (!CBungeeWormTestPeer::Control(*hero) && dash < 200)
	{
		Frame(16);
		++dash;
	}
	EXPECT_NEAR(dash, 62, 1);
	// The distance fits a speed that falls evenly to nothing: from 1500, slowed by 1500 a second,
	// it takes one second, about 62 frames, and covers 1500 / 2 = 750.
	EXPECT_NEAR(hero->GetX() - start, 750.f, 30.f);
}

struct WallCase
{
	const char* name;
	std::vector<int> gapsMs; // before each touch
	bool opponentBeaten;
	int ropeDamage;
	// Only compared as snapped or not, so the 0 in the table does not ask for mode 0.
	int mode;
};

class BungeeWallTest : public BungeeWormTest, public ::testing::WithParamInterface<WallCase>
{
};

TEST_P(BungeeWallTest, WallTouchesCountOncePerTwoSeconds)
{
	const WallCase c = GetParam();
	StartDuel(0, 1, false, false);
	CBungeeWorm* hero = Hero();
	ASSERT_NE(hero, nullptr);
	CBungeeWormTestPeer::FloxDefeated(*hero) = c.opponentBeaten;
	for (int gap : c.gapsMs)
	{
		// Whole frames only: 300 ms becomes 18 frames or 288 ms, and 2100 ms becomes 131 frames or
		// 2096 ms, still more than the two seconds after which a touch counts again.
		Frames(gap / 16);
		hero->SetPosition(390.f, 1000.f, 0.f);
		// Set again just before the touch, so that it is judged by the case's value whatever the
		// frames in between have done to it.
		CBungeeWormTestPeer::FloxDefeated(*hero) = c.opponentBeaten;
		Frame(16);
		EXPECT_FLOAT_EQ(hero->m_A.X, -6500.f);
		// Thrown off at 1300 and already slowed for one frame: 6500 * 0.016 = 104, leaving 1196.
		// The throw happens on every touch, also on those that do no damage to the rope.
		EXPECT_NEAR(hero->m_V.X, 1300.f - 6500.f * 0.016f, 0.01f) << "thrown off the left wall";
		EXPECT_TRUE(CBungeeWormTestPeer::Hit(*hero));
	}
	EXPECT_EQ(hero->RopeDamage(), c.ropeDamage);
	EXPECT_EQ(hero->RopeMode() == BungeeShaft::ROPE_SNAPPED, c.mode == BungeeShaft::ROPE_SNAPPED);
	if (c.mode == BungeeShaft::ROPE_SNAPPED)
	{
		EXPECT_EQ(hero->m_nAnim, 23);
		EXPECT_GT(hero->m_A.Y, 0.f);
	}
}

// The second and third quick touches fall within two seconds of the first, so the damage stays 1.
// The ninth counted touch is the one that snaps the rope.
INSTANTIATE_TEST_SUITE_P(
    Cases, BungeeWallTest,
    ::testing::Values(WallCase{"QuickTouchesCountOnce", {0, 300, 300}, false, 1, 0},
                      WallCase{"SlowTouchesEachCount", {0, 2100, 2100}, false, 3, 0},
                      WallCase{
                          "NinthSnaps", {0, 2100, 2100, 2100, 2100, 2100, 2100, 2100, 2100}, false, 9, 8},
                      WallCase{"NoDamageAfterTheOpponentLost", {0, 2100}, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BungeeWormTest, AHeroThatFallsWhileTheOpponentLivesReplaysTheRound)
{
	StartDuel(0, 1, true, false);
	CBungeeWorm* hero = Hero();
	ASSERT_NE(hero, nullptr);
	const int lives = hero->GetLives();
	hero->SetHalfCut();
	EXPECT_EQ(hero->RopeMode(), BungeeShaft::ROPE_ENDED);
	EXPECT_TRUE(hero->IsHalfCut());
	EXPECT_FLOAT_EQ(hero->m_V.X, -800.f);
	// 187 frames are 2992 ms, and the hero is not finished yet. The next frame passes 3000 ms, and
	// two more let the round start again.
	Frames(187);
	EXPECT_FALSE(hero->m_bFinished);
	Frame(16);
	Frames(2);
	EXPECT_EQ(level->GetRoundNumber(), 0) << "the same round again";
	// Read through the pointer taken before the fall: the replay puts the same hero back on his
	// rope, one life poorer.
	EXPECT_EQ(hero->GetLives(), lives - 1);
	EXPECT_EQ(hero->RopeMode(), BungeeShaft::ROPE_DROP);
	EXPECT_FALSE(hero->IsHalfCut());
}
