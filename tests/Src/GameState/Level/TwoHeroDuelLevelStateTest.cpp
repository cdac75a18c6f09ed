// The rope duel with two heroes on a test-built level (the game itself has one
// player): the contacts the opponent counts toward its spin, the two heroes
// bumping each other, the second hero kept near the camera and the first
// waiting at the top while the other still climbs.
#include "BungeeLevelStateFixture.h"

namespace
{
class TwoHeroDuelTest : public bungeetest::BungeeLevelTest
{
protected:
	// Puts both heroes at these places in the stretch (mode 1), still, with
	// control and no pause time.
	void Place(float x0, float y0, float x1, float y1)
	{
		for (int i = 0; i < 2; ++i)
		{
			CBungeeWorm* h = Hero(i);
			h->SetPosition(i == 0 ? x0 : x1, i == 0 ? y0 : y1, 0.f);
			CBungeeWormTestPeer::RopeMode(*h) = 1;
			h->m_V.set(0.f, 0.f);
			h->m_A.set(0.f, 0.f);
			CBungeeWormTestPeer::Dashing(*h) = CBungeeWormTestPeer::Hit(*h) = false;
			CBungeeWormTestPeer::Control(*h) = true;
			CBungeeWormTestPeer::ModeTime(*h) = 0;
		}
	}
};

struct SpinCase
{
	int round;
	int touches;
};

class TwoHeroSpinTest : public TwoHeroDuelTest, public ::testing::WithParamInterface<SpinCase>
{
};
} // namespace

// Each hero's contacts count; the spin needs twice the one-player count.
TEST_P(TwoHeroSpinTest, QuickContactsOfBothHeroesStartTheSpinAtTheRoundsCount)
{
	const SpinCase c = GetParam();
	StartDuel(c.round, 2, true, false);
	CFlox* flox = Opponent();
	ASSERT_TRUE(flox && Hero(0) && Hero(1));
	EXPECT_EQ(level->GetMainPlayerCount(), 2);
	EXPECT_EQ(flox->GetTouchesToSpin(), c.touches);
	for (int i = 0; i < c.touches; ++i)
	{
		EXPECT_FALSE(flox->IsSpinning()) << "contact " << i;
		CBungeeWorm* hero = Hero(i % 2);
		CBungeeWorm* other = Hero(1 - i % 2);
		flox->SetPosition(1000.f, 3000.f, 0.f);
		flox->EndWallBounce();
		other->SetPosition(1600.f, 6000.f, 0.f);
		hero->SetPosition(980.f, 3000.f, 0.f);
		CBungeeWormTestPeer::Dashing(*hero) = false;
		hero->m_V.X = 0.f;
		Frame(16);
		hero->SetPosition(600.f, 6000.f, 0.f);
		Frames(3);
	}
	EXPECT_TRUE(flox->IsSpinning());
}

INSTANTIATE_TEST_SUITE_P(Rounds, TwoHeroSpinTest,
                         ::testing::Values(SpinCase{0, 10}, SpinCase{1, 10}, SpinCase{2, 8}));

struct BumpCase
{
	const char* what;
	bool dashing0, dashing1;
	// What the contact gives each hero: hit time, horizontal speed and
	// acceleration (the heroes then take one step of their own in the frame).
	int hitTime0, hitTime1;
	float vx0, vx1, ax0, ax1;
};

// Hero 0 stands left of hero 1 and they touch once; a dasher rebounds at 800,
// a hero a dasher runs into is thrown at 1300, two still heroes part at 800.
TEST_F(TwoHeroDuelTest, HeroesThatTouchBumpEachOtherOnce)
{
	const BumpCase cases[] = {
	    {"both dashing", true, true, 150, 150, -800.f, 800.f, 800.f, -800.f},
	    {"hero 0 dashing", true, false, 150, -500, -800.f, 1300.f, 800.f, -2600.f},
	    {"hero 1 dashing", false, true, -500, 150, -1300.f, 800.f, 2600.f, -800.f},
	    {"neither dashing", false, false, 0, 0, -800.f, 800.f, 0.f, 0.f},
	};
	StartDuel(0, 2, true, false);
	CFlox* flox = Opponent();
	ASSERT_TRUE(flox && Hero(0) && Hero(1));
	for (const BumpCase& c : cases)
	{
		SCOPED_TRACE(c.what);
		// The opponent hangs far below, out of reach.
		flox->SetPosition(1125.f, 8000.f, 0.f);
		Place(600.f, 6000.f, 1500.f, 6000.f);
		Frame(16); // apart, the heroes' contact counts again
		Place(1000.f, 3000.f, 1030.f, 3000.f);
		CBungeeWormTestPeer::Dashing(*Hero(0)) = c.dashing0;
		CBungeeWormTestPeer::Dashing(*Hero(1)) = c.dashing1;
		Frame(16);
		for (int i = 0; i < 2; ++i)
		{
			CBungeeWorm* h = Hero(i);
			SCOPED_TRACE(i);
			EXPECT_TRUE(CBungeeWormTestPeer::Hit(*h));
			EXPECT_FALSE(CBungeeWormTestPeer::Control(*h));
			EXPECT_FALSE(CBungeeWormTestPeer::Dashing(*h));
			EXPECT_EQ(CBungeeWormTestPeer::HitTime(*h), (i == 0 ? c.hitTime0 : c.hitTime1) + 16);
			const float ax = i == 0 ? c.ax0 : c.ax1;
			EXPECT_FLOAT_EQ(h->m_A.X, ax);
			EXPECT_NEAR(h->m_V.X, (i == 0 ? c.vx0 : c.vx1) + ax * 0.016f, 0.01f);
		}
		EXPECT_FLOAT_EQ(CBungeeWormTestPeer::ContactDir(*Hero(0)).X, -1.f);
		EXPECT_FLOAT_EQ(CBungeeWormTestPeer::ContactDir(*Hero(1)).X, 1.f);
		// Still touching next frame: no second bump.
		Place(1000.f, 3000.f, 1030.f, 3000.f);
		Frame(16);
		EXPECT_FALSE(CBungeeWormTestPeer::Hit(*Hero(0)));
		EXPECT_FLOAT_EQ(Hero(0)->m_V.X, 0.f);
	}
}

struct ChaseCase
{
	const char* what;
	float y0;
	int mode0;
	float vy0;
	float y1;
	// Hero 1 after two frames: its mode and vertical speed.
	int mode1;
	float vy1;
};

// The second hero more than 500 from the camera takes the first hero's mode
// and speed, 100 slower toward the camera; never from the first's pauses; at
// the shaft's top and bottom it stops in the climb brake or the brake.
TEST_F(TwoHeroDuelTest, TheSecondHeroIsKeptNearTheCamera)
{
	const ChaseCase cases[] = {
	    {"below the camera", 3000.f, 1, 2850.f, 4000.f, 1, 2750.f},
	    {"above the camera", 3000.f, 4, -2850.f, 2000.f, 4, -2750.f},
	    {"near the camera", 3000.f, 4, -2850.f, 3300.f, 1, 0.f},
	    {"first hero in its top pause", 3000.f, 6, 0.f, 4000.f, 1, 0.f},
	    {"first hero at the bottom", 3000.f, 7, 0.f, 4000.f, 1, 0.f},
	    {"at the shaft's top", 450.f, 1, 0.f, 200.f, 5, 0.f},
	    {"at the shaft's bottom", 8500.f, 1, 0.f, 8950.f, 2, 0.f},
	};
	StartDuel(0, 2, false, false);
	ASSERT_TRUE(Hero(0) && Hero(1));
	for (const ChaseCase& c : cases)
	{
		SCOPED_TRACE(c.what);
		for (int frame = 0; frame < 2; ++frame)
		{
			Place(1000.f, c.y0, 600.f, c.y1);
			CBungeeWormTestPeer::RopeMode(*Hero(0)) = c.mode0;
			Hero(0)->m_V.Y = c.vy0;
			Frame(16);
		}
		EXPECT_EQ(Hero(1)->RopeMode(), c.mode1);
		EXPECT_NEAR(Hero(1)->m_V.Y, c.vy1, 1.f);
	}
}

// At the top with two heroes, the first waits, still and without control,
// while the other climbs; once the other no longer rises it pauses at the top.
TEST_F(TwoHeroDuelTest, AtTheTopAHeroWaitsForTheOtherToStopClimbing)
{
	StartDuel(0, 2, false, false);
	CBungeeWorm* first = Hero(0);
	CBungeeWorm* second = Hero(1);
	ASSERT_TRUE(first && second);
	Place(800.f, 400.f, 500.f, 700.f);
	CBungeeWormTestPeer::RopeMode(*first) = 5;
	first->m_V.Y = -20.f;
	CBungeeWormTestPeer::RopeMode(*second) = 4;
	second->m_V.Y = -1000.f;
	Frame(16);
	EXPECT_EQ(first->RopeMode(), 5);
	EXPECT_FLOAT_EQ(first->m_V.Y, 0.f);
	EXPECT_FLOAT_EQ(first->m_A.Y, 0.f);
	EXPECT_FALSE(CBungeeWormTestPeer::Control(*first));

	CBungeeWormTestPeer::RopeMode(*second) = 6;
	second->m_V.Y = 0.f;
	second->m_A.Y = 0.f;
	Frame(16);
	EXPECT_EQ(first->RopeMode(), 6);
	EXPECT_EQ(CBungeeWormTestPeer::ModeTime(*first), 0);
}
